/*
 * Tests the editor's frame around the controls: its fixed layout, the link from controls to host
 * parameters, the about panel, the preset box and the meter's repaints. The tests drive a
 * processor and its editor together and advance everything by hand. Audio goes through
 * processBlock(), the editor's timer callback is called directly, and queued messages are
 * delivered by runMessages(), so a result that arrives by message can be checked only after that
 * call.
 */
#include "EditorFixture.h"
#include "HostParameters.h"
#include "Signals.h"

namespace TVL::Test
{
namespace
{
    struct EditorShell : EditorFixture
    {
        juce::ComboBox& presetBox() const
        {
            // Relies on the combo box being the preset manager's first child. If another component
            // took that place, the cast to a reference would throw and fail the test.
            return dynamic_cast<juce::ComboBox&> (*editor->presetManager.getChildComponent (0));
        }

        /** Does what the combo box's menu does on a click. */
        void pickPreset (int position) const
        {
            // Item IDs count from 1, positions from 0. The action is copied into the message, so
            // it does not depend on the iterator when it runs.
            for (juce::PopupMenu::MenuItemIterator items (*presetBox().getRootMenu()); items.next();)
                if (items.getItem().itemID == position + 1)
                    juce::MessageManager::callAsync (std::function (items.getItem().action));

            presetBox().setSelectedItemIndex (position);
            runMessages();
        }

        // Feeds a constant level to both channels in a single block, then lets the editor read the
        // meter once. At 48 kHz, a length of 24000 is half a second, far more than the 512 samples
        // announced to prepareToPlay().
        void play (double level, int length)
        {
            Audio audio (2, Channel (length, level));
            // The buffer only refers to the samples in audio, which must outlive it.
            juce::AudioBuffer buffer (pointersTo (audio).data(), 2, length);
            juce::MidiBuffer midi;

            processor.processBlock (buffer, midi);
            editor->timerCallback();
        }
    };
} // namespace

TEST_F (EditorShell, KeepsItsSizeAndItsBarWhateverTheHostDoes)
{
    editor->setBounds (30, 40, 900, 700);

    // Position and size both stay put. The bar lies below the background's 472 rows, and the
    // banner button ends at 474 + 27 = 501, the bottom edge.
    EXPECT_EQ (editor->getBounds().toString(), "0 0 1280 501");
    EXPECT_EQ (editor->background.getBounds().toString(), "0 0 1280 472");
    EXPECT_EQ (editor->bannerButton.getBounds().toString(), "2 474 171 27");
    EXPECT_EQ (editor->presetManager.getBounds().toString(), "780 473 120 20");
    EXPECT_EQ (editor->settingsButton.getBounds().toString(), "1234 473 23 27");
}

TEST_F (EditorShell, TellsTheHostWhichParameterAControlDrives)
{
    for (int number = 0; number < std::ssize (hostParameters); ++number)
    {
        const std::string name = hostParameters[number].name;

        // These two have no single control that carries their ID.
        if (name == "VUMode" || name == "Listen Band")
            EXPECT_EQ (editor->findChildWithID (name), nullptr);
        else
            EXPECT_EQ (editor->getControlParameterIndex (control (name.c_str())), number);
    }

    // There are only 28 parameters, so 40 belongs to none: the slider is still shown, but reports
    // -1 to the host.
    editor->addSlider (std::make_unique<juce::Slider>(), 40);

    EXPECT_TRUE (editor->sliders.getLast()->isVisible());
    EXPECT_EQ (editor->getControlParameterIndex (*editor->sliders.getLast()), -1);
    EXPECT_EQ (editor->getControlParameterIndex (editor->bannerButton), -1);
}

TEST_F (EditorShell, AboutPanelCoversTheControlsUntilItIsClicked)
{
    const auto& label = editor->about.versionLabel;
    const auto onTopOfAKnob = [this] { return editor->getComponentAt (130, 150)->getName(); };

    EXPECT_EQ (editor->getComponentAt (1050, 410), &editor->aboutArea);
    EXPECT_NE (onTopOfAKnob(), "AboutBackground");

    editor->aboutArea.onClick();
    EXPECT_EQ (onTopOfAKnob(), "AboutBackground");
    EXPECT_EQ (label.getText(), "VERSION 3.0.0 BUILD 332");
    // The width is taken out here and checked as a range below, since it depends on how the text
    // is measured.
    EXPECT_EQ (label.getBounds().withWidth (0).toString(), "1140 15 0 14");
    EXPECT_THAT (label.getWidth(), testing::AllOf (testing::Gt (120), testing::Le (145)));

    editor->about.mouseUp (mouseEventOn (editor->about));
    // Child 0 is the rearmost, so a click sends the panel behind the controls instead of removing
    // it.
    EXPECT_EQ (editor->getChildComponent (0), &editor->about);
}

TEST_F (EditorShell, APickedPresetAlwaysTakesEffectAndLeavesTheHostsGuardAlone)
{
    EXPECT_EQ (presetBox().getNumItems(), 11);
    EXPECT_EQ (presetBox().getSelectedId(), 0);
    EXPECT_EQ (presetBox().getTextWhenNothingSelected(), "No preset Selected");

    // The second round picks the item that is already selected. The gain is moved away first, so
    // only a preset that is really applied again brings it back to 1.
    for (int pick = 0; pick < 2; ++pick)
    {
        parameter ("Low Filter Gain").setValueNotifyingHost (0.1f);
        pickPreset (3);
        EXPECT_EQ (parameter ("Low Filter Gain").getValue(), 1.0f) << pick;
    }

    // The host's first call is ignored and its second one works. The picks before must not have
    // used up that one ignored call.
    processor.setCurrentProgram (5);
    EXPECT_EQ (processor.getCurrentProgram(), 3);

    processor.setCurrentProgram (5);
    EXPECT_EQ (processor.getCurrentProgram(), 5);
    // A program chosen by the host does not move the box, which still names the user's pick.
    EXPECT_EQ (presetBox().getText(), "ZN - Kick Parallel");
}

TEST_F (EditorShell, AnIndicatorIsLitWhileTheMeterIsAtFullScale)
{
    auto& indicator = *(editor->indicators[0] = std::make_unique<Indicator>());
    // Sized before the counter is attached, so that the resize is not counted.
    indicator.setSize (10, 10);

    RepaintCounter repaints (indicator);
    processor.prepareToPlay (48000.0, 512);

    // Each pair is a level and the repaints it should cause: none while unlit, one on lighting up
    // at 0.5, none while it stays lit, one on going out.
    for (const auto& [level, expected] : { std::pair (0.25, 0), { 0.5, 1 }, { 0.5, 0 }, { 0.25, 1 } })
    {
        play (level, 24000);
        EXPECT_EQ (repaints.take(), expected) << level;
    }
}

TEST_F (EditorShell, RepaintsNothingWhileNothingChanges)
{
    processor.prepareToPlay (48000.0, 512);
    RepaintCounter repaints (*editor);

    play (0.25, 24000);
    play (0.0, 48000);
    // Taking the count also resets it, so the check at the end sees only what the ten silent ticks
    // caused.
    EXPECT_EQ (repaints.take(), 2);

    // The level is still falling, but the needle has come to rest.
    for (int tick = 0; tick < 10; ++tick)
    {
        play (0.0, 2000);
        // Delivers pending messages on every tick, so a repaint asked for by message would be
        // counted too.
        runMessages();
    }

    EXPECT_EQ (repaints.take(), 0);
}

} // namespace TVL::Test
