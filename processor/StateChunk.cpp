#include "StateChunk.h"

#include "StrictXml.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace TVL
{
namespace
{
    constexpr std::string_view magic = "VC2!";
    constexpr int headerSize = 8; // the magic, then the text's length as a little-endian 32-bit integer

    /** Ours have two. Each further one takes longer to add than the last. */
    constexpr int maxAttributes = 256;

    /** The text behind the header, cut to the data present and to its first zero byte. */
    std::string unframe (const char* chunk, int size)
    {
        if (size <= headerSize || ! std::string_view (chunk, headerSize).starts_with (magic))
            return {};

        const auto length = static_cast<juce::int32> (juce::ByteOrder::littleEndianInt (chunk + magic.size()));
        const auto* text = chunk + headerSize;

        return { text, std::find (text, text + std::clamp (length, 0, size - headerSize), '\0') };
    }

    /** juce::ValueTree::fromXml() would allocate whatever size an attribute named "base64:..." claims. */
    juce::ValueTree toTree (const juce::XmlElement& element)
    {
        juce::ValueTree tree (element.getTagName());

        const auto numAttributes = std::min (element.getNumAttributes(), maxAttributes);

        for (int i = 0; i < numAttributes; ++i)
            tree.setProperty (element.getAttributeName (i), element.getAttributeValue (i), nullptr);

        // These two count wherever they stand: a save puts a value that was missing behind all the others.
        for (const auto* key : { idKey, valueKey })
            if (element.hasAttribute (key))
                tree.setProperty (key, element.getStringAttribute (key), nullptr);

        for (const auto* child : element.getChildIterator())
            if (! child->isTextElement())
                tree.appendChild (toTree (*child), nullptr);

        return tree;
    }
} // namespace

juce::ValueTree readStateChunk (const void* data, int sizeInBytes)
{
    const auto text = unframe (static_cast<const char*> (data), sizeInBytes);

    if (! isStrictXml (text))
        return {};

    const auto document = juce::parseXML (juce::String::fromUTF8 (text.c_str()));
    return document != nullptr ? toTree (*document) : juce::ValueTree();
}

} // namespace TVL
