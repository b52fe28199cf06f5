#pragma once

#include "Canvas.h"

namespace TVL::Artwork
{

/** Off above on. A second column, if asked for, shows the two dimmed, as they are while the power is off. */
Canvas ledSheet (double cellSize, Colour light, int columns);

} // namespace TVL::Artwork
