#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace TVL
{

/** The base of level displays: keeps a level of 0..1 and repaints when it changes. */
class Meter : public juce::Component
{
public:
    explicit Meter (juce::Rectangle<int> bounds);

    void paint (juce::Graphics& g) override = 0;

    /** Limits the level to 0..1. One that is not a number counts as 0. */
    virtual void setLevel (double newLevel);

    double getLevel() const noexcept { return level; }

    /** An optional label, not owned, that shows the level as levelToText words it, or else as a plain number. */
    juce::Label* valueLabel = nullptr;
    std::function<juce::String (double)> levelToText;

protected:
    virtual void levelChanged() { repaint(); }

private:
    double level = 0.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Meter)
};

} // namespace TVL
