/*
 * Loads shared libraries with dlopen and runs a plain X11 window over a connection of its own. The
 * connection opens with the window's state, and later calls go through it until the destructor
 * closes it. A request to close the window comes in as an ordinary event, so it is noticed only
 * when handleEvents empties the queue.
 */
#include "Platform.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

#include <stdexcept>

namespace QLA
{

// RTLD_NOW resolves the library's functions here, so a missing one fails the load instead of a
// later call.
SharedLibrary::SharedLibrary (const std::string& path) : handle (dlopen (path.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (handle == nullptr)
        throw std::runtime_error (dlerror());
}

SharedLibrary::~SharedLibrary()
{
    dlclose (handle);
}

SharedLibrary::Function SharedLibrary::find (const char* name) const
{
    return reinterpret_cast<Function> (dlsym (handle, name));
}

//==============================================================================
struct NativeWindow::State
{
    Display* display = XOpenDisplay (nullptr);
    Window window = 0;
    Atom closeRequest = 0;
    bool shouldClose = false;
};

NativeWindow::NativeWindow (const std::string& title, Size size) : state (std::make_unique<State>())
{
    auto* display = state->display;

    // A throw here skips the destructor, so XCloseDisplay does not get the null display.
    if (display == nullptr)
        throw std::runtime_error ("cannot open the display");

    state->window =
        XCreateSimpleWindow (display, DefaultRootWindow (display), 40, 40, size.width, size.height, 0, 0, 0);
    state->closeRequest = XInternAtom (display, "WM_DELETE_WINDOW", False);

    XStoreName (display, state->window, title.c_str());
    // With this the window manager sends a ClientMessage carrying the atom, where it would
    // otherwise cut the connection.
    XSetWMProtocols (display, state->window, &state->closeRequest, 1);
    XMapWindow (display, state->window);
    XSync (display, False); // the plug-in has its own connection, and must find the window there
}

NativeWindow::~NativeWindow()
{
    // Closing the connection also destroys the window on the server.
    XCloseDisplay (state->display);
}

void* NativeWindow::getHandle() const
{
    return reinterpret_cast<void*> (state->window);
}

Size NativeWindow::getSize() const
{
    XWindowAttributes attributes {};
    XGetWindowAttributes (state->display, state->window, &attributes);
    return { attributes.width, attributes.height };
}

void NativeWindow::setSize (Size size)
{
    XResizeWindow (state->display, state->window, size.width, size.height);
    XSync (state->display, False);
}

Point NativeWindow::getPositionOnScreen() const
{
    Point position {};
    Window child;
    XTranslateCoordinates (state->display, state->window, DefaultRootWindow (state->display), 0, 0, &position.x,
                           &position.y, &child);
    return position;
}

std::uint32_t NativeWindow::getPixel (Point point) const
{
    const auto origin = getPositionOnScreen();
    auto* image = XGetImage (state->display, DefaultRootWindow (state->display), origin.x + point.x, origin.y + point.y,
                             1, 1, AllPlanes, ZPixmap);
    const auto pixel = XGetPixel (image, 0, 0);
    XDestroyImage (image);
    // Drops whatever lies above the low 24 bits: 0xff336699 becomes 0x336699.
    return pixel & 0xffffff;
}

bool NativeWindow::handleEvents()
{
    while (XPending (state->display) > 0)
    {
        XEvent event;
        XNextEvent (state->display, &event);

        // The flag is not reset, so once this has matched, later calls return false too.
        if (event.type == ClientMessage && static_cast<Atom> (event.xclient.data.l[0]) == state->closeRequest)
            state->shouldClose = true;
    }

    return ! state->shouldClose;
}

} // namespace QLA
