#pragma once

#include "Canvas.h"

namespace TVL::Artwork
{

/** The window above its bottom bar. The editor takes its size from the picture. */
inline constexpr Point panelSize { 1280.0, 472.0 };

/** The front panel with all its lettering, and without the controls. */
Canvas panelPicture (bool isPowered);

} // namespace TVL::Artwork
