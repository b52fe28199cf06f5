#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace TVL
{

/** Nothing in the editor wants the keyboard focus, so that the keys stay with the host. But a menu gets its keys only
    by way of a component that has the focus, so whatever opens one takes it first. BaseEditor gives it up again.
*/
inline void takeKeysForMenu (juce::Component& opener)
{
    opener.setWantsKeyboardFocus (true);
    opener.grabKeyboardFocus();
    opener.setWantsKeyboardFocus (false);
}

} // namespace TVL
