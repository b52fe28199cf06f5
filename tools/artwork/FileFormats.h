#pragma once

#include "Canvas.h"

#include <string>

namespace TVL::Artwork
{

using Bytes = std::string;

/** Draws an icon with this many pixels to a side. */
using IconPainter = Canvas (*) (int size);

/** RGB if the canvas is opaque, else RGBA. */
Bytes encodePng (const Canvas& picture);

/** A PNG of frames stacked from the top down, drawn for evenly spaced positions from 0 to 1. Channels are rounded
    to multiples of `levelStep`, a divisor of 255: on a small shaded part a step of 5 is unseen and halves the file.
*/
Bytes encodeFilmstrip (int frameCount, int levelStep, const std::function<Canvas (double position)>& drawFrame);

Bytes encodeWindowsIcon (IconPainter drawIcon, const std::vector<int>& sizes);
Bytes encodeAppleIcon (IconPainter drawIcon);

} // namespace TVL::Artwork
