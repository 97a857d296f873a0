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
#if JUCE_LINUX || JUCE_BSD
namespace
{
::Display* frameworkDisplay()
{
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
    return windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;
}

// The window with the display's keyboard focus: None, PointerRoot, the root or a window.
::Window focusedWindow (::Display* display)
{
    ::Window focused = 0;
    int revertTo = 0;
    juce::X11Symbols::getInstance()->xGetInputFocus (display, &focused, &revertTo);
    return focused;
}

bool isOnNoWindow (::Display* display, ::Window focused)
{
    // A window that had the keys and closed hands them to its parent: the root, for a top-level one.
    return focused == None || focused == PointerRoot || focused == juce::X11Symbols::getInstance()->xDefaultRootWindow (display);
}
} // namespace
#endif

bool isKeyboardFocusOnNoWindow()
{
#if JUCE_WINDOWS
    return GetForegroundWindow() == nullptr;
#elif JUCE_LINUX || JUCE_BSD
    auto* display = frameworkDisplay();
    if (display == nullptr)
        return false;

    juce::XWindowSystemUtilities::ScopedXLock lock;
    return isOnNoWindow (display, focusedWindow (display));
#else
    return false;
#endif
}

bool isKeyboardFocusFreeFor ([[maybe_unused]] void* nativeWindow)
{
#if JUCE_WINDOWS
    return GetForegroundWindow() == nullptr;
#elif JUCE_LINUX || JUCE_BSD
    auto* display = frameworkDisplay();
    if (display == nullptr)
        return false;

    auto* x = juce::X11Symbols::getInstance();
    juce::XWindowSystemUtilities::ScopedXLock lock;
    const auto focused = focusedWindow (display);
    if (focused == None)
        return true;
    if (! isOnNoWindow (display, focused))
        return false;

    const auto root = x->xDefaultRootWindow (display);

    // The keys go to the deepest window under the pointer.
    ::Window under = root;
    for (;;)
    {
        ::Window pointerRoot = 0, child = 0;
        int rootX = 0, rootY = 0, winX = 0, winY = 0;
        unsigned int mask = 0;
        if (! x->xQueryPointer (display, under, &pointerRoot, &child, &rootX, &rootY, &winX, &winY, &mask) || child == None)
            break;
        under = child;
    }

    // Up from there: this window (or one inside it) or the bare root.
    const auto own = (::Window) reinterpret_cast<juce::pointer_sized_uint> (nativeWindow);
    for (auto w = under; w != 0; )
    {
        if (w == own)
            return true;
        if (w == root)
            return under == root;

        ::Window treeRoot = 0, parent = 0;
        ::Window* children = nullptr;
        unsigned int count = 0;
        if (x->xQueryTree (display, w, &treeRoot, &parent, &children, &count) == 0)
            return false;
        if (children != nullptr)
            x->xFree (children);
        w = parent;
    }
    return false;
#else
    return false;
#endif
}
} // namespace platform
