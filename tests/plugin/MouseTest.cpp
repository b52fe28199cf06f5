#include "LibraryFixture.h"
#include "PanelLayout.h"
#include "ScreenX11.h"

#include <optional>

namespace TVL::Test
{
namespace
{
    using namespace Vst2;
    using testing::IsEmpty;

    struct Point
    {
        int x, y;
    };

    constexpr Point centreOf (const PanelLayout::Area& area)
    {
        return { area.x + area.width / 2, area.y + area.height / 2 };
    }

    constexpr Point centreOf (const PanelLayout::Place& place, int size)
    {
        return centreOf ({ place.x, place.y, size, size });
    }

    constexpr Point knob (int band, int row)
    {
        return centreOf (PanelLayout::bandKnob (band, PanelLayout::bandRows[row]), PanelLayout::knobSize);
    }

    constexpr Point barePanel { 1050, 300 }, bareBar { 500, 487 }, settingsButton { 1245, 487 },
        presetSelector { 840, 483 };

    /** The editor of the loaded library, worked with the X server's pointer. */
    struct Mouse : LibraryFixture
    {
        void SetUp() override { open(); }
        void TearDown() override { setMouseButton (MouseButton::left, false); }

        void open()
        {
            window.emplace (plugin);
            ASSERT_TRUE (paints (*window));
        }

        /** About a person's pace. JUCE ignores a menu's items during its first quarter of a second. */
        void pause (int milliseconds = 60)
        {
            waitUntil ([] { return false; }, [this] { window->idle(); }, std::chrono::milliseconds (milliseconds));
        }

        void moveTo (Point point, const WindowArea& origin)
        {
            moveMouse (origin.x + point.x, origin.y + point.y);
            pause();
        }

        void moveTo (Point point) { moveTo (point, areaOf (*window)); }

        void hold (bool down, MouseButton button = MouseButton::left)
        {
            setMouseButton (button, down);
            pause();
        }

        void click (MouseButton button = MouseButton::left)
        {
            hold (true, button);
            hold (false, button);
        }

        void clickAt (Point point, MouseButton button = MouseButton::left)
        {
            moveTo (point);
            click (button);
        }

        void grabAndRaise (Point point, int pixels)
        {
            moveTo (point);
            hold (true);

            for (int step = 1; step <= 4; ++step)
                moveTo ({ point.x, point.y - pixels * step / 4 });
        }

        bool menusBecome (size_t count)
        {
            return eventually (*window, [=] { return findWindows ("menu").size() == count; });
        }

        /** Clicks in the topmost of that many menus, at a share of its height. */
        void clickInMenu (size_t depth, double share)
        {
            ASSERT_TRUE (menusBecome (depth));
            pause (400);

            const auto menu = findWindows ("menu").back();

            for (const auto x : { 30, 40 })
                moveTo ({ x, static_cast<int> (share * menu.height) }, menu);

            click();
        }

        /** What the host was told since the last call: "(Name" and "Name)" around a gesture, "Name" for a run of
         * values. */
        std::string edits()
        {
            std::vector<std::string> words;

            for (const auto& notice : plugin.takeNotices())
                words.push_back (std::string (notice.opcode == audioMasterBeginEdit ? "(" : "")
                                 + hostParameters[notice.index].name
                                 + (notice.opcode == audioMasterEndEdit ? ")" : ""));

            std::string text;
            std::for_each (words.begin(), std::unique (words.begin(), words.end()),
                           [&] (const auto& word) { text += word + "; "; });
            return text;
        }

        static std::string gesture (const std::string& name) { return "(" + name + "; " + name + "; " + name + "); "; }

        std::optional<Host::EditorWindow> window;
    };
} // namespace

TEST_F (Mouse, AKnobDragIsOneGesture)
{
    grabAndRaise (knob (1, 0), 43);
    hold (false);

    EXPECT_EQ (edits(), gesture ("Low Medium Filter Gain"));
    EXPECT_NEAR (get ("Low Medium Filter Gain"), 0.5f + 43.0f / 215.0f, 0.001f);
}

TEST_F (Mouse, WithAutoListenABandIsHeardAloneWhileOneOfItsKnobsIsHeld)
{
    clickAt (centreOf (PanelLayout::leds.back(), PanelLayout::ledSize));
    EXPECT_EQ (edits(), gesture ("AutoListen On"));

    for (const auto& [band, row] : { std::pair (0, 0), { 2, 1 }, { 4, 2 } })
    {
        grabAndRaise (knob (band, row), 20);
        EXPECT_FLOAT_EQ (get ("Listen Band"), static_cast<float> (band + 1) / 5.0f);

        hold (false);
        EXPECT_EQ (get ("Listen Band"), 0.0f);
    }
}

TEST_F (Mouse, ClosingTheWindowInTheMiddleOfADragEndsTheGestureAndTheListening)
{
    set ("AutoListen On", 1.0f);
    grabAndRaise (knob (0, 0), 20);
    EXPECT_EQ (edits(), "(Low Filter Gain; " + gesture ("Listen Band") + "Low Filter Gain; ");

    window.reset();
    EXPECT_EQ (edits(), "Low Filter Gain); " + gesture ("Listen Band"));
    EXPECT_EQ (get ("Listen Band"), 0.0f);
}

TEST_F (Mouse, SwitchesAndMeterLedsSetTheirParameters)
{
    clickAt (centreOf (PanelLayout::powerLed, PanelLayout::ledSize));
    clickAt (centreOf (PanelLayout::leds[3], PanelLayout::ledSize));
    clickAt (centreOf (PanelLayout::meterOutLed));
    clickAt (centreOf (PanelLayout::meterInLed));

    EXPECT_EQ (edits(), gesture ("Power") + gesture ("HighMidF On") + gesture ("VUMode"));
    EXPECT_EQ (get ("Power") + get ("HighMidF On") + get ("VUMode"), 0.0f);

    clickAt (centreOf (PanelLayout::meterOutLed));
    EXPECT_EQ (get ("VUMode"), 1.0f);
}

TEST_F (Mouse, TheMenuOpensFromItsButtonAndFromARightClickOnNoControl)
{
    for (const auto& [point, button] : { std::pair (settingsButton, MouseButton::left),
                                         { barePanel, MouseButton::right },
                                         { bareBar, MouseButton::right } })
    {
        clickAt (point, button);
        ASSERT_TRUE (menusBecome (1));

        clickAt ({ 20, 250 });
        ASSERT_TRUE (menusBecome (0));
    }

    const auto controls = [this] { return capture (*window).area (0, 0, 900, 472); };
    const auto uncovered = controls();

    clickAt (barePanel);
    clickAt (knob (0, 0), MouseButton::right);
    clickAt (centreOf (PanelLayout::nameplate));
    EXPECT_TRUE (eventually (*window, [&] { return ! lookAlike (controls(), uncovered); })) << "the About panel";

    clickAt (barePanel, MouseButton::right);
    EXPECT_TRUE (eventually (*window, [&] { return lookAlike (controls(), uncovered); }));
    EXPECT_THAT (findWindows ("menu"), IsEmpty());
}

TEST_F (Mouse, ASizeChoiceResizesTheWindowAndIsStillThereAfterReopening)
{
    const auto isEnlarged = [this]
    { return areaOf (*window).width == 1920 && std::abs (areaOf (*window).height - 751.5) < 1.0; };

    clickAt (barePanel, MouseButton::right);
    clickInMenu (1, 0.29);      // "GUI Size"
    clickInMenu (2, 4.5 / 6.0); // "XL (150%)"

    EXPECT_TRUE (eventually (*window, isEnlarged));
    EXPECT_TRUE (paints (*window));

    // In another process, as it were: the scale is back to normal until the file is read.
    const auto file = Sandbox::folder() / ".config/Tarvelle/settings.json";
    const auto settings = readFile (file);

    remove (file);
    open();
    EXPECT_EQ (areaOf (*window).width, 1280);

    writeFile (file, settings);
    open();
    EXPECT_TRUE (isEnlarged());
}

TEST_F (Mouse, PickingAPresetAppliesItOnceAlsoWhenItIsTheOneShown)
{
    for (int pick = 0; pick < 2; ++pick)
    {
        set ("Low Filter Gain", 0.1f);
        clickAt (presetSelector);
        clickInMenu (1, 3.5 / 11.0);

        EXPECT_TRUE (eventually (*window, [this] { return get ("Low Filter Gain") == 1.0f; })) << pick;
        pause();
        EXPECT_EQ (plugin.takeNotices().size(), hostParameters.size());
    }
}

TEST_F (Mouse, TheHostCanCloseTheWindowUnderAnOpenMenu)
{
    clickAt (settingsButton);
    ASSERT_TRUE (menusBecome (1));

    open();
    EXPECT_TRUE (menusBecome (0));
}

} // namespace TVL::Test
