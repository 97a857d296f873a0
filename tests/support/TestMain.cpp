#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <X11/Xlib.h>

#include <cstdlib>

namespace
{
// A bare virtual display (xvfb-run, no window manager) lacks atoms that every desktop has; the
// framework sets WM_PROTOCOLS on each new window without checking, and the display then ends the
// process with a BadAtom error. Naming them here makes them exist; the connection stays open for
// the whole run, because a display server forgets its atoms when its last client leaves.
void makeWindowManagerAtoms()
{
    if (std::getenv ("DISPLAY") == nullptr)
        return;

    static Display* const display = XOpenDisplay (nullptr);

    if (display != nullptr)
    {
        for (const char* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING", "WM_STATE",
                                  "WM_CHANGE_STATE" })
            XInternAtom (display, name, False);

        XSync (display, False);
    }
}
// Windows come and go quickly in tests, and the display may still answer a request about a window
// that is already gone. The framework ignores such errors once it runs, but not before it has opened
// its display, and Xlib's own handler ends the process: ignore them from the start, as the framework
// does.
int ignoreXError (Display*, XErrorEvent*)
{
    return 0;
}
} // namespace

int main (int argc, char** argv)
{
    XSetErrorHandler (ignoreXError);
    makeWindowManagerAtoms();

    // Processors, parameter trees and plug-in hosting expect the framework to be initialised on
    // this (the message) thread.
    juce::ScopedJuceInitialiser_GUI juce;
    ::testing::InitGoogleTest (&argc, argv);
    return RUN_ALL_TESTS();
}
