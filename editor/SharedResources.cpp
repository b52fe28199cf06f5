#include "SharedResources.h"

#include "SharedBinaryData.h"

namespace TVL
{

juce::Image loadSharedImage (const char* resourceName)
{
    int size = 0;
    const auto* data = SharedBinaryData::getNamedResource (resourceName, size);

    return juce::ImageCache::getFromMemory (data, size);
}

juce::Typeface::Ptr createLabelTypeface()
{
    return juce::Typeface::createSystemTypefaceFor (SharedBinaryData::source_sans_pro_otf,
                                                    SharedBinaryData::source_sans_pro_otfSize);
}

} // namespace TVL
