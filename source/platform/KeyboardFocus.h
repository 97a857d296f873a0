#pragma once

namespace platform
{
// True when the display's keyboard focus is on no application's window: on nothing, on the
// desktop's root or, on Linux, following the pointer (no window manager has given it to anyone).
// A window that asks for the keys then takes them from nobody. False while any window has them.
bool isKeyboardFocusOnNoWindow();
} // namespace platform
