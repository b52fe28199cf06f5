#pragma once

#include "Canvas.h"

#include <string>

namespace TVL::Artwork
{

struct TextStyle
{
    double size;           ///< of the em, in design pixels
    double tracking = 0.0; ///< extra room between letters, in ems
    bool bold = true;
};

/** The height of capitals and figures, in ems. */
inline constexpr double capHeight = 0.66;

double textWidth (const std::string& text, const TextStyle& style);

/** Prints one line of UTF-8 with the middle of its capitals at `centre`. */
void drawText (Canvas& canvas, const std::string& text, Point centre, const TextStyle& style, Colour colour);

std::string inCapitals (std::string text);

} // namespace TVL::Artwork
