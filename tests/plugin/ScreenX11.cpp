/*
 * Finds, captures and operates windows through Xlib and plays input through the XTest extension.
 * Everything shares the connection from display, which is opened on first use and kept. A window
 * may vanish between two requests, so X errors are ignored and return values are checked instead:
 * locate then gives an area of zeros and capture an empty picture. The input functions and
 * closeWindows end with XSync, so the server has handled the request when they return, but the
 * program that receives the event may not have reacted yet.
 */
#include "Screen.h"

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <array>
#include <span>
#include <stdexcept>

namespace TVL::Test
{
namespace
{
    Display* display()
    {
        static auto* const connection = XOpenDisplay (nullptr);

        if (connection == nullptr)
            throw std::runtime_error ("there is no X display");

        // Windows come and go while we look at them.
        XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
        return connection;
    }

    Window root()
    {
        return DefaultRootWindow (display());
    }

    /** Empty while the window is not visible. */
    WindowArea locate (Window window)
    {
        XWindowAttributes attributes {};

        if (XGetWindowAttributes (display(), window, &attributes) == 0 || attributes.map_state != IsViewable)
            return {};

        // The position in the attributes is relative to the parent window, so only the size is
        // used and the origin is translated to the root window.
        WindowArea area { .width = attributes.width, .height = attributes.height };
        Window child = 0;
        XTranslateCoordinates (display(), window, root(), 0, 0, &area.x, &area.y, &child);
        return area;
    }

    // Visits a window before its children. XQueryTree lists siblings from the bottom to the top,
    // which gives findWindows its order.
    void visitWindows (Window window, std::string_view title, const std::function<void (Window)>& visit)
    {
        if (XTextProperty name {}; XGetWMName (display(), window, &name) != 0)
        {
            // The length is passed along, so the name is compared in full rather than up to a zero
            // byte.
            if (title == std::string_view (reinterpret_cast<const char*> (name.value), name.nitems)
                && locate (window).width > 0)
                visit (window);

            XFree (name.value);
        }

        Window ignored = 0;
        Window* children = nullptr;
        unsigned count = 0;

        if (XQueryTree (display(), window, &ignored, &ignored, &children, &count) == 0)
            return;

        for (const auto child : std::span (children, count))
            visitWindows (child, title, visit);

        XFree (children);
    }
} // namespace

WindowArea areaOf (const Host::EditorWindow& window)
{
    return locate (reinterpret_cast<Window> (window.getHandle()));
}

std::vector<WindowArea> findWindows (std::string_view title)
{
    std::vector<WindowArea> areas;
    visitWindows (root(), title, [&] (Window window) { areas.push_back (locate (window)); });
    return areas;
}

void closeWindows (std::string_view title)
{
    visitWindows (root(), title,
                  [] (Window window)
                  {
                      XEvent event {};
                      event.xclient.type = ClientMessage;
                      event.xclient.window = window;
                      event.xclient.message_type = XInternAtom (display(), "WM_PROTOCOLS", False);
                      // With format 32, Xlib takes the data as longs, whatever their size on the
                      // platform.
                      event.xclient.format = 32;
                      event.xclient.data.l[0] = static_cast<long> (XInternAtom (display(), "WM_DELETE_WINDOW", False));

                      XSendEvent (display(), window, False, NoEventMask, &event);
                      XSync (display(), False);
                  });
}

Picture capture (const Host::EditorWindow& window)
{
    const auto area = areaOf (window);
    // Reads from the root window, so the picture includes child windows and whatever covers the
    // area on the screen.
    auto* image = area.width > 0
                      ? XGetImage (display(), root(), area.x, area.y, area.width, area.height, AllPlanes, ZPixmap)
                      : nullptr;

    if (image == nullptr)
        return {};

    Picture picture { area.width, area.height, {} };

    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            picture.pixels.push_back (XGetPixel (image, x, y) & 0xffffff);

    XDestroyImage (image);
    return picture;
}

void moveMouse (int x, int y)
{
    // The -1 stands for the screen that the pointer is on.
    XTestFakeMotionEvent (display(), -1, x, y, CurrentTime);
    XSync (display(), False);
}

void setMouseButton (MouseButton button, bool down)
{
    // The values of MouseButton are the X button numbers, so they need no table.
    XTestFakeButtonEvent (display(), static_cast<unsigned> (button), down ? True : False, CurrentTime);
    XSync (display(), False);
}

void setKey (Key key, bool down)
{
    // In the order of Key, whose values serve as indices.
    constexpr std::array symbols { XK_Return, XK_space, XK_Tab, XK_Escape, XK_Left, XK_Up, XK_Right, XK_Down };
    const auto code = XKeysymToKeycode (display(), symbols.at (static_cast<size_t> (key)));

    XTestFakeKeyEvent (display(), code, down ? True : False, CurrentTime);
    XSync (display(), False);
}

} // namespace TVL::Test
