/*
 * Works the editor with the system's pointer and keys and checks what the plug-in then tells its
 * host. The Mouse fixture opens a window on the instance from LibraryFixture, and the helpers from
 * User click, drag and type in it. Notices pile up until edits() or takeNotices() fetches them, so
 * a check sees just what came after the previous one. The tests cover gestures, listening, menus,
 * window size, presets and the keys that are left to the host.
 */
#include "LibraryFixture.h"
#include "User.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace TVL::Test
{
namespace
{
    using namespace Vst2;
    using testing::IsEmpty;

    /** The editor of the loaded library, worked with the system's pointer and keyboard. */
    struct Mouse : LibraryFixture, User
    {
        // The window lives on the test's own thread, so waiting has to give it time to work.
        void idle() override { window->idle(); }
        void SetUp() override { open(); }
        // The pointer is the system's, so a button left down by a failed test would carry over
        // into the next.
        void TearDown() override { setMouseButton (MouseButton::left, false); }

        void open()
        {
            window.emplace (plugin);
            ASSERT_TRUE (paints (*window));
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

            // Only equal neighbours are merged: a beginning, three values and an end for Power
            // give "(Power; Power; Power); ".
            std::string text;
            std::for_each (words.begin(), std::unique (words.begin(), words.end()),
                           [&] (const auto& word) { text += word + "; "; });
            return text;
        }

        static std::string gesture (const std::string& name) { return "(" + name + "; " + name + "; " + name + "); "; }
    };
} // namespace

TEST_F (Mouse, AKnobDragIsOneGesture)
{
    grabAndRaise (knob (1, 0), 43);
    hold (false);

    EXPECT_EQ (edits(), gesture ("Low Medium Filter Gain"));
    // A drag of 215 would cover the whole range, so 43 adds 0.2 to the middle position.
    EXPECT_NEAR (get ("Low Medium Filter Gain"), 0.5f + 43.0f / 215.0f, 0.001f);
}

TEST_F (Mouse, TheEndOfADragEndsTheListeningAlsoWithAutoListenOff)
{
    set ("Listen Band", 0.4f);
    grabAndRaise (knob (3, 1), 20);
    EXPECT_FLOAT_EQ (get ("Listen Band"), 0.4f);

    hold (false);
    EXPECT_EQ (get ("Listen Band"), 0.0f);
}

TEST_F (Mouse, WithAutoListenABandIsHeardAloneWhileOneOfItsKnobsIsHeld)
{
    clickAt (centreOf (PanelLayout::leds.back(), PanelLayout::ledSize));
    EXPECT_EQ (edits(), gesture ("AutoListen On"));

    for (const auto& [band, row] : { std::pair (0, 0), { 2, 1 }, { 4, 2 } })
    {
        grabAndRaise (knob (band, row), 20);
        // Bands count from 1 in fifths, which gives 0.2, 0.6 and 1.0 here; at 0 no band is heard
        // alone.
        EXPECT_FLOAT_EQ (get ("Listen Band"), static_cast<float> (band + 1) / 5.0f);

        hold (false);
        EXPECT_EQ (get ("Listen Band"), 0.0f);
    }
}

TEST_F (Mouse, ClosingTheWindowInTheMiddleOfADragEndsTheGestureAndTheListening)
{
    set ("AutoListen On", 1.0f);
    grabAndRaise (knob (0, 0), 20);
    // Setting AutoListen from the host's side leaves no notice. The listening gesture is complete
    // in itself and lies inside the knob's, which stays open until the window goes.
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

    // VUMode appears once for two clicks on the meter LEDs: the first finds its LED already chosen
    // and reports nothing.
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
        ASSERT_TRUE (menusOpen());

        clickAt ({ 20, 250 });
        ASSERT_TRUE (menusClose());
    }

    const auto controls = [this] { return capture (*window).area (0, 0, 900, 472); };
    const auto uncovered = controls();

    // None of these opens a menu: a left click on the bare panel, a right click on a knob, and a
    // click on the nameplate, which shows the About panel instead.
    clickAt (barePanel);
    clickAt (knob (0, 0), MouseButton::right);
    clickAt (centreOf (PanelLayout::nameplate));
    EXPECT_TRUE (soon ([&] { return ! lookAlike (controls(), uncovered); })) << "the About panel";

    // With the About panel in front, a right click puts it away and does not open the menu as
    // well.
    clickAt (barePanel, MouseButton::right);
    EXPECT_TRUE (soon ([&] { return lookAlike (controls(), uncovered); }));
    EXPECT_THAT (findWindows ("menu"), IsEmpty());
}

// Under Wine the settings lie outside the sandbox.
#ifndef _WIN32
TEST_F (Mouse, ASizeChoiceResizesTheWindowAndIsStillThereAfterReopening)
{
    // This is 150 % of 1280 by 501; the half pixel in the height may be rounded either way.
    const auto isEnlarged = [this]
    { return areaOf (*window).width == 1920 && std::abs (areaOf (*window).height - 751.5) < 1.0; };

    clickAt (barePanel, MouseButton::right);
    clickInMenu (1, 0.29);      // "GUI Size"
    clickInMenu (2, 4.5 / 6.0); // "XL (150%)"

    EXPECT_TRUE (soon (isEnlarged));
    EXPECT_TRUE (paints (*window));

    // In another process, as it were: the scale is back to normal until the file is read.
    const auto file = Sandbox::folder() / ".config/Tarvelle/settings.json";
    // Kept in memory and put back below, so that the two reopenings differ only in whether the
    // file exists.
    const auto settings = readFile (file);

    remove (file);
    open();
    EXPECT_EQ (areaOf (*window).width, 1280);

    writeFile (file, settings);
    open();
    EXPECT_TRUE (isEnlarged());
}
#endif

TEST_F (Mouse, PickingAPresetAppliesItOnceAlsoWhenItIsTheOneShown)
{
    for (int pick = 0; pick < 2; ++pick)
    {
        // Moved away from the preset's value, so that the return to 1.0 shows that the second pick
        // was applied too.
        set ("Low Filter Gain", 0.1f);
        clickAt (presetSelector);
        clickInMenu (1, 3.5 / 11.0);

        EXPECT_TRUE (soon ([this] { return get ("Low Filter Gain") == 1.0f; })) << pick;
        pause();
        // One notice for each parameter: a preset applied twice would give more, and the pause
        // lets late ones come in.
        EXPECT_EQ (plugin.takeNotices().size(), hostParameters.size());
    }
}

TEST_F (Mouse, TheHostCanCloseTheWindowUnderAnOpenMenu)
{
    clickAt (settingsButton);
    ASSERT_TRUE (menusOpen());

    open();
    EXPECT_TRUE (menusClose());
}

//==============================================================================
TEST_F (Mouse, WhateverWasClickedLastTheKeysAreLeftToTheHost)
{
    const std::vector keys { Key::tab, Key::enter, Key::space, Key::up, Key::left, Key::down, Key::right, Key::down };

#ifdef _WIN32
    // Static, because a lambda converts to a window procedure only if it captures nothing.
    static size_t keysAtHost = 0;

    const auto countKeys = [] (HWND hostWindow, UINT message, WPARAM wParam, LPARAM lParam) CALLBACK
    {
        keysAtHost += message == WM_KEYDOWN ? 1 : 0;
        return DefWindowProcW (hostWindow, message, wParam, lParam);
    };

    // Counts at the host's own window, where a key that the editor kept for itself would be
    // missing.
    SetWindowLongPtrW (static_cast<HWND> (window->getHandle()), GWLP_WNDPROC,
                       reinterpret_cast<LONG_PTR> (static_cast<WNDPROC> (countKeys)));
#endif

    const auto expectKeysToDoNothingAfter = [&] (const char* lastClick)
    {
        SCOPED_TRACE (lastClick);
        pause();
        // Drops what the click itself reported, so that edits() below speaks of the keys alone.
        plugin.takeNotices();

        const auto program = plugin.dispatch (effGetProgram);

        for (const auto key : keys)
            press (key);

#ifdef _WIN32
        soon ([&] { return keysAtHost == keys.size(); });
        EXPECT_EQ (std::exchange (keysAtHost, 0), keys.size());
#endif

        pause();
        EXPECT_EQ (edits(), "");
        EXPECT_EQ (plugin.dispatch (effGetProgram), program);
        EXPECT_THAT (findWindows ("menu"), IsEmpty());
    };

    // The order matters: the nameplate opens the About panel, so the second click on the same bare
    // spot lands on that panel.
    for (const auto& [name, point] : { std::pair ("a knob", knob (2, 0)),
                                       { "the bare panel", barePanel },
                                       { "a switch", centreOf (PanelLayout::leds[1], PanelLayout::ledSize) },
                                       { "a meter LED", centreOf (PanelLayout::meterInLed) },
                                       { "the nameplate", centreOf (PanelLayout::nameplate) },
                                       { "the About panel", barePanel } })
    {
        clickAt (point);
        expectKeysToDoNothingAfter (name);
    }

    clickAt (settingsButton);
    ASSERT_TRUE (menusOpen());
    clickAt ({ 20, 250 });
    ASSERT_TRUE (menusClose());
    expectKeysToDoNothingAfter ("the menu");

    clickAt (presetSelector);
    clickInMenu (1, 3.5 / 11.0);
    // The click falls in the middle of the fourth of eleven entries, and programs count from 0.
    ASSERT_TRUE (soon ([this] { return plugin.dispatch (effGetProgram) == 3; }));
    expectKeysToDoNothingAfter ("a preset");

    grabAndRaise (knob (1, 0), 20);
    hold (false);
    expectKeysToDoNothingAfter ("a preset and then a knob");
}

TEST_F (Mouse, AnOpenMenuOrListKeepsItsOwnKeys)
{
    clickAt (settingsButton);
    ASSERT_TRUE (menusOpen());
    press (Key::escape);
    ASSERT_TRUE (menusClose());

    clickAt (presetSelector);
    ASSERT_TRUE (menusOpen());

    // Sideways there is nowhere to go in a list.
    for (const auto key : { Key::right, Key::right, Key::left, Key::down, Key::down, Key::down })
        press (key);

    EXPECT_EQ (edits(), "");

    // Moving through the list has changed nothing so far. Three steps down end on program 2, so
    // the first of them lands on program 0.
    press (Key::enter);
    EXPECT_TRUE (soon ([this] { return plugin.dispatch (effGetProgram) == 2; }));
}

} // namespace TVL::Test
