#pragma once

#include "BaseProcessor.h"

namespace TVL
{

/** Lists the factory presets and applies the one picked. It shows the user's last pick, whatever the host does. */
class PresetManager : public juce::Component
{
public:
    explicit PresetManager (BaseProcessor& presetSource);

    void resized() override;

private:
    void presetChosen();

    BaseProcessor& processor;
    juce::ComboBox comboBox;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetManager)
};

} // namespace TVL
