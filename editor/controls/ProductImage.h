#pragma once

#include <juce_graphics/juce_graphics.h>

namespace TVL
{

/** Decodes a picture of the product's resource set, once for all who ask. Null if there is none of that name. */
juce::Image loadProductImage (const char* resourceName);

} // namespace TVL
