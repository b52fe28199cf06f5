#pragma once

#include "PanelLayout.h"
#include "Screen.h"

#include <gtest/gtest.h>

#include <optional>

namespace TVL::Test
{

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

/** Somebody who works the editor in a host's window with the mouse and the keyboard. */
struct User
{
    virtual ~User() = default;

    /** Lets the host run for a moment. */
    virtual void idle() = 0;

    /** About a person's pace. JUCE ignores a menu's items during its first quarter of a second. */
    void pause (int milliseconds = 60)
    {
        waitUntil ([] { return false; }, [this] { idle(); }, std::chrono::milliseconds (milliseconds));
    }

    bool soon (const std::function<bool()>& condition)
    {
        return waitUntil (condition, [this] { idle(); });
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

    /** At least that many: a menu may open under the pointer, which then opens its first sub-menu. */
    bool menusOpen (size_t count = 1)
    {
        return soon ([=] { return findWindows ("menu").size() >= count; });
    }

    bool menusClose()
    {
        return soon ([] { return findWindows ("menu").empty(); });
    }

    /** Clicks in the menu (1) or its sub-menu (2), at a share of its height. */
    void clickInMenu (size_t depth, double share)
    {
        pause (400);
        ASSERT_TRUE (menusOpen (depth));

        const auto menu = findWindows ("menu").at (depth - 1);

        for (const auto x : { 40, 30 })
            moveTo ({ x, static_cast<int> (share * menu.height) }, menu);

        pause (400);
        click();
    }

    void press (Key key)
    {
        for (const auto down : { true, false })
        {
            setKey (key, down);
            pause (20);
        }
    }

    std::optional<Host::EditorWindow> window;
};

} // namespace TVL::Test
