#pragma once

namespace platform
{
// True when `nativeWindow` (a top-level or embedded window of this program) can ask the display for
// the keys without taking them from another window: the display's keyboard focus is on nothing or,
// on Linux, on the desktop's root or following the pointer (no window manager has given it to
// anyone) while the pointer rests on no window or on `nativeWindow`: in those two modes the keys
// go to the window under the pointer. False while any other window has them.
bool isKeyboardFocusFreeFor (void* nativeWindow);

// True when no window has the display's keyboard focus: it is on nothing or, on Linux, on the
// desktop's root or following the pointer, as a window that had it leaves it on closing when no
// window manager hands it on. The keys then go to whatever window is under the pointer.
bool isKeyboardFocusOnNoWindow();
} // namespace platform
