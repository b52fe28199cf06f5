#pragma once

#include "Canvas.h"

namespace TVL::Artwork
{

Canvas aboutPicture();

} // namespace TVL::Artwork
