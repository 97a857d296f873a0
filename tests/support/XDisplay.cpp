/*
 * Opens one Xlib connection of its own on first use and keeps it for the whole run; every call
 * here that touches the display checks that connection and returns empty or does nothing without
 * it. Windows are found by walking the root's children, and one level further into window-manager
 * frames, matching the `_NET_WM_PID` property. Input goes two ways: XTest calls, which the display
 * treats as device input sent to whatever has focus, and XSendEvent, which targets one window. The
 * waits pump the framework's queue and, while `keepWindowManagerAwake` is on, also touch a
 * root-window property each round.
 */
#include "support/XDisplay.h"

#include <juce_events/juce_events.h>

#include <algorithm>
#include <vector>

#include <X11/Xatom.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace juce
{
// The framework's own step of its message loop (what runDispatchLoop repeats).
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace xdisplay
{
namespace
{
// One connection for the whole run, next to the framework's own.
Display* display()
{
    // Evaluated once: an unset DISPLAY or a failed XOpenDisplay leaves the connection null for the
    // rest of the run, with no retry.
    static Display* const connection = std::getenv ("DISPLAY") != nullptr ? XOpenDisplay (nullptr) : nullptr;
    return connection;
}

bool belongsTo (Display* d, Window window, int pid)
{
    // With only_if_exists True, an atom no client has named yet comes back None: then no window
    // can carry it, and the lookup is skipped without creating the atom.
    const auto pidAtom = XInternAtom (d, "_NET_WM_PID", True);
    if (pidAtom == None)
        return false;

    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    bool matches = false;

    // Asks for one 32-bit item; Xlib hands format-32 data back as an array of longs, which is why
    // the value is read as `unsigned long` below.
    if (XGetWindowProperty (d, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &remaining, &data) == Success
        && data != nullptr)
    {
        matches = type == XA_CARDINAL && format == 32 && count == 1 && (int) *reinterpret_cast<unsigned long*> (data) == pid;
    }

    // Xlib may allocate `data` even when the type or format does not match, so it is freed
    // whenever it is non-null.
    if (data != nullptr)
        XFree (data);

    return matches;
}
} // namespace

bool isAvailable()
{
    return display() != nullptr;
}

std::vector<WindowId> findShownWindowsOfProcess (int pid)
{
    auto* d = display();
    if (d == nullptr)
        return {};

    // These outputs are shared by every level of the recursion; `children` is copied and reset
    // before any nested call overwrites it.
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<std::pair<long, WindowId>> found;

    // A window manager puts each top-level window inside a frame of its own.
    const std::function<void (Window, int)> search = [&] (Window under, int depth)
    {
        if (XQueryTree (d, under, &root, &parent, &children, &count) == 0)
            return;

        const std::vector<Window> windows (children, children + count);
        if (children != nullptr)
            XFree (children);
        children = nullptr;

        for (auto w : windows)
        {
            XWindowAttributes attributes {};
            if (XGetWindowAttributes (d, w, &attributes) == 0 || attributes.map_state != IsViewable)
                continue;

            // A window carrying the pid is not searched further; any other window is entered only
            // from the root level. The result holds top-level windows and clients inside one
            // frame.
            if (belongsTo (d, w, pid))
                found.push_back ({ (long) attributes.width * attributes.height, w });
            else if (depth == 0)
                search (w, 1);
        }
    };
    search (DefaultRootWindow (d), 0);

    // Largest area first; stable, so windows of equal size keep XQueryTree's bottom-to-top
    // stacking order.
    std::stable_sort (found.begin(), found.end(), [] (const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<WindowId> windows;
    for (const auto& w : found)
        windows.push_back (w.second);
    return windows;
}

WindowId findShownWindowOfProcess (int pid)
{
    const auto windows = findShownWindowsOfProcess (pid);
    return windows.empty() ? 0 : windows.front();
}

juce::Rectangle<int> getWindowBounds (WindowId window)
{
    auto* d = display();
    XWindowAttributes attributes {};
    if (d == nullptr || window == 0 || XGetWindowAttributes (d, window, &attributes) == 0)
        return {};

    Window child = 0;
    int x = 0, y = 0;
    // Gives the window's origin in screen coordinates, through any frame: a client at (10, 30) in
    // a frame at (100, 50) comes out at (110, 80).
    XTranslateCoordinates (d, window, DefaultRootWindow (d), 0, 0, &x, &y, &child);
    return { x, y, attributes.width, attributes.height };
}

void resizeWindow (WindowId window, int width, int height)
{
    if (auto* d = display(); d != nullptr && window != 0)
    {
        // Only a request: a window manager may change or refuse it. XSync waits until the server
        // has read it, not until the window has its new size.
        XResizeWindow (d, window, (unsigned int) width, (unsigned int) height);
        XSync (d, False);
    }
}

juce::Image grabWindow (WindowId window)
{
    auto* d = display();
    const auto bounds = getWindowBounds (window);
    if (d == nullptr || bounds.isEmpty())
        return {};

    // Read from the screen, so the picture is what a user sees, and stays what the window showed.
    auto* ximage = XGetImage (d, DefaultRootWindow (d), bounds.getX(), bounds.getY(), (unsigned int) bounds.getWidth(),
                              (unsigned int) bounds.getHeight(), AllPlanes, ZPixmap);
    // Fails when the rectangle is not wholly on the screen, such as for a window moved partly past
    // an edge.
    if (ximage == nullptr)
        return {};

    juce::Image image (juce::Image::RGB, bounds.getWidth(), bounds.getHeight(), false);
    // Each pixel's low 24 bits are taken as 0xRRGGBB, as on a 24-bit TrueColor screen, with alpha
    // forced opaque.
    for (int y = 0; y < bounds.getHeight(); ++y)
        for (int x = 0; x < bounds.getWidth(); ++x)
            image.setPixelAt (x, y, juce::Colour ((juce::uint32) (0xff000000u | (XGetPixel (ximage, x, y) & 0xffffffu))));

    XDestroyImage (ximage);
    return image;
}

void movePointer (juce::Point<int> screenPosition)
{
    if (auto* d = display())
    {
        // No source window and the root as destination make this an absolute move to screen
        // coordinates.
        XWarpPointer (d, None, DefaultRootWindow (d), 0, 0, 0, 0, screenPosition.x, screenPosition.y);
        XSync (d, False);
    }
}

void clickPointer()
{
    if (auto* d = display())
    {
        // Button 1 is the left button; CurrentTime sends the event at once.
        XTestFakeButtonEvent (d, 1, True, CurrentTime);
        XSync (d, False);
        // A button, a box or a menu reacts to the press before it sees the release, as with a hand.
        pumpUntil ([] { return false; }, 0.05);
        XTestFakeButtonEvent (d, 1, False, CurrentTime);
        XSync (d, False);
    }
}

void sendKey (WindowId window, const char* keyName, bool press)
{
    auto* d = display();
    if (d == nullptr || window == 0)
        return;

    XKeyEvent event {};
    event.type = press ? KeyPress : KeyRelease;
    event.display = d;
    event.window = window;
    event.root = DefaultRootWindow (d);
    event.subwindow = None;
    event.time = CurrentTime;
    event.x = event.y = event.x_root = event.y_root = 1;
    event.same_screen = True;
    // An unknown key name gives NoSymbol, and that maps to keycode 0.
    event.keycode = XKeysymToKeycode (d, XStringToKeysym (keyName));
    XSendEvent (d, window, True, press ? KeyPressMask : KeyReleaseMask, reinterpret_cast<XEvent*> (&event));
    XSync (d, False);
}

void typeKey (const char* keyName, bool press)
{
    if (auto* d = display())
    {
        XTestFakeKeyEvent (d, XKeysymToKeycode (d, XStringToKeysym (keyName)), press ? True : False, CurrentTime);
        XSync (d, False);
    }
}

bool useDesktopKeyRepeat()
{
    auto* d = display();
    if (d == nullptr)
        return false;

    // 40 ms between repeats is 25 repeats a second.
    constexpr unsigned int delayMs = 660, intervalMs = 40;
    XAutoRepeatOn (d);
    XkbSetAutoRepeatRate (d, XkbUseCoreKbd, delayMs, intervalMs);
    XSync (d, False);

    XKeyboardState state {};
    XGetKeyboardControl (d, &state);
    unsigned int delay = 0, interval = 0;
    XkbGetAutoRepeatRate (d, XkbUseCoreKbd, &delay, &interval);
    // Reads the setting back through both the core and the Xkb calls; true only when both report
    // it.
    return state.global_auto_repeat == AutoRepeatModeOn && delay == delayMs && interval == intervalMs;
}

namespace
{
// Set by `keepWindowManagerAwake`; read only by `wakeWindowManager`, which `pumpUntil` calls each
// round.
bool wakingWindowManager = false;

void wakeWindowManager()
{
    if (auto* d = display(); d != nullptr && wakingWindowManager)
    {
        // Interned once, with False, so the atom exists; the counter gives each write a new value.
        static const auto nudge = XInternAtom (d, "_CORVANE_TEST_NUDGE", False);
        static long count = 0;
        ++count;
        XChangeProperty (d, DefaultRootWindow (d), nudge, XA_CARDINAL, 32, PropModeReplace,
                         reinterpret_cast<unsigned char*> (&count), 1);
        // Flush rather than sync: the nudge need not wait for the server's reply.
        XFlush (d);
    }
}
} // namespace

void keepWindowManagerAwake (bool on)
{
    wakingWindowManager = on;
}

void runAsAnApplicationDoes (double seconds)
{
    const auto end = juce::Time::getMillisecondCounterHiRes() + seconds * 1000.0;
    // Dispatching with false blocks until a message arrives, so the loop can run past `end` until
    // the next message wakes it.
    while (juce::Time::getMillisecondCounterHiRes() < end)
        juce::dispatchNextMessageOnSystemQueue (false);
}

bool pumpUntil (const std::function<bool()>& done, double seconds)
{
    const auto end = juce::Time::getMillisecondCounterHiRes() + seconds * 1000.0;

    for (;;)
    {
        // Drains pending messages without blocking; the cap of 1000 keeps a queue that keeps
        // refilling from holding off the `done` and time checks.
        for (int i = 0; i < 1000 && juce::dispatchNextMessageOnSystemQueue (true); ++i)
        {
        }

        // `done` is checked before the time, so a condition that holds in the last round still
        // returns true.
        if (done())
            return true;
        if (juce::Time::getMillisecondCounterHiRes() > end)
            return false;

        wakeWindowManager();
        // Sleeps 5 ms between rounds.
        juce::Thread::sleep (5);
    }
}
} // namespace xdisplay
