#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace TVL
{

// The names that the state manager uses in its tree.
inline constexpr const char* recordType = "PARAM";
inline constexpr const char* idKey = "id";
inline constexpr const char* valueKey = "value";

/** The tree in a chunk that juce::AudioProcessor::copyXmlToBinary() wrote, or an invalid tree if there is none.

    Chunks come out of project files that may be damaged or hostile. Unlike JUCE's own reader, this one is safe with
    any bytes.
*/
juce::ValueTree readStateChunk (const void* data, int sizeInBytes);

} // namespace TVL
