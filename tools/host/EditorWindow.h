#pragma once

#include "NativeWindow.h"
#include "Plugin.h"

namespace TVL::Host
{

/** A window with a plug-in's editor in it, open for as long as this object lives. */
class EditorWindow
{
public:
    explicit EditorWindow (Plugin& pluginToShow);
    ~EditorWindow();

    /** One turn of the host's event loop, some 5 ms. False once the user has asked to close the window. */
    bool idle();

    void* getHandle() const { return window.getHandle(); }

private:
    Plugin& plugin;
    NativeWindow window;
};

} // namespace TVL::Host
