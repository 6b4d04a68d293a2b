// Included by the patched juce_gui_basics.cpp, in place of the Direct2D, DXGI and UI Automation code.

namespace juce
{

struct D2DUtilities
{
    static RECT toRECT (const Rectangle<int>& r) { return { r.getX(), r.getY(), r.getRight(), r.getBottom() }; }
    static Rectangle<int> toRectangle (const RECT& r) { return { r.left, r.top, r.right - r.left, r.bottom - r.top }; }
    static Point<int> toPoint (POINT p) { return { p.x, p.y }; }
    static POINT toPOINT (Point<int> p) { return { p.x, p.y }; }
};

/** Leaves a screen reader's questions to Windows' default answers. */
struct WindowsAccessibility
{
    static long getUiaRootObjectId() { return -25; }
    static bool handleWmGetObject (AccessibilityHandler*, WPARAM, LPARAM, LRESULT*) { return false; }
    static void revokeUIAMapEntriesForWindow (HWND) {}
};

/** JUCE flushes its repaints on the display's vertical blank. Without DXGI, a timer has to do. */
class VBlankDispatcher final : public DeletedAtShutdown, private Timer
{
public:
    using Listener = ComponentPeer::VBlankListener;

    ~VBlankDispatcher() override
    {
        stopTimer();
        clearSingletonInstance();
    }

    void updateDisplay (Listener& listener, HMONITOR)
    {
        listeners.add (&listener);

        if (! isTimerRunning())
            startTimerHz (60);
    }

    void removeListener (Listener& listener)
    {
        listeners.remove (&listener);

        if (listeners.isEmpty())
            stopTimer();
    }

    void reconfigureDisplays() {}

    JUCE_DECLARE_SINGLETON_SINGLETHREADED_INLINE (VBlankDispatcher, false)

private:
    void timerCallback() override { listeners.call (&Listener::onVBlank, Time::getMillisecondCounterHiRes() / 1000.0); }

    ListenerList<Listener> listeners;
};

} // namespace juce
