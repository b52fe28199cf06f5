#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace TVL
{

/** The tree in a chunk that juce::AudioProcessor::copyXmlToBinary() wrote, or an invalid tree if there is none.

    Chunks come out of project files that may be damaged or hostile. Unlike JUCE's own reader, this one is safe with
    any bytes.
*/
juce::ValueTree readStateChunk (const void* data, int sizeInBytes);

} // namespace TVL
