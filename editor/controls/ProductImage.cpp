#include "ProductImage.h"

#include "ProductBinaryData.h"

namespace TVL
{

juce::Image loadProductImage (const char* resourceName)
{
    int size = 0;
    const auto* data = ProductBinaryData::getNamedResource (resourceName, size);

    return juce::ImageCache::getFromMemory (data, size);
}

} // namespace TVL
