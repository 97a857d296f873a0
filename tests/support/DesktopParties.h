#pragma once

// The other parties a window meets on a desktop: a window manager, and other applications'
// windows that hold the keyboard focus and take the keys typed into them.
#include "support/XDisplay.h"

#include <sys/types.h>

namespace xdisplay
{
// A window manager (openbox) on the display while the object lives. It opens new windows without
// giving them the keys, as a desktop with focus-stealing prevention does and as a host does that
// shows a plug-in's window behind the one in use; a window gets them when it is activated.
class WindowManager
{
public:
    WindowManager();
    ~WindowManager();

    bool isRunning() const;

private:
    pid_t pid = -1;
    juce::File configFile;
};

// Another application: a plain top-level window on a display connection of its own, that counts
// the keys typed into it.
class OtherApplication
{
public:
    explicit OtherApplication (const juce::String& title, juce::Rectangle<int> bounds = { 40, 40, 320, 200 });
    ~OtherApplication();

    WindowId getWindow() const noexcept { return window; }

    // Takes the keyboard focus as a click on the window does: through the window manager when there
    // is one, else by asking the display itself. Returns once the window has the focus.
    bool activate();

    // The display's keyboard focus is on this window.
    bool hasKeyboardFocus() const;

    // Key presses that have reached the window so far.
    int getKeysTyped();

private:
    void readEvents();

    void* connection = nullptr;
    WindowId window = 0;
    int keysTyped = 0;
};

// Activates a window through the window manager, as a click on it or a taskbar does.
void activateWindow (WindowId);

// Puts the display's keyboard focus on no window, as without a window manager: on the root (where it
// falls when the window that had it closes) or following the pointer (as the display starts). Either
// way the keys go to the window under the pointer.
void setFocusOnNoWindow (bool followingPointer);

// The window that has the display's keyboard focus (0 for none, 1 when it follows the pointer).
WindowId getFocusedWindow();

// Whether the display's focus is in `window` or one of the windows inside it.
bool isFocusIn (WindowId window);

// Whether the display's focus is on a window that the program which made `window` made (on its
// display connection), such as a window the host placed in its own to hold a plug-in's view.
bool isFocusOnWindowOfSameProgram (WindowId window);
} // namespace xdisplay
