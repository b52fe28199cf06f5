#pragma once

#include "Screen.h"

#include <string_view>

namespace TVL::Test
{

/** On the screen, in its pixels. */
struct WindowArea
{
    int x = 0, y = 0, width = 0, height = 0;
};

WindowArea areaOf (const Host::EditorWindow& window);

/** The visible windows with a title, from the bottom to the top. */
std::vector<WindowArea> findWindows (std::string_view title);

/** Does what the close button of such a window does. */
void closeWindows (std::string_view title);

// The X server's own pointer, which a program cannot tell from a person's mouse.
enum class MouseButton
{
    left = 1,
    right = 3
};

void moveMouse (int x, int y);
void setMouseButton (MouseButton button, bool down);

} // namespace TVL::Test
