#pragma once

#include <juce_graphics/juce_graphics.h>

namespace TVL
{

/** Decodes a picture of the maker's shared resource set. Null if there is none of that name. */
juce::Image loadSharedImage (const char* resourceName);

/** The typeface of all text that is not part of a picture. */
juce::Typeface::Ptr getLabelTypeface();

} // namespace TVL
