/*
 * Verifies the embedded resources through their generated lookup functions. One test lists both
 * sets in order and identifies each entry by its content rather than its name, so a swapped,
 * damaged or resized resource shows up as a different line. The other covers names that must not
 * be found, and how the lookup compares names.
 */
#include "ProductBinaryData.h"
#include "ProductImage.h"
#include "SharedBinaryData.h"

#include <gmock/gmock.h>
#include <juce_graphics/juce_graphics.h>

#include <span>

namespace TVL::Test
{
namespace
{
    /** Each resource's name with what its bytes turn out to be. */
    std::vector<std::string> inventory (std::span<const char*> names, ResourceLookup lookup)
    {
        std::vector<std::string> lines;

        for (const auto* name : names)
        {
            int size = 0;
            const auto* data = lookup (name, size);
            // A view with an explicit size, since these bytes are binary and may contain zeros.
            const std::string_view bytes (data, size);
            const auto image = juce::ImageFileFormat::loadFrom (data, size);
            auto line = juce::String (name) + ": ";

            // Whatever decodes as an image is described by its size, the rest by its first four
            // bytes. The counts of 4 are needed because the signatures contain zeros. In an icon,
            // the byte after the signature is the low half of the number of pictures, as in "icon
            // of 8".
            if (image.isValid())
                line << image.getWidth() << " x " << image.getHeight();
            else if (bytes.starts_with (std::string_view ("\0\0\1\0", 4)))
                line << "icon of " << static_cast<int> (bytes[4]);
            else if (bytes.starts_with (std::string_view ("\0\1\0\0", 4)))
                line << "TrueType";
            else
                line << juce::String (data, 4);

            lines.push_back (line.toStdString());
        }

        return lines;
    }
} // namespace

// The order matters as well, because ElementsAre compares position by position.
TEST (Resources, BothSetsHoldWhatTheEditorExpects)
{
    const juce::ScopedJuceInitialiser_GUI framework;

    EXPECT_THAT (inventory ({ SharedBinaryData::namedResourceList, SharedBinaryData::namedResourceListSize },
                            SharedBinaryData::getNamedResource),
                 testing::ElementsAre ("TVFolderIcon_ico: icon of 8", "TVIcon_ico: icon of 8", "banner_png: 342 x 108",
                                       "courier_new_ttf: TrueType", "courier_new_bold_ttf: TrueType",
                                       "font_bold_otf: OTTO", "font_regular_otf: OTTO", "settings_png: 46 x 108",
                                       "source_sans_pro_otf: OTTO"));

    EXPECT_THAT (inventory ({ ProductBinaryData::namedResourceList, ProductBinaryData::namedResourceListSize },
                            ProductBinaryData::getNamedResource),
                 testing::ElementsAre ("About_png: 2560 x 944", "TVIcon_icns: icns", "TVIcon_ico: icon of 1",
                                       "Background_png: 2560 x 944", "BackgroundOff_png: 2560 x 944",
                                       "KnobBlue_png: 192 x 19392", "KnobBlueDisabled_png: 192 x 19392",
                                       "KnobSilverA_png: 192 x 19392", "KnobSilverB_png: 192 x 19392",
                                       "Led_png: 112 x 112", "MeterLed_png: 76 x 76", "PowerLed_png: 56 x 112",
                                       "VUMeter_png: 404 x 23230"));
}

// The last name isn't in the set, yet it finds Led_png: where char is signed, \xeb counts as -21,
// and both endings come to 3513. The hash alone decides, so different names with equal hashes lead
// to the same resource.
TEST (Resources, AreFoundByTheHashOfTheirName)
{
    // No lookup can leave -1 as a size, so finding 0 afterwards proves that a failed search wrote
    // it.
    int size = -1;

    // "banner_png" belongs to the other set, and "background_png" differs from an existing name by
    // its first letter's case.
    for (const auto* name : std::initializer_list<const char*> { nullptr, "", "banner_png", "background_png" })
    {
        EXPECT_EQ (ProductBinaryData::getNamedResource (name, size), nullptr);
        // Puts the marker back for the next name while checking the size.
        EXPECT_EQ (std::exchange (size, -1), 0);
    }

    // "ng" is 31 * 110 + 103, and so is 31 * 114 - 21.
    EXPECT_EQ (static_cast<const void*> (ProductBinaryData::getNamedResource ("Led_pr\xeb", size)),
               ProductBinaryData::Led_png);
    EXPECT_EQ (size, ProductBinaryData::Led_pngSize);
}

} // namespace TVL::Test
