#pragma once

#include "Canvas.h"
#include "Ranges.h"

#include <string>

namespace TVL::Artwork
{

struct Mark
{
    double position;   ///< 0..1 of the knob's travel
    std::string label; ///< empty for a minor mark
};

using Scale = std::vector<Mark>;

Scale gainScale (GainRange range);
Scale percentScale();
Scale modeScale();

/** Numbers the ends of the range and the given frequencies between them. */
Scale frequencyScale (FrequencyRange range, const std::vector<double>& numbered);

/** "250" or "2.5k". */
std::string frequencyText (double hertz);

/** Prints the marks around a knob and the caption below it. */
void drawScale (Canvas& canvas, Point centre, const Scale& scale, const std::string& caption, Colour accent);

} // namespace TVL::Artwork
