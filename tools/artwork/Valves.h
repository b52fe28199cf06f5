#pragma once

#include "Canvas.h"

namespace TVL::Artwork
{

/** A window on a row of valves, one for the saturation of each band. They glow while the power is on. */
void drawValveWindow (Canvas& canvas, const Shape& window, bool isPowered);

} // namespace TVL::Artwork
