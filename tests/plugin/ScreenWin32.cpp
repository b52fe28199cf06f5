/*
 * Reads window positions and pixels through Win32 and sends pointer and keyboard events with
 * SendInput. The areas from areaOf and findWindows cover the whole window with its frame, whereas
 * capture copies only the client area. Input is not addressed to a window: it goes wherever the
 * pointer or the keyboard focus is at that moment.
 */
#include "Screen.h"
#include "Win32Windows.h"

#include <array>

namespace TVL::Test
{
namespace
{
    WindowArea locate (HWND window)
    {
        RECT area {};
        GetWindowRect (window, &area);
        return { area.left, area.top, area.right - area.left, area.bottom - area.top };
    }

    void sendMouseInput (DWORD flags, int x = 0, int y = 0)
    {
        INPUT input { INPUT_MOUSE, { .mi = { x, y, 0, flags, 0, 0 } } };
        SendInput (1, &input, sizeof input);
    }
} // namespace

WindowArea areaOf (const Host::EditorWindow& window)
{
    return locate (static_cast<HWND> (window.getHandle()));
}

std::vector<WindowArea> findWindows (std::string_view title)
{
    std::vector<WindowArea> areas;
    std::ranges::transform (visibleWindows (nullptr, std::string (title).c_str()), std::back_inserter (areas), locate);
    return areas;
}

Picture capture (const Host::EditorWindow& window)
{
    const auto handle = static_cast<HWND> (window.getHandle());

    RECT area {};
    GetClientRect (handle, &area);

    BITMAPINFO format {};
    // The negative height asks for rows from the top down, the order that Picture promises.
    format.bmiHeader = { sizeof (BITMAPINFOHEADER), area.right, -area.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0 };

    void* bits = nullptr;
    const auto source = GetDCEx (handle, nullptr, DCX_CACHE); // unlike GetDC, this does not clip the editor out
    const auto copy = CreateCompatibleDC (source);
    const auto bitmap = CreateDIBSection (source, &format, DIB_RGB_COLORS, &bits, nullptr, 0);

    SelectObject (copy, bitmap);
    BitBlt (copy, 0, 0, area.right, area.bottom, source, 0, 0, SRCCOPY);
    // GDI may still be holding the copy back in a batch, so it is flushed before the bits are read
    // directly.
    GdiFlush();

    const auto* first = static_cast<const std::uint32_t*> (bits);
    Picture picture { area.right, area.bottom, { first, first + area.right * area.bottom } };

    // The top byte of a BI_RGB pixel has no defined value.
    for (auto& pixel : picture.pixels)
        pixel &= 0xffffff;

    // The bitmap is still selected into this context, which therefore has to go first.
    DeleteDC (copy);
    DeleteObject (bitmap);
    ReleaseDC (handle, source);
    return picture;
}

// On a screen 1920 pixels wide, x = 960 becomes (960 * 65536 + 32768) / 1920 = 32785.
void moveMouse (int x, int y)
{
    // The middle of the pixel, in 65536ths of the screen.
    const auto scaled = [] (int pixel, int metric) { return (pixel * 65536 + 32768) / GetSystemMetrics (metric); };

    sendMouseInput (MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, scaled (x, SM_CXSCREEN), scaled (y, SM_CYSCREEN));
}

void setMouseButton (MouseButton button, bool down)
{
    if (button == MouseButton::left)
        sendMouseInput (down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP);
    else
        sendMouseInput (down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP);
}

void setKey (Key key, bool down)
{
    // In the order of Key, whose values serve as indices.
    constexpr std::array<WORD, 8> codes { VK_RETURN, VK_SPACE, VK_TAB, VK_ESCAPE, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN };
    const auto code = codes.at (static_cast<size_t> (key));
    const auto scanCode = static_cast<WORD> (MapVirtualKeyW (code, MAPVK_VK_TO_VSC));

    INPUT input { INPUT_KEYBOARD, { .ki = { code, scanCode, down ? 0 : DWORD { KEYEVENTF_KEYUP }, 0, 0 } } };
    SendInput (1, &input, sizeof input);
}

} // namespace TVL::Test
