#pragma once

#include "Canvas.h"

namespace TVL::Artwork
{

/** The meter without its needle, which is the same in every frame. */
Canvas meterDial();

Canvas meterFrame (Canvas dial, double level);

} // namespace TVL::Artwork
