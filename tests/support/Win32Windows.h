#pragma once

#include <windows.h>

#include <filesystem>
#include <vector>

namespace TVL::Test
{

/** Top-level windows of any thread, from the bottom to the top. A null class or title stands for any. */
inline std::vector<HWND> visibleWindows (const char* className, const char* title)
{
    std::vector<HWND> windows;

    for (HWND window = nullptr; (window = FindWindowExA (nullptr, window, className, title)) != nullptr;)
        if (IsWindowVisible (window))
            windows.insert (windows.begin(), window);

    return windows;
}

/** The system's own. */
struct SaveDialog
{
    static constexpr const char* title = "Save Preset...";

    static HWND window() { return FindWindowA (nullptr, title); }
    static bool isOpen() { return IsWindowVisible (window()) != FALSE; }
    static void press (WPARAM button) { PostMessageW (window(), WM_COMMAND, button, 0); }

    static void fillIn (const std::filesystem::path& file)
    {
        const auto nameField = FindWindowExA (window(), nullptr, "Edit", nullptr);
        SendMessageW (nameField, WM_SETTEXT, 0, reinterpret_cast<LPARAM> (file.c_str()));
    }

    /** As a user would, without the extension. An empty path cancels. */
    static void answer (std::filesystem::path file)
    {
        fillIn (file.replace_extension());
        press (file.empty() ? IDCANCEL : IDOK);
    }
};

} // namespace TVL::Test
