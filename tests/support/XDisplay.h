#pragma once

// The X display the tests run on, used as a user and a window manager use it: find a program's
// window, resize it, read what the screen shows of it and press keys in it. Every call does
// nothing (or returns nothing) when there is no display.
#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace xdisplay
{
using WindowId = unsigned long;

bool isAvailable();

// The largest window that process `pid` shows on the screen (a top-level window), or 0.
WindowId findShownWindowOfProcess (int pid);

// Every window that process `pid` shows on the screen (its top-level windows: its main window, an
// open menu, a dialog), largest first.
std::vector<WindowId> findShownWindowsOfProcess (int pid);

// The window's place on the screen and its size; empty once it is gone.
juce::Rectangle<int> getWindowBounds (WindowId);

// Asks for a new size, as a window manager does when an edge is dragged or the window is tiled.
void resizeWindow (WindowId, int width, int height);

// What the screen shows of the window (its own pixels where nothing covers it).
juce::Image grabWindow (WindowId);

// Moves the mouse pointer to a point of the screen, as the hand on the mouse does.
void movePointer (juce::Point<int> screenPosition);

// Presses and lets go of the left mouse button where the pointer is, as the hand on the mouse
// does: the display itself sees the button go down and up (its pointer state says so too).
void clickPointer();

// Presses or releases a key (an X key name: "a", "Tab", "Return", "Escape") in the window, as the
// keyboard does in the window that has the focus.
void sendKey (WindowId, const char* keyName, bool press);

// Presses or releases a key on the keyboard itself: it goes to the window that has the display's
// keyboard focus, as a user's typing does.
void typeKey (const char* keyName, bool press);

// Turns the keyboard's key repeat on at a desktop's usual rate, the display's own default (a held
// key repeats after 660 ms, 25 times a second), and tells whether it is on at that rate.
bool useDesktopKeyRepeat();

// While on, every wait below also wakes the window manager (with a change of a property of the
// root window) so that it handles what it was sent. A manager that has read a request from the
// display along with another can leave it until its next event, such as a window's mapping.
void keepWindowManagerAwake (bool);

// Runs the framework's message loop for `seconds` as an application's runs: woken by each event
// the moment it arrives (the waits below look at intervals, so events that come close together are
// all there by the time they are read). Needs something to wake it at least every two seconds,
// such as an editor's timer.
void runAsAnApplicationDoes (double seconds);

// Waits, delivering the framework's messages, until `done` holds or `seconds` have passed;
// returns whether it holds.
bool pumpUntil (const std::function<bool()>& done, double seconds = 10.0);
} // namespace xdisplay
