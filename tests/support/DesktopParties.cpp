/*
 * Drives an X display through Xlib for desktop tests. One shared connection serves focus queries
 * and focus changes. Each OtherApplication opens a connection of its own, so the keys sent to its
 * window land in its own event queue. WindowManager starts openbox from a temporary config and
 * waits until it names a supporting window on the root and maps a probe. activate decides between
 * asking the manager and setting the focus directly by whether that supporting window exists.
 */
#include "support/DesktopParties.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace xdisplay
{
namespace
{
Display* sharedDisplay()
{
    // Opened once on first use and never closed; without DISPLAY it stays null, and every caller
    // below returns early on null.
    static Display* const connection = std::getenv ("DISPLAY") != nullptr ? XOpenDisplay (nullptr) : nullptr;
    return connection;
}

// The window manager's own window named on the root, when it exists: the manager is running.
bool managerWindowExists (Display* d)
{
    const auto check = XInternAtom (d, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    Window managerWindow = 0;

    // Asks for a single 32-bit item; Xlib returns format-32 data as an array of long, hence the
    // read through unsigned long.
    if (XGetWindowProperty (d, DefaultRootWindow (d), check, 0, 1, False, XA_WINDOW, &type, &format, &count, &remaining, &data) == Success
        && data != nullptr && type == XA_WINDOW && count == 1)
        managerWindow = (Window) *reinterpret_cast<unsigned long*> (data);

    if (data != nullptr)
        XFree (data);

    // A property left behind can still name a window, so the named window must also still answer
    // XGetWindowAttributes.
    XWindowAttributes attributes {};
    return managerWindow != 0 && XGetWindowAttributes (d, managerWindow, &attributes) != 0;
}

// New windows don't take the focus on their own (focusNew is off), and there is a single desktop.
constexpr const char* openboxConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus>
    <focusNew>no</focusNew>
    <followMouse>no</followMouse>
  </focus>
  <desktops><number>1</number></desktops>
</openbox_config>
)";
} // namespace

WindowManager::WindowManager()
{
    auto* d = sharedDisplay();
    if (d == nullptr)
        return;

    configFile = juce::File::createTempFile (".xml");
    configFile.replaceWithText (openboxConfig);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);
    posix_spawn_file_actions_addopen (&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen (&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto path = configFile.getFullPathName();
    char* const argv[] = { const_cast<char*> ("openbox"), const_cast<char*> ("--sm-disable"),
                           const_cast<char*> ("--config-file"), const_cast<char*> (path.toRawUTF8()), nullptr };
    if (posix_spawnp (&pid, "openbox", &actions, nullptr, argv, environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy (&actions);

    // Returns early, leaving the object idle, when there is no display or the spawn failed; the
    // wait also ends early if the child has already exited.
    if (pid <= 0 || ! pumpUntil ([&] { return isRunning() || waitpid (pid, nullptr, WNOHANG) == pid; }, 20.0))
        return;

    // It names itself before it has finished starting: it is ready once a window mapped now shows.
    keepWindowManagerAwake (true);
    auto probe = XCreateSimpleWindow (d, DefaultRootWindow (d), 0, 0, 10, 10, 0, 0, 0);
    XMapWindow (d, probe);
    // XSync sends the map request to the server before polling starts.
    XSync (d, False);
    pumpUntil ([&]
    {
        XWindowAttributes attributes {};
        return XGetWindowAttributes (d, probe, &attributes) != 0 && attributes.map_state == IsViewable;
    }, 20.0);
    XDestroyWindow (d, probe);
    XSync (d, False);
}

WindowManager::~WindowManager()
{
    keepWindowManagerAwake (false);
    if (pid > 0)
    {
        kill (pid, SIGTERM);
        waitpid (pid, nullptr, 0);
        // The windows it framed are back on the root once it has gone.
        if (auto* d = sharedDisplay())
            XSync (d, False);
        // The condition is never true, so this only keeps pumping until the 0.1 limit runs out.
        pumpUntil ([] { return false; }, 0.1);
    }
    configFile.deleteFile();
}

bool WindowManager::isRunning() const
{
    auto* d = sharedDisplay();
    // A pid alone isn't enough: the manager counts as running only while its supporting window is
    // still on the display.
    return pid > 0 && d != nullptr && managerWindowExists (d);
}

OtherApplication::OtherApplication (const juce::String& title, juce::Rectangle<int> bounds)
{
    // This is a separate connection from sharedDisplay, so the events selected below are read only
    // by readEvents.
    auto* d = XOpenDisplay (nullptr);
    connection = d;
    if (d == nullptr)
        return;

    window = XCreateSimpleWindow (d, DefaultRootWindow (d), bounds.getX(), bounds.getY(), (unsigned int) bounds.getWidth(),
                                  (unsigned int) bounds.getHeight(), 0, BlackPixel (d, DefaultScreen (d)),
                                  WhitePixel (d, DefaultScreen (d)));
    XStoreName (d, window, title.toRawUTF8());
    XSelectInput (d, window, KeyPressMask | FocusChangeMask | StructureNotifyMask);

    // Placed where asked, and it takes the keys when given them, as any application's window does.
    XSizeHints size {};
    // USPosition and USSize mark the geometry as chosen by the user, which a window manager keeps
    // instead of placing the window itself.
    size.flags = USPosition | USSize;
    size.x = bounds.getX();
    size.y = bounds.getY();
    size.width = bounds.getWidth();
    size.height = bounds.getHeight();
    XSetWMNormalHints (d, window, &size);
    XWMHints hints {};
    hints.flags = InputHint;
    hints.input = True;
    XSetWMHints (d, window, &hints);

    XMapWindow (d, window);
    XSync (d, False);
    pumpUntil ([&]
    {
        XWindowAttributes attributes {};
        return XGetWindowAttributes (d, window, &attributes) != 0 && attributes.map_state == IsViewable;
    });
}

OtherApplication::~OtherApplication()
{
    if (auto* d = static_cast<Display*> (connection))
    {
        if (window != 0)
            XDestroyWindow (d, window);
        XCloseDisplay (d);
    }
}

void OtherApplication::readEvents()
{
    auto* d = static_cast<Display*> (connection);
    if (d == nullptr)
        return;

    // XPending only counts events already queued, so this never blocks; keys that arrive later are
    // counted on a later call, which is why getKeysTyped reads first.
    while (XPending (d) > 0)
    {
        XEvent event {};
        XNextEvent (d, &event);
        if (event.type == KeyPress)
            ++keysTyped;
    }
}

int OtherApplication::getKeysTyped()
{
    readEvents();
    return keysTyped;
}

bool OtherApplication::hasKeyboardFocus() const
{
    return isFocusIn (window);
}

bool OtherApplication::activate()
{
    auto* d = sharedDisplay();
    if (d == nullptr || window == 0)
        return false;

    // When a manager has named itself, the focus goes through its activation request; otherwise
    // the focus is set directly, reverting to the parent.
    if (managerWindowExists (d))
    {
        activateWindow (window);
    }
    else
    {
        XSetInputFocus (d, window, RevertToParent, CurrentTime);
        XSync (d, False);
    }

    // Events are drained while polling; the result is false if the focus has not arrived when
    // pumpUntil's limit runs out.
    return pumpUntil ([&] { readEvents(); return hasKeyboardFocus(); });
}

void activateWindow (WindowId window)
{
    auto* d = sharedDisplay();
    if (d == nullptr || window == 0)
        return;

    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom (d, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2; // asked for by the user (a pager or taskbar), which every manager honours
    event.xclient.data.l[1] = CurrentTime;
    // Sent to the root with the substructure masks, where a window manager receives client
    // messages about the windows it manages.
    XSendEvent (d, DefaultRootWindow (d), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync (d, False);
}

void setFocusOnNoWindow (bool followingPointer)
{
    auto* d = sharedDisplay();
    if (d == nullptr)
        return;

    XSetInputFocus (d, followingPointer ? PointerRoot : DefaultRootWindow (d), RevertToPointerRoot, CurrentTime);
    XSync (d, False);
}

WindowId getFocusedWindow()
{
    auto* d = sharedDisplay();
    if (d == nullptr)
        return 0;

    Window focused = 0;
    int revertTo = 0;
    XGetInputFocus (d, &focused, &revertTo);
    return focused;
}

bool isFocusIn (WindowId window)
{
    auto* d = sharedDisplay();
    auto focused = (Window) getFocusedWindow();
    // None and PointerRoot aren't windows, so they can't lie inside `window`.
    if (d == nullptr || window == 0 || focused == None || focused == PointerRoot)
        return false;

    // Up from the focused window to the root.
    for (;;)
    {
        if (focused == window)
            return true;

        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree (d, focused, &root, &parent, &children, &count) == 0)
            return false;
        if (children != nullptr)
            XFree (children);
        // Reaching a child of the root without a match means the focus is in another top-level
        // window. A failed query also ends the walk with false.
        if (parent == 0 || parent == root)
            return false;
        focused = parent;
    }
}
} // namespace xdisplay

namespace xdisplay
{
bool isFocusOnWindowOfSameProgram (WindowId window)
{
    auto* d = sharedDisplay();
    const auto focused = getFocusedWindow();
    if (d == nullptr || window == 0 || focused == None || focused == PointerRoot)
        return false;

    // The display hands each connection its own range of ids: a base, and the bits below it that
    // the connection counts with (Xlib keeps that mask in the field after the base).
    const auto mask = (WindowId) reinterpret_cast<_XPrivDisplay> (d)->private4;
    // Example: with a mask of 0x1fffff, the ids 0x2a00005 and 0x2a00123 share the base 0x2a00000
    // and match, while 0x2c00005 doesn't.
    return (focused & ~mask) == (window & ~mask);
}
} // namespace xdisplay
