/*
 * Keeps one popup window for a plug-in's editor to use as its parent. It starts hidden at one
 * pixel square, appears with show(), and handleEvents() serves its messages.
 */
#include "NativeWindow.h"

#include <windows.h>

#include <stdexcept>

namespace TVL::Host
{

struct NativeWindow::State
{
    HWND window;
};

NativeWindow::NativeWindow (const char* title)
    : state (std::make_unique<State> (State {
        CreateWindowA ("STATIC", title, WS_POPUP | WS_CLIPCHILDREN, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr) }))
{
    if (state->window == nullptr)
        throw std::runtime_error ("cannot open a window");
}

NativeWindow::~NativeWindow()
{
    DestroyWindow (state->window);
}

void* NativeWindow::getHandle() const
{
    return state->window;
}

void NativeWindow::show (int width, int height)
{
    SetWindowPos (state->window, HWND_TOP, 0, 0, width, height, SWP_SHOWWINDOW);
}

bool NativeWindow::handleEvents()
{
    // Bounded, because on a slow machine the plug-in's timers alone can keep the queue from running empty.
    MSG message;

    // With a null window handle, messages for the plug-in's child windows on this thread are
    // fetched too.
    for (int i = 0; i < 100 && PeekMessageW (&message, nullptr, 0, 0, PM_REMOVE); ++i)
    {
        TranslateMessage (&message);
        DispatchMessageW (&message);
    }

    // The default handling of a close message destroys the window, so a dead handle means a close
    // request.
    return IsWindow (state->window) != FALSE;
}

} // namespace TVL::Host
