#include "SharedResources.h"

#include "ProductImage.h"
#include "SharedBinaryData.h"

namespace TVL
{
namespace
{
    /** JUCE's caches keep every typeface that they have seen, so one is made for all editors and not one for each. */
    struct LabelTypeface : juce::DeletedAtShutdown
    {
        ~LabelTypeface() override { clearSingletonInstance(); }

        const juce::Typeface::Ptr typeface = juce::Typeface::createSystemTypefaceFor (
            SharedBinaryData::source_sans_pro_otf, SharedBinaryData::source_sans_pro_otfSize);

        JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL (LabelTypeface)
    };

    JUCE_IMPLEMENT_SINGLETON (LabelTypeface)
} // namespace

juce::Image loadSharedImage (const char* resourceName)
{
    return loadImage (SharedBinaryData::getNamedResource, resourceName);
}

juce::Typeface::Ptr getLabelTypeface()
{
    return LabelTypeface::getInstance()->typeface;
}

} // namespace TVL
