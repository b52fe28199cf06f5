// Where JUCE's client gets its processor, and the one place where the processor knows of the editor.

#include "OrvaneEditor.h"
#include "OrvaneProcessor.h"

juce::AudioProcessorEditor* TVL::OrvaneProcessor::createEditor()
{
    return new OrvaneEditor (*this);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new TVL::OrvaneProcessor();
}
