#pragma once

#include "EditorWindow.h"
#include "Sandbox.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

namespace TVL::Test
{

struct Picture
{
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels; ///< 0xRRGGBB, row by row from the top

    /** Empty unless the area lies inside the picture. */
    std::vector<std::uint32_t> area (int left, int top, int areaWidth, int areaHeight) const
    {
        std::vector<std::uint32_t> result;

        if (left + areaWidth <= width && top + areaHeight <= height)
            for (int y = top; y < top + areaHeight; ++y)
                for (int x = left; x < left + areaWidth; ++x)
                    result.push_back (pixels[y * width + x]);

        return result;
    }

    /** An unpainted window has one colour; our artwork has hundreds in its two opposite corners. */
    bool showsThePanel() const
    {
        const auto isColourful = [] (const auto& values)
        { return std::set (values.begin(), values.end()).size() > 100; };

        return width > 1000 && isColourful (area (0, 0, 200, 200))
               && isColourful (area (width - 200, height - 200, 200, 200));
    }
};

/** Scaling rounds a little differently, depending on the region that is being repainted. */
inline bool lookAlike (const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b)
{
    const auto green = [] (std::uint32_t pixel) { return static_cast<int> (pixel >> 8 & 0xff); };

    return std::ranges::equal (
        a, b, [] (int x, int y) { return std::abs (x - y) <= 8; }, green, green);
}

/** What is on the screen in the window now. This asks for no repaint. */
Picture capture (const Host::EditorWindow& window);

/** On the screen, in its pixels. */
struct WindowArea
{
    int x = 0, y = 0, width = 0, height = 0;
};

WindowArea areaOf (const Host::EditorWindow& window);

/** The visible windows with a title, from the bottom to the top. */
std::vector<WindowArea> findWindows (std::string_view title);

/** Does what the close button of such a window does. X11 only. */
void closeWindows (std::string_view title);

// The system's own pointer and keyboard, which a program cannot tell from a person's.
enum class MouseButton
{
    left = 1,
    right = 3
};

enum class Key
{
    enter,
    space,
    tab,
    escape,
    left,
    up,
    right,
    down
};

void moveMouse (int x, int y);
void setMouseButton (MouseButton button, bool down);
void setKey (Key key, bool down);

inline bool eventually (Host::EditorWindow& window, const std::function<bool()>& condition)
{
    return waitUntil (condition, [&] { window.idle(); });
}

inline bool paints (Host::EditorWindow& window)
{
    return eventually (window, [&] { return capture (window).showsThePanel(); });
}

} // namespace TVL::Test
