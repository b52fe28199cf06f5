#pragma once

#include <string_view>

namespace TVL
{

/** Whether the bytes are a well-formed XML document in UTF-8, of a kind that JUCE's parser is known to cope with.

    That parser forgives nearly anything, and on some of what it forgives it overruns its buffers or never returns. So
    this accepts a small grammar and nothing else. It has no document type and no entities but XML's own five, and its
    nesting is limited. Whatever JUCE writes of a document that passed will pass too.
*/
bool isStrictXml (std::string_view text);

} // namespace TVL
