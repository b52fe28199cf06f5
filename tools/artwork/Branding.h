#pragma once

#include "Canvas.h"

namespace TVL::Artwork
{

inline constexpr const char* productDescription = "FIVE-BAND SATURATING EQUALISER";

/** The maker's mark: in a ring, a T whose bar is one cycle of a wave. */
void drawEmblem (Canvas& canvas, Point centre, double radius, Colour colour);

/** The mark and the maker's name side by side, in letters of the given size. */
void drawSignature (Canvas& canvas, Point centre, double size, Colour colour);

/** The buttons of the black bottom bar; `pressure` is 0 at rest and 1 while pressed. */
Canvas bannerFrame (double pressure);
Canvas settingsFrame (double pressure);

Canvas productIcon (int size);
Canvas makerIcon (int size);
Canvas folderIcon (int size);

} // namespace TVL::Artwork
