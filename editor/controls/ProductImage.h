#pragma once

#include <juce_graphics/juce_graphics.h>

namespace TVL
{

/** The getNamedResource() of a resource set. */
using ResourceLookup = const char* (*) (const char* name, int& size);

/** Decodes a picture of a resource set, once for all who ask. Null if there is none of that name. */
juce::Image loadImage (ResourceLookup lookup, const char* resourceName);

/** The same for the product's set. */
juce::Image loadProductImage (const char* resourceName);

} // namespace TVL
