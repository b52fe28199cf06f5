#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace TVL
{

/** An invisible click area, to lay over a spot of a picture. */
class TransparentButton : public juce::Button
{
public:
    TransparentButton() : Button ("TransparentButton") { setWantsKeyboardFocus (false); }

    void paintButton (juce::Graphics&, bool /*highlighted*/, bool /*down*/) override {}
};

} // namespace TVL
