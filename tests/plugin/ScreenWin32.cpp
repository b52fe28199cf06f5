#include "Screen.h"

#include <windows.h>

namespace TVL::Test
{

Picture capture (const Host::EditorWindow& window)
{
    const auto handle = static_cast<HWND> (window.getHandle());

    RECT area {};
    GetClientRect (handle, &area);

    BITMAPINFO format {};
    format.bmiHeader = { sizeof (BITMAPINFOHEADER), area.right, -area.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0 };

    void* bits = nullptr;
    const auto source = GetDCEx (handle, nullptr, DCX_CACHE); // unlike GetDC, this does not clip the editor out
    const auto copy = CreateCompatibleDC (source);
    const auto bitmap = CreateDIBSection (source, &format, DIB_RGB_COLORS, &bits, nullptr, 0);

    SelectObject (copy, bitmap);
    BitBlt (copy, 0, 0, area.right, area.bottom, source, 0, 0, SRCCOPY);
    GdiFlush();

    const auto* first = static_cast<const std::uint32_t*> (bits);
    Picture picture { area.right, area.bottom, { first, first + area.right * area.bottom } };

    for (auto& pixel : picture.pixels)
        pixel &= 0xffffff;

    DeleteDC (copy);
    DeleteObject (bitmap);
    ReleaseDC (handle, source);
    return picture;
}

} // namespace TVL::Test
