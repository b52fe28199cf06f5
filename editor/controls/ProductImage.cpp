/*
 * Finds a picture's bytes by name and decodes them through JUCE's ImageCache, which lets later
 * callers share the decoded image.
 */
#include "ProductImage.h"

#include "ProductBinaryData.h"

namespace TVL
{

juce::Image loadImage (ResourceLookup lookup, const char* resourceName)
{
    int size = 0;
    const auto* data = lookup (resourceName, size);

    return juce::ImageCache::getFromMemory (data, size);
}

juce::Image loadProductImage (const char* resourceName)
{
    return loadImage (ProductBinaryData::getNamedResource, resourceName);
}

} // namespace TVL
