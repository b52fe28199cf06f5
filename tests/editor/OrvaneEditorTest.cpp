/*
 * Checks the panel as the user sees it: where the controls lie, and which frame of which picture
 * each one shows as parameters, channel count and power change. Changes are made through the
 * parameters or a control, and shows compares what is painted with a frame and, where given, a
 * column of the picture. Several checks are repeated after reopen, because a new editor has to
 * take its look from the processor's state without any change to notify it.
 */
#include "EditorFixture.h"
#include "PanelLayout.h"
#include "Signals.h"

namespace TVL::Test
{

using Panel = EditorFixture;

TEST_F (Panel, PlacesEveryControl)
{
    juce::StringArray places;

    // Only children in front of the preset manager are listed. They are listed in child order, so
    // a changed order fails just as a moved control does.
    for (const auto* child : editor->getChildren())
        if (editor->getIndexOfChildComponent (child) > editor->getIndexOfChildComponent (&editor->presetManager))
            places.add (child->getBounds().toString());

    EXPECT_EQ (places.joinIntoString (", "),
               "115 60 28 28, 235 60 28 28, 359 60 28 28, 480 60 28 28, 603 60 28 28, 727 60 28 28, 853 60 28 28, "
               "82 106 96 96, 819 106 96 96, 82 222 96 96, 819 220 96 96, "
               "199 106 96 96, 199 220 96 96, 201 332 96 96, 322 106 96 96, 322 220 96 96, 324 332 96 96, "
               "445 106 96 96, 445 220 96 96, 447 332 96 96, 568 106 96 96, 568 220 96 96, 570 332 96 96, "
               "691 106 96 96, 691 220 96 96, 693 332 96 96, "
               "952 38 202 115, 1033 158 19 19, 1055 158 19 19");
    EXPECT_EQ (editor->aboutArea.getBounds().toString(), "979 390 146 45");
}

TEST_F (Panel, KnobsShowTheirParametersAlsoAfterAValueThatIsNotANumber)
{
    // The number is the frame at the default value: 0.5 shows frame 50, and the saturation starts
    // at 0.
    for (const auto& [id, image, frame] : { std::tuple ("Output Gain", "KnobBlue_png", 50),
                                            { "Mode", "KnobBlue_png", 50 },
                                            { "Low Filter Gain", "KnobSilverA_png", 50 },
                                            { "Medium Filter Freq", "KnobSilverA_png", 50 },
                                            { "High Filter Saturation", "KnobBlue_png", 0 } })
    {
        EXPECT_TRUE (shows (control (id), image, frame)) << id;

        parameter (id).setValueNotifyingHost (0.75f);
        // A value that is not a number slips through a limit made of comparisons. The knob must
        // stay at frame 75, where 0.75 put it.
        parameter (id).setValueNotifyingHost (notANumber);
        EXPECT_TRUE (shows (control (id), image, 75)) << id;
    }
}

TEST_F (Panel, KnobPicturesSweepTheAnglesOfTheCircularDrag)
{
    // The circular drag turns the mouse angle into a value by these limits. If they differed from
    // the angles in the pictures, the pointer would drift away from the mouse.
    const auto travel = control<juce::Slider> ("Mix").getRotaryParameters();

    EXPECT_NEAR (travel.startAngleRadians, PanelLayout::knobStartAngle, 1.0e-5);
    EXPECT_NEAR (travel.endAngleRadians, PanelLayout::knobEndAngle, 1.0e-5);
}

TEST_F (Panel, InMonoOnlyTheModeKnobLooksDisabledAndItStillWorks)
{
    processor.setPlayConfigDetails (1, 1, 48000.0, 512);
    processor.prepareToPlay (48000.0, 512);
    // The fixture opened its editor before the channel count was set, so a new one is needed to
    // see mono.
    reopen();

    // The synchronous notification updates the parameter before the next lines read it.
    control<juce::Slider> ("Mode").setValue (0.25, juce::sendNotificationSync);

    EXPECT_TRUE (control ("Mode").isEnabled());
    EXPECT_EQ (parameter ("Mode").getValue(), 0.25f);
    EXPECT_TRUE (shows (control ("Mode"), "KnobBlueDisabled_png", 25));
    // Proves that the two pictures differ, so the check above could not pass with the ordinary
    // one.
    EXPECT_FALSE (shows (control ("Mode"), "KnobBlue_png", 25));
    EXPECT_TRUE (shows (control ("Mix"), "KnobBlue_png", 100));
}

TEST_F (Panel, FollowsThePowerAndTheMeterSource)
{
    const auto expectLook = [this] (int power, int vuMode)
    {
        // Column 0 holds the pictures for power on and column 1 those for power off.
        const auto column = 1 - power;

        EXPECT_TRUE (shows (editor->background, power == 1 ? "Background_png" : "BackgroundOff_png"));
        EXPECT_TRUE (shows (control ("Power"), "PowerLed_png", power));
        EXPECT_TRUE (shows (control ("HighF On"), "Led_png", 1, column));
        EXPECT_TRUE (shows (control ("AutoListen On"), "Led_png", 0, column));
        // The two meter lamps are found by position and are opposites: with a VUMode of 0 the left
        // one is lit, with 1 the right one.
        EXPECT_TRUE (shows (*editor->getComponentAt (1040, 165), "MeterLed_png", 1 - vuMode, column));
        EXPECT_TRUE (shows (*editor->getComponentAt (1065, 165), "MeterLed_png", vuMode, column));
    };

    // Power is on by default, so beginning with 0 makes the first round a real change.
    for (const auto state : { 0, 1 })
    {
        parameter ("Power").setValueNotifyingHost (static_cast<float> (state));
        parameter ("VUMode").setValueNotifyingHost (static_cast<float> (state));
        expectLook (state, state);

        reopen();
        expectLook (state, state);
    }
}

} // namespace TVL::Test
