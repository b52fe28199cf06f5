#include "NativeWindow.h"

#include <X11/Xlib.h>

#include <stdexcept>

namespace TVL::Host
{

struct NativeWindow::State
{
    Display* display = XOpenDisplay (nullptr);
    Window window = 0;
    Atom closeRequest = 0;
    bool closed = false;
};

NativeWindow::NativeWindow (const char* title) : state (std::make_unique<State>())
{
    auto* display = state->display;

    if (display == nullptr)
        throw std::runtime_error ("cannot open a window: there is no X display");

    // Xlib would end the process over any request to a window that has just gone. No workstation lets it.
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });

    state->window = XCreateSimpleWindow (display, DefaultRootWindow (display), 0, 0, 1, 1, 0, 0, 0);
    state->closeRequest = XInternAtom (display, "WM_DELETE_WINDOW", False);

    XSetWMProtocols (display, state->window, &state->closeRequest, 1);
    XStoreName (display, state->window, title);

    // The plug-in has its own connection, so the server must know the window before it is handed over.
    XSync (display, False);
}

NativeWindow::~NativeWindow()
{
    XCloseDisplay (state->display);
}

void* NativeWindow::getHandle() const
{
    return reinterpret_cast<void*> (state->window);
}

void NativeWindow::show (int width, int height)
{
    XResizeWindow (state->display, state->window, width, height);
    XMapWindow (state->display, state->window);
    XSync (state->display, False);
}

bool NativeWindow::handleEvents()
{
    while (XPending (state->display) > 0)
    {
        XEvent event;
        XNextEvent (state->display, &event);

        if (event.type == ClientMessage && static_cast<Atom> (event.xclient.data.l[0]) == state->closeRequest)
            state->closed = true;
    }

    return ! state->closed;
}

} // namespace TVL::Host
