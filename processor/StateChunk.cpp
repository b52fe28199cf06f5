#include "StateChunk.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace TVL
{
namespace
{
    constexpr std::string_view magic = "VC2!";
    constexpr int headerSize = 8; // the magic, then the text's length as a little-endian 32-bit integer

    /** Our own chunks have one element with content. This many fit on any thread's stack, even all nested. */
    constexpr int maxOpeningTags = 256;

    /** Ours have two. Each further one takes longer to add than the last. */
    constexpr int maxAttributes = 256;

    constexpr size_t longestEntity = std::string_view ("&#1114111;").size();

    /** The text behind the header, cut to the data present and to its first zero byte. */
    std::string unframe (const char* chunk, int size)
    {
        if (size <= headerSize || ! std::string_view (chunk, headerSize).starts_with (magic))
            return {};

        const auto length = static_cast<juce::int32> (juce::ByteOrder::littleEndianInt (chunk + magic.size()));
        const auto* text = chunk + headerSize;

        return { text, std::find (text, text + std::clamp (length, 0, size - headerSize), '\0') };
    }

    bool endsBeforeAnyQuote (std::string_view entity)
    {
        return entity.find (';') < entity.find ('"');
    }

    /** Whether the markup behind a '<' is sure to take the parser no deeper: an end tag, or an empty element in the
        form that JUCE writes, where no stray quotation mark or entity can hide the "/>".
    */
    bool staysShallow (std::string_view markup)
    {
        if (markup.starts_with ('/'))
            return true;

        auto quoted = false;

        for (size_t i = 0; i < markup.size() && markup[i] != '<'; ++i)
        {
            const auto c = markup[i];

            if (c == '"')
                quoted = ! quoted;
            else if (c == '&' && ! endsBeforeAnyQuote (markup.substr (i, longestEntity)))
                return false;
            else if (! quoted && (c == '>' || c == '\''))
                return markup.substr (0, i + 1).ends_with ("/>");
        }

        return false;
    }

    /** JUCE's parser recurses once for each level of nesting, expands a document type's entities without limit, and
        reads past the end of a broken UTF-8 sequence. It also forgives so many errors that following the nesting here
        could be led astray, so every tag that might open a level counts, wherever it stands.
    */
    bool isSafeToParse (std::string_view text)
    {
        int openingTags = 0;

        for (auto at = text.find ('<'); at != text.npos; at = text.find ('<', at + 1))
            openingTags += staysShallow (text.substr (at + 1)) ? 0 : 1;

        return openingTags <= maxOpeningTags && text.find ("<!DOCTYPE") == text.npos
               && juce::CharPointer_UTF8::isValidString (text.data(), static_cast<int> (text.size()));
    }

    /** juce::ValueTree::fromXml() would allocate whatever size an attribute named "base64:..." claims. */
    juce::ValueTree toTree (const juce::XmlElement& element)
    {
        juce::ValueTree tree (element.getTagName());

        const auto numAttributes = std::min (element.getNumAttributes(), maxAttributes);

        for (int i = 0; i < numAttributes; ++i)
            tree.setProperty (element.getAttributeName (i), element.getAttributeValue (i), nullptr);

        for (const auto* child : element.getChildIterator())
            if (! child->isTextElement())
                tree.appendChild (toTree (*child), nullptr);

        return tree;
    }
} // namespace

juce::ValueTree readStateChunk (const void* data, int sizeInBytes)
{
    const auto text = unframe (static_cast<const char*> (data), sizeInBytes);

    if (! isSafeToParse (text))
        return {};

    const auto document = juce::parseXML (juce::String::fromUTF8 (text.c_str()));
    return document != nullptr ? toTree (*document) : juce::ValueTree();
}

} // namespace TVL
