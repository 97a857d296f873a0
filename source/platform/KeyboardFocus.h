#pragma once

namespace platform
{
// True when `nativeWindow` (a top-level or embedded window of this program) can ask the display for
// the keys without taking them from another window: the display's keyboard focus is on nothing or,
// on Linux, on the desktop's root or following the pointer (no window manager has given it to
// anyone) while the pointer rests on no window or on `nativeWindow`: in those two modes the keys
// go to the window under the pointer. False while any other window has them.
bool isKeyboardFocusFreeFor (void* nativeWindow);
} // namespace platform
