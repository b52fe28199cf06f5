/*
 * Tests each custom control alone, without an editor or a processor. A test sets a value or sends
 * a mouse event, then compares what the control paints with a frame of its picture, or counts the
 * repaints it asked for. Pictures hold their frames in one strip, so a frame number stands for a
 * value or a state. The name "Missing_png" has no picture behind it and serves where only
 * behaviour matters or where nothing should be drawn.
 */
#include "Components.h"
#include "ImageButton.h"
#include "ImageMeter.h"
#include "JuceVersions.h"
#include "Knob.h"
#include "SharedResources.h"
#include "Signals.h"
#include "Toggle.h"

#include <gtest/gtest.h>

namespace TVL::Test
{
namespace
{
    struct Controls : testing::Test
    {
        juce::ScopedJuceInitialiser_GUI framework;
    };
} // namespace

TEST_F (Controls, KnobShowsTheFrameOfItsPlainValueTruncated)
{
    Knob knob ("KnobBlue_png", 101, { 100, 200, 96, 96 }, true);
    knob.setRange (0.0, 1.0);
    // The skew changes the travel of the mouse but must not reach the picture: 0.5 still shows
    // frame 50.
    knob.setSkewFactor (0.3);

    // With the last argument true, the position is the centre: 100 - 48 = 52 and 200 - 48 = 152.
    EXPECT_TRUE (knob.getPosition() == juce::Point (52, 152));

    // In floating point 0.29 * 100 falls just short of 29, so truncation gives frame 28 where
    // rounding would give 29.
    for (const auto& [value, frame] : { std::pair (0.0, 0), { 0.29, 28 }, { 0.5, 50 }, { 1.0, 100 } })
    {
        knob.setValue (value);
        EXPECT_TRUE (shows (knob, "KnobBlue_png", frame)) << value;
        // A neighbouring frame must not match, or the check above would prove little. The last
        // frame has no successor, so 99 is used there.
        EXPECT_FALSE (shows (knob, "KnobBlue_png", frame == 100 ? 99 : frame + 1)) << value;
    }

    // A larger knob does not stretch its picture. The render has two pixels to a unit, so 96 units
    // fill 192 pixels, and frame 100 begins at 100 * 192 = 19200.
    knob.setSize (150, 120);
    EXPECT_TRUE (looksTheSame (render (knob).getClippedImage ({ 192, 192 }),
                               loadProductImage ("KnobBlue_png").getClippedImage ({ 0, 19200, 192, 192 })));
}

TEST_F (Controls, KnobWithoutAPictureDrawsOnlyItsCaption)
{
    // The knob keeps only a pointer to the font, so the font is declared first and outlives it.
    const auto font = JuceVersions::makeFont (getLabelTypeface(), 14.0f);

    Knob knob ("Missing_png", 101, { 96, 96 });
    // This look would draw a slider of its own, so a blank result shows that the knob does not
    // fall back on it.
    knob.setOwnedLookAndFeel (std::make_unique<juce::LookAndFeel_V4>());
    EXPECT_TRUE (drawsNothing (knob));

    knob.caption = "dB";
    knob.captionFont = &font;
    knob.captionColour = juce::Colours::white;
    EXPECT_FALSE (drawsNothing (knob));

    knob.captionY = 80;
    EXPECT_TRUE (drawsNothing (knob));
}

TEST_F (Controls, KnobSnapsToItsStepTable)
{
    Knob knob ("Missing_png", 101, {});
    const auto snapped = [&] (double value) { return knob.snapValue (value, juce::Slider::absoluteDrag); };

    EXPECT_EQ (snapped (0.4), 0.4);

    // With snapping on and both tables empty, a value lies past every threshold and becomes 1.
    knob.snapEnabled = 1;
    EXPECT_EQ (snapped (0.4), 1.0);

    // Thresholds are inclusive upper limits: 0.25 takes the first value and 0.26 the second. At
    // 0.6 the third threshold applies but has no value, which gives 0, and 0.9 lies past them all,
    // which gives 1.
    knob.snapThresholds = { 0.25, 0.5, 0.75 };
    knob.snapValues = { 0.1, 0.3 };

    for (const auto& [value, expected] : { std::pair (0.25, 0.1), { 0.26, 0.3 }, { 0.6, 0.0 }, { 0.9, 1.0 } })
        EXPECT_EQ (snapped (value), expected) << value;
}

TEST_F (Controls, KnobReportsTheRightButtonBeforeTheSliderHandlesIt)
{
    Knob knob ("Missing_png", 101, { 96, 96 });
    std::string log;

    knob.onRightMouseDown = [&] { log += "down "; };
    knob.onRightMouseUp = [&] { log += "up "; };
    knob.onDragStart = [&] { log += "start "; };
    knob.onDragEnd = [&] { log += "end "; };

    // The left button gives only the slider's own start and end. For the right one, the extra
    // callbacks come before each of these.
    for (const auto button : { juce::ModifierKeys::leftButtonModifier, juce::ModifierKeys::rightButtonModifier })
    {
        knob.mouseDown (mouseEventOn (knob, button));
        knob.mouseUp (mouseEventOn (knob, button));
    }

    EXPECT_EQ (log, "start end down start up end ");
}

TEST_F (Controls, ToggleShowsTheRowOfItsStateInItsColumn)
{
    Toggle toggle ("Led_png", { 28, 28 });
    toggle.setNumColumns (2);
    EXPECT_TRUE (shows (toggle, "Led_png", 1, 0));

    // Off normally shows row 1. This flag swaps the rows, so off shows row 0 and on shows row 1.
    toggle.secondRowIsOn = true;
    EXPECT_TRUE (shows (toggle, "Led_png", 0, 0));

    toggle.setToggleState (true, juce::dontSendNotification);
    toggle.setColumn (1);
    EXPECT_TRUE (shows (toggle, "Led_png", 1, 1));

    RepaintCounter repaints (toggle);
    // Setting the column that is already shown must not cause a repaint.
    toggle.setColumn (1);
    EXPECT_EQ (repaints.take(), 0);
    toggle.setColumn (0);
    EXPECT_EQ (repaints.take(), 1);
}

TEST_F (Controls, ToggleReportsADoubleClickWithoutBeingPressed)
{
    Toggle toggle ("Missing_png", { 28, 28 });
    int doubleClicks = 0;

    toggle.setVisible (true);
    // No callback is set yet, so this double click must pass without effect, and the count ends at
    // 1.
    toggle.mouseDoubleClick (mouseEventOn (toggle));
    toggle.onDoubleClick = [&] { ++doubleClicks; };
    toggle.mouseDoubleClick (mouseEventOn (toggle));

    EXPECT_EQ (doubleClicks, 1);
    EXPECT_FALSE (toggle.isDown());
    EXPECT_TRUE (drawsNothing (toggle));
}

TEST_F (Controls, MeterLimitsItsLevelAndShowsTheFrameBelowIt)
{
    ImageMeter meter ("VUMeter_png", { 202, 115 });

    // Levels outside 0 to 1 are limited, infinity counts as full and a value that is not a number
    // as 0. The frame is truncated: 0.999 shows 99.
    for (const auto& [level, frame] :
         { std::pair (0.999, 99), { -0.2, 0 }, { 1.7, 100 }, { notANumber, 0 }, { infinity, 100 } })
    {
        meter.setLevel (level);
        EXPECT_TRUE (shows (meter, "VUMeter_png", frame)) << level;
        EXPECT_TRUE (meter.getLevel() >= 0.0 && meter.getLevel() <= 1.0) << level;
    }

    // The level is still 1 from the last round, so the inverted meter shows frame 0.
    meter.inverted = true;
    EXPECT_TRUE (shows (meter, "VUMeter_png", 0));
}

TEST_F (Controls, MeterLabelsEveryChangeButRepaintsOnlyForANewFrame)
{
    juce::Label label;
    ImageMeter meter ("Missing_png", { 202, 115 });
    RepaintCounter repaints (meter);

    meter.valueLabel = &label;
    meter.setLevel (0.5);
    EXPECT_EQ (repaints.take(), 1);

    // A change in the last binary digit is taken as no change, and the old level stays.
    meter.setLevel (std::nextafter (0.5, 1.0));
    EXPECT_EQ (meter.getLevel(), 0.5);

    // Still frame 50, so nothing is repainted, but the label follows with six decimals.
    meter.setLevel (0.50123456);
    EXPECT_EQ (repaints.take(), 0);
    EXPECT_EQ (label.getText().toStdString(), "0.501235");

    meter.levelToText = [] (double level) { return juce::String (juce::roundToInt (100.0 * level)) + " %"; };
    // The level is limited before it becomes text, so 2.0 reads 100 % and not 200 %.
    meter.setLevel (2.0);
    EXPECT_EQ (label.getText().toStdString(), "100 %");
}

TEST_F (Controls, ImageButtonShowsItsSecondFrameOnlyWhileHeldDown)
{
    const auto banner = loadSharedImage ("banner_png");

    ImageButton button ({}, { 171, 27 });
    EXPECT_TRUE (drawsNothing (button));

    button.setImage (banner, 2);
    // Hovering keeps the first frame; only the pressed state shows the second.
    button.setState (juce::Button::buttonOver);
    EXPECT_TRUE (shows (button, banner, 0));

    button.setState (juce::Button::buttonDown);
    EXPECT_TRUE (shows (button, banner, 1));
    EXPECT_FALSE (shows (button, banner, 0));
}

} // namespace TVL::Test
