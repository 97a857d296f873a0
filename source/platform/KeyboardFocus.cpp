#include "platform/KeyboardFocus.h"

#include <juce_core/juce_core.h>

#if JUCE_WINDOWS
 #include <windows.h>
#elif JUCE_LINUX || JUCE_BSD
 // The framework's own display connection and the Xlib calls it has loaded.
 #define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#endif

#include <juce_gui_basics/juce_gui_basics.h>

namespace platform
{
bool isKeyboardFocusOnNoWindow()
{
#if JUCE_WINDOWS
    return GetForegroundWindow() == nullptr;
#elif JUCE_LINUX || JUCE_BSD
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    auto* display = windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;
    if (display == nullptr)
        return false;

    auto* x = juce::X11Symbols::getInstance();
    ::Window focused = 0;
    int revertTo = 0;
    {
        juce::XWindowSystemUtilities::ScopedXLock lock;
        x->xGetInputFocus (display, &focused, &revertTo);
    }
    // A window that had the keys and closed hands them to its parent: the root, for a top-level one.
    return focused == None || focused == PointerRoot || focused == x->xDefaultRootWindow (display);
#else
    return false;
#endif
}
} // namespace platform
