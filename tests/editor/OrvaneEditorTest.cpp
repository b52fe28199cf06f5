#include "EditorFixture.h"
#include "PanelLayout.h"

namespace TVL::Test
{

using Panel = EditorFixture;

TEST_F (Panel, PlacesEachControlWithItsPicture)
{
    struct Case
    {
        const char* id;
        const char* bounds;
        const char* image;
        int frame;
    };

    for (const auto& c : { Case { "Power", "115 60 28 28", "PowerLed_png", 1 },
                           { "LowMidF On", "359 60 28 28", "Led_png", 1 },
                           { "AutoListen On", "853 60 28 28", "Led_png", 0 },
                           { "Output Gain", "819 106 96 96", "KnobBlue_png", 50 },
                           { "Mode", "82 222 96 96", "KnobBlue_png", 50 },
                           { "Mix", "819 220 96 96", "KnobBlue_png", 100 },
                           { "Low Filter Gain", "199 106 96 96", "KnobSilverA_png", 50 },
                           { "Medium Filter Freq", "445 220 96 96", "KnobSilverA_png", 50 },
                           { "High Filter Saturation", "693 332 96 96", "KnobBlue_png", 0 } })
    {
        EXPECT_EQ (control (c.id).getBounds().toString(), c.bounds);
        EXPECT_TRUE (shows (control (c.id), c.image, c.frame)) << c.id;
    }
}

TEST_F (Panel, KnobPicturesSweepTheAnglesOfTheCircularDrag)
{
    const auto travel = control<juce::Slider> ("Mix").getRotaryParameters();

    EXPECT_NEAR (travel.startAngleRadians, PanelLayout::knobStartAngle, 1.0e-5);
    EXPECT_NEAR (travel.endAngleRadians, PanelLayout::knobEndAngle, 1.0e-5);
}

TEST_F (Panel, InMonoOnlyTheModeKnobLooksDisabledAndItStillWorks)
{
    processor.setPlayConfigDetails (1, 1, 48000.0, 512);
    processor.prepareToPlay (48000.0, 512);
    reopen();

    control<juce::Slider> ("Mode").setValue (0.25, juce::sendNotificationSync);

    EXPECT_TRUE (control ("Mode").isEnabled());
    EXPECT_EQ (parameter ("Mode").getValue(), 0.25f);
    EXPECT_TRUE (shows (control ("Mode"), "KnobBlueDisabled_png", 25));
    EXPECT_FALSE (shows (control ("Mode"), "KnobBlue_png", 25));
    EXPECT_TRUE (shows (control ("Mix"), "KnobBlue_png", 100));
}

TEST_F (Panel, FollowsThePowerAndTheMeterSource)
{
    const auto expectLook = [this] (int power, int vuMode)
    {
        const auto column = 1 - power;

        EXPECT_TRUE (shows (editor->background, power == 1 ? "Background_png" : "BackgroundOff_png"));
        EXPECT_TRUE (shows (control ("Power"), "PowerLed_png", power));
        EXPECT_TRUE (shows (control ("HighF On"), "Led_png", 1, column));
        EXPECT_TRUE (shows (control ("AutoListen On"), "Led_png", 0, column));
        EXPECT_TRUE (shows (*editor->getComponentAt (1040, 165), "MeterLed_png", 1 - vuMode, column));
        EXPECT_TRUE (shows (*editor->getComponentAt (1065, 165), "MeterLed_png", vuMode, column));
    };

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
