#pragma once

#include <juce_core/juce_core.h>

namespace TVL
{

/** Writes the text as UTF-8 beside the file, and then puts it in the file's place in one step. If anything fails, the
    old file stays as it was, which juce::File::replaceWithText() does not see to.
*/
void replaceFile (const juce::File& file, const juce::String& text);

} // namespace TVL
