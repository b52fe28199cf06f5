/*
 * Shows a plug-in's editor in a native window, which the plug-in sizes when it opens and later
 * through onResize. Repeated idle() calls serve both until the user closes the window.
 */
#include "EditorWindow.h"

#include <stdexcept>
#include <thread>

namespace TVL::Host
{

EditorWindow::EditorWindow (Plugin& pluginToShow)
    : plugin (pluginToShow),
      window (plugin.getText (Vst2::effGetEffectName).c_str())
{
    const Vst2::ERect* area = nullptr;

    if (plugin.dispatch (Vst2::effEditOpen, 0, 0, window.getHandle()) == 0
        || plugin.dispatch (Vst2::effEditGetRect, 0, 0, &area) == 0)
        throw std::runtime_error ("the plug-in did not open its editor");

    window.show (area->right - area->left, area->bottom - area->top);
    plugin.onResize = [this] (int width, int height) { window.show (width, height); };
}

EditorWindow::~EditorWindow()
{
    // The window member is destroyed after this body, so the editor closes while its parent still
    // exists.
    plugin.dispatch (Vst2::effEditClose);
    plugin.onResize = nullptr;
}

bool EditorWindow::idle()
{
    plugin.dispatch (Vst2::effEditIdle);
    std::this_thread::sleep_for (std::chrono::milliseconds (5));
    return window.handleEvents();
}

} // namespace TVL::Host
