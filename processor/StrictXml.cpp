#include "StrictXml.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <set>

namespace TVL
{
namespace
{
    /** JUCE recurses once for each level. Our own chunks have one, and this many fit on any thread's stack. */
    constexpr int maxDepth = 256;

    bool isXmlCharacter (std::uint32_t c)
    {
        return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c <= 0xd7ff) || (c >= 0xe000 && c <= 0xfffd)
               || (c >= 0x10000 && c <= 0x10ffff);
    }

    /** Each in its shortest form: JUCE sizes a string by that form and then copies the bytes that it was given. */
    bool holdsOnlyXmlCharacters (std::string_view utf8)
    {
        constexpr std::array<std::uint32_t, 5> leastOfLength { 0, 0, 0x80, 0x800, 0x10000 };

        for (size_t i = 0; i < utf8.size();)
        {
            const auto lead = static_cast<std::uint8_t> (utf8[i++]);
            const auto length = std::countl_one (lead); // 0 for ASCII

            if (length == 1 || length > 4)
                return false;

            std::uint32_t c = lead & (0x7fu >> length);

            for (int n = 1; n < length; ++n, ++i)
            {
                if (i == utf8.size() || (utf8[i] & 0xc0) != 0x80)
                    return false;

                c = c << 6 | (utf8[i] & 0x3f);
            }

            if (c < leastOfLength[length] || ! isXmlCharacter (c))
                return false;
        }

        return true;
    }

    /** Each rule takes its piece from the front of the text, or gives false. */
    class Grammar
    {
    public:
        explicit Grammar (std::string_view text) : rest (text) {}

        bool document() { return asides() && element (0) && asides() && rest.empty(); }

    private:
        bool element (int depth)
        {
            if (! take ("<"))
                return false;

            const auto tag = name();

            if (tag.empty() || ! attributes())
                return false;

            if (take ("/>"))
                return true;

            if (! (take (">") && depth < maxDepth && content (depth + 1) && name() == tag))
                return false;

            space();
            return take (">");
        }

        bool attributes()
        {
            for (std::set<std::string_view> seen; space();)
            {
                const auto key = name();

                if (key.empty())
                    break;

                if (! (seen.insert (key).second && equalsSign() && value()))
                    return false;
            }

            return true;
        }

        /** Up to and with the "</" of the end tag. */
        bool content (int depth)
        {
            for (auto sound = true; sound;)
            {
                if (take ("</"))
                    return true;

                if (take ("<![CDATA["))
                    sound = takeThrough ("]]>");
                else if (take ("<!--"))
                    sound = restOfComment();
                else if (rest.starts_with ("<?"))
                    sound = asides() && rest.starts_with ('<'); // before text, JUCE would skip it again and again
                else if (rest.starts_with ('<'))
                    sound = element (depth);
                else
                    sound = character();
            }

            return false;
        }

        /** Any white space, comments and processing instructions. The XML declaration counts as one of those. */
        bool asides()
        {
            for (auto sound = true; sound;)
            {
                if (take ("<!--"))
                    sound = restOfComment();
                else if (take ("<?"))
                    sound = ! name().empty() && takeThrough ("?>");
                else if (! space())
                    return true;
            }

            return false;
        }

        bool restOfComment() { return takeThrough ("--") && take (">"); }

        bool equalsSign()
        {
            space();
            const auto found = take ("=");
            space();
            return found;
        }

        bool value()
        {
            const auto quote = takeFirst (1);

            if (quote != "\"" && quote != "'")
                return false;

            while (! take (quote))
                if (! character())
                    return false;

            return true;
        }

        /** One byte of text, or one reference. */
        bool character()
        {
            if (take ("&#x"))
                return restOfReference (16, 8);

            if (take ("&#"))
                return restOfReference (10, 12);

            if (take ("&"))
                return take ("amp;") || take ("lt;") || take ("gt;") || take ("quot;") || take ("apos;");

            return ! rest.empty() && takeFirst (1) != "<";
        }

        /** JUCE loses its place after more digits than this. */
        bool restOfReference (int base, size_t maxDigits)
        {
            const auto digits = rest.substr (0, maxDigits);
            std::uint32_t c = 0; // stays so unless there is a number that fits

            takeFirst (std::from_chars (digits.data(), digits.data() + digits.size(), c, base).ptr - digits.data());
            return isXmlCharacter (c) && take (";");
        }

        /** Empty if there is none. Beyond ASCII it is JUCE that knows the letters, and refuses the others. */
        std::string_view name()
        {
            const auto mayStart = [] (char c)
            { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || (c & 0x80) != 0; };

            const auto mayFollow = [&] (char c)
            { return mayStart (c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; };

            if (rest.empty() || ! mayStart (rest.front()))
                return {};

            return takeFirst (std::ranges::find_if_not (rest, mayFollow) - rest.begin());
        }

        bool space() { return ! takeFirst (rest.find_first_not_of (" \t\r\n")).empty(); }

        bool take (std::string_view text) { return rest.starts_with (text) && ! takeFirst (text.size()).empty(); }

        bool takeThrough (std::string_view end)
        {
            takeFirst (rest.find (end));
            return take (end);
        }

        /** Or as many bytes as are left. */
        std::string_view takeFirst (size_t count)
        {
            const auto taken = rest.substr (0, count);
            rest.remove_prefix (taken.size());
            return taken;
        }

        std::string_view rest;
    };
} // namespace

bool isStrictXml (std::string_view text)
{
    return holdsOnlyXmlCharacters (text) && Grammar (text).document();
}

} // namespace TVL
