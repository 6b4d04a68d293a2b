/*
 * Loads DLLs and runs a Win32 window whose visibility doubles as its close flag. The constructor
 * creates the window with no size, lets setSize work out the frame, then shows it. From then on
 * handleEvents dispatches messages to windowProcedure, which hides the window on WM_CLOSE, and the
 * hidden window makes handleEvents return false. The window itself lasts until the destructor.
 */
#include "Platform.h"

#include <windows.h>

#include <stdexcept>

namespace QLA
{

SharedLibrary::SharedLibrary (const std::string& path) : handle (LoadLibraryA (path.c_str()))
{
    if (handle == nullptr)
        throw std::runtime_error ("cannot load " + path + ": error " + std::to_string (GetLastError()));
}

SharedLibrary::~SharedLibrary()
{
    FreeLibrary (static_cast<HMODULE> (handle));
}

SharedLibrary::Function SharedLibrary::find (const char* name) const
{
    return reinterpret_cast<Function> (GetProcAddress (static_cast<HMODULE> (handle), name));
}

//==============================================================================
namespace
{
// Creation and setSize must use the same style, or the frame is reckoned wrongly and the inside
// gets the wrong size. WS_CLIPCHILDREN keeps the window from painting over its child windows.
constexpr DWORD windowStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

/** Closing only hides the window, so that the host can take the editor out of it first. */
LRESULT CALLBACK windowProcedure (HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // DefWindowProcA would destroy the window on WM_CLOSE and leave the stored handle stale.
    if (message != WM_CLOSE)
        return DefWindowProcA (window, message, wParam, lParam);

    ShowWindow (window, SW_HIDE);
    return 0;
}
} // namespace

struct NativeWindow::State
{
    HWND window = nullptr;
};

NativeWindow::NativeWindow (const std::string& title, Size size) : state (std::make_unique<State>())
{
    WNDCLASSA windowClass {};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleA (nullptr);
    windowClass.lpszClassName = "KV3Host";
    RegisterClassA (&windowClass);

    state->window = CreateWindowA (windowClass.lpszClassName, title.c_str(), windowStyle, 40, 40, 0, 0, nullptr,
                                   nullptr, windowClass.hInstance, nullptr);

    if (state->window == nullptr)
        throw std::runtime_error ("cannot open a window");

    setSize (size);
    ShowWindow (state->window, SW_SHOW);
}

NativeWindow::~NativeWindow()
{
    DestroyWindow (state->window);
}

void* NativeWindow::getHandle() const
{
    return state->window;
}

Size NativeWindow::getSize() const
{
    RECT inside {};
    GetClientRect (state->window, &inside);
    return { inside.right, inside.bottom };
}

void NativeWindow::setSize (Size size)
{
    RECT frame { 0, 0, size.width, size.height };
    // Grows the rectangle outwards from the inside, so left and top go negative: with a 3-pixel
    // border, a width of 800 runs from -3 to 803 and gives 806.
    AdjustWindowRect (&frame, windowStyle, FALSE);
    SetWindowPos (state->window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                  SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Point NativeWindow::getPositionOnScreen() const
{
    POINT origin {};
    ClientToScreen (state->window, &origin);
    return { origin.x, origin.y };
}

std::uint32_t NativeWindow::getPixel (Point point) const
{
    const auto origin = getPositionOnScreen();
    const auto screen = GetDC (nullptr);
    const auto colour = GetPixel (screen, origin.x + point.x, origin.y + point.y);
    ReleaseDC (nullptr, screen);
    // Windows keeps red in the lowest byte, so 0x332211 is turned round to 0x112233.
    return GetRValue (colour) << 16 | GetGValue (colour) << 8 | GetBValue (colour);
}

bool NativeWindow::handleEvents()
{
    // Bounded, because on a slow machine timers keep the queue from ever running empty.
    MSG message;

    // PeekMessageW sees only the calling thread's messages, so this must run on the thread that
    // created the window.
    for (int i = 0; i < 100 && PeekMessageW (&message, nullptr, 0, 0, PM_REMOVE); ++i)
    {
        TranslateMessage (&message);
        DispatchMessageW (&message);
    }

    return IsWindowVisible (state->window) != FALSE;
}

} // namespace QLA
