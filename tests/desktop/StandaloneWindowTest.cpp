#include "editor/ZentrikAudioProcessorEditor.h"
#include "processor/ZentrikAudioProcessor.h"
#include "support/DesktopParties.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

// The real Standalone app on the display: a window manager that resizes its window (dragging an
// edge, tiling it) must not change the window for good, nor the editor's layout inside it.
namespace
{
constexpr int editorWidth = 1436;
constexpr int editorHeight = 802;

// The app, started for one test and ended with it.
class RunningApp
{
public:
    explicit RunningApp (const char* path)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init (&actions);
        // The app talks about its audio devices; the test has no use for it.
        posix_spawn_file_actions_addopen (&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen (&actions, 2, "/dev/null", O_WRONLY, 0);
        char* const argv[] = { const_cast<char*> (path), nullptr };
        if (posix_spawn (&pid, path, &actions, nullptr, argv, environ) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy (&actions);
    }

    ~RunningApp()
    {
        if (pid > 0)
        {
            kill (pid, SIGTERM);
            waitpid (pid, nullptr, 0);
        }
    }

    pid_t pid = -1;
};

// The window holds the editor at its bottom, inside a one-pixel border, under its title bar.
juce::Image editorPart (const juce::Image& window)
{
    return window.getClippedImage ({ (window.getWidth() - editorWidth) / 2, window.getHeight() - 1 - editorHeight,
                                     editorWidth, editorHeight });
}

bool samePixels (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds() || a.isNull())
        return false;

    const juce::Image::BitmapData da (a, juce::Image::BitmapData::readOnly), db (b, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (da.getPixelColour (x, y) != db.getPixelColour (x, y))
                return false;
    return true;
}

// Waits until the editor is painted and settled: its top strip is in place and nothing has
// changed for a second (its first timer ticks repaint parts of it after the first picture).
bool waitUntilDrawn (xdisplay::WindowId window, juce::Image& reference)
{
    auto lastChange = juce::Time::getMillisecondCounterHiRes();
    return xdisplay::pumpUntil ([&]
    {
        const auto next = editorPart (xdisplay::grabWindow (window));
        const auto now = juce::Time::getMillisecondCounterHiRes();
        if (! samePixels (next, reference))
        {
            reference = next;
            lastChange = now;
        }
        return now - lastChange > 1000.0 && reference.getPixelAt (700, 1) == juce::Colour (0xff9a9ea5);
    }, 30.0);
}

// Where the app's editor draws `key` of its strip (the lower half of a white key) while the strip
// starts at `lowestKey`, in the editor's own coordinates.
juce::Point<int> keyPointInEditor (int key, int lowestKey = 48)
{
    ZentrikAudioProcessor processor;
    ZentrikAudioProcessorEditor layout (processor);
    layout.setKeyboardBaseNote (lowestKey);
    const auto keyboard = layout.keyboard.getBounds();
    const auto rectangle = layout.keyboard.getRectangleForKey (key).toNearestInt();
    return { keyboard.getX() + rectangle.getCentreX(), keyboard.getBottom() - 10 };
}

// The lowest key of the strip as the app opens (C3).
juce::Point<int> lowestKeyPoint()
{
    return keyPointInEditor (48);
}

// Where the app's editor shows the strip's OCT - button.
juce::Point<int> octaveDownPointInEditor()
{
    ZentrikAudioProcessor processor;
    ZentrikAudioProcessorEditor layout (processor);
    return layout.keyboardOctaveDownButton.getBounds().getCentre();
}

// Clicks the screen at `where`, as the hand on the mouse does.
void clickAt (juce::Point<int> where)
{
    xdisplay::movePointer (where);
    xdisplay::pumpUntil ([] { return false; }, 0.05);
    xdisplay::clickPointer();
}

// A window the app shows besides `known` ones (a menu, a dialog), or 0.
xdisplay::WindowId newWindowOf (pid_t pid, const std::vector<xdisplay::WindowId>& known)
{
    for (auto window : xdisplay::findShownWindowsOfProcess (pid))
        if (std::find (known.begin(), known.end(), window) == known.end())
            return window;
    return 0;
}

void writeReviewPicture (const juce::Image& image, const juce::String& name)
{
    const juce::File folder (CORVANE_REVIEW_PICTURE_DIR);
    folder.createDirectory();
    const auto file = folder.getChildFile (name + ".png");
    file.deleteFile();
    juce::FileOutputStream stream (file);
    if (stream.openedOk())
        juce::PNGImageFormat().writeImageToStream (image, stream);
}

// The app started and drawn, with its lowest key watched on screen: a white key is drawn near
// white; held down, it takes the strip's orange.
struct DrawnApp
{
    DrawnApp() : keyPoint (lowestKeyPoint()), app (CORVANE_STANDALONE_APP) {}

    // Whether the app showed its window and drew the editor in it.
    ::testing::AssertionResult open()
    {
        if (app.pid <= 0)
            return ::testing::AssertionFailure() << "the app did not start";
        if (! xdisplay::pumpUntil ([&] { return (window = xdisplay::findShownWindowOfProcess (app.pid)) != 0; }, 60.0))
            return ::testing::AssertionFailure() << "the app shows no window";
        juce::Image reference;
        if (! waitUntilDrawn (window, reference))
            return ::testing::AssertionFailure() << "the editor is not drawn";
        return ::testing::AssertionSuccess();
    }

    bool keyIsDown() const { return areDrawnDown ({ keyPoint }).front(); }

    // Whether the white keys drawn at `points` of the editor are held down, from one look.
    std::vector<bool> areDrawnDown (const std::vector<juce::Point<int>>& points) const
    {
        const auto editor = editorPart (xdisplay::grabWindow (window));
        std::vector<bool> down;
        for (auto point : points)
            down.push_back (editor.getPixelAt (point.x, point.y).getBlue() < 0x90);
        return down;
    }

    // Where a point of the editor is on the screen.
    juce::Point<int> onScreen (juce::Point<int> inEditor) const
    {
        const auto bounds = xdisplay::getWindowBounds (window);
        return bounds.getPosition() + juce::Point<int> ((bounds.getWidth() - editorWidth) / 2, bounds.getHeight() - 1 - editorHeight)
               + inEditor;
    }

    // "a" pressed holds the key down and let go lets it up.
    bool aPlays() const
    {
        xdisplay::typeKey ("a", true);
        const auto down = xdisplay::pumpUntil ([this] { return keyIsDown(); }, 3.0);
        xdisplay::typeKey ("a", false);
        return xdisplay::pumpUntil ([this] { return ! keyIsDown(); }) && down;
    }

    juce::Point<int> keyPoint;
    RunningApp app;
    xdisplay::WindowId window = 0;
};
} // namespace

TEST (StandaloneWindowTest, AResizedWindowReturnsToItsSizeWithTheEditorAsItWas)
{
    if (! xdisplay::isAvailable())
        GTEST_SKIP() << "needs a display";

    RunningApp app (CORVANE_STANDALONE_APP);
    ASSERT_GT (app.pid, 0);

    xdisplay::WindowId window = 0;
    ASSERT_TRUE (xdisplay::pumpUntil ([&] { return (window = xdisplay::findShownWindowOfProcess (app.pid)) != 0; }, 60.0))
        << "the app shows its window";

    const auto own = xdisplay::getWindowBounds (window);
    ASSERT_GE (own.getWidth(), editorWidth);
    ASSERT_GE (own.getHeight(), editorHeight);

    juce::Image reference;
    ASSERT_TRUE (waitUntilDrawn (window, reference)) << "the editor is drawn";
    writeReviewPicture (xdisplay::grabWindow (window), "standalone-own-size");

    for (const auto& size : { juce::Point<int> (1000, 700), juce::Point<int> (1600, 900), juce::Point<int> (1436, 500) })
    {
        const auto name = juce::String (size.x) + "x" + juce::String (size.y);
        xdisplay::resizeWindow (window, size.x, size.y);

        const auto back = xdisplay::pumpUntil ([&] { return xdisplay::getWindowBounds (window).getWidth() == own.getWidth()
                                                            && xdisplay::getWindowBounds (window).getHeight() == own.getHeight(); });
        EXPECT_TRUE (back) << "after " << name << " the window is " << xdisplay::getWindowBounds (window).toString();
        const auto same = back && xdisplay::pumpUntil ([&] { return samePixels (editorPart (xdisplay::grabWindow (window)), reference); });
        EXPECT_TRUE (same) << "after " << name << " the editor shows its own layout";
        writeReviewPicture (xdisplay::grabWindow (window), "standalone-after-resize-to-" + name);

        if (! back)
        {
            xdisplay::resizeWindow (window, own.getWidth(), own.getHeight());
            xdisplay::pumpUntil ([] { return false; }, 1.0);
        }
    }
}

TEST (StandaloneWindowTest, TheComputerKeysPlayAsSoonAsTheWindowOpens)
{
    if (! xdisplay::isAvailable())
        GTEST_SKIP() << "needs a display";

    DrawnApp drawn;
    ASSERT_TRUE (drawn.open());
    const auto window = drawn.window;
    auto keyIsDown = [&] { return drawn.keyIsDown(); };
    ASSERT_FALSE (keyIsDown()) << "the key is drawn at " << drawn.keyPoint.toString();

    // No click anywhere first: the typing goes where the display's keyboard focus is.
    xdisplay::typeKey ("a", true);
    EXPECT_TRUE (xdisplay::pumpUntil (keyIsDown)) << "\"a\" holds down the lowest C";
    writeReviewPicture (xdisplay::grabWindow (window), "standalone-key-a-held");
    xdisplay::typeKey ("a", false);
    EXPECT_TRUE (xdisplay::pumpUntil ([&] { return ! keyIsDown(); })) << "letting \"a\" go lets the key up";

    // A click on the window's title bar (the window itself, not the editor) keeps them too.
    const auto bounds = xdisplay::getWindowBounds (window);
    xdisplay::movePointer ({ bounds.getCentreX(), bounds.getY() + 12 });
    xdisplay::pumpUntil ([] { return false; }, 0.05);
    xdisplay::clickPointer();
    xdisplay::pumpUntil ([] { return false; }, 0.2);
    xdisplay::typeKey ("a", true);
    EXPECT_TRUE (xdisplay::pumpUntil (keyIsDown)) << "after a click on the title bar, \"a\" holds down the lowest C";
    xdisplay::typeKey ("a", false);
    EXPECT_TRUE (xdisplay::pumpUntil ([&] { return ! keyIsDown(); }));
}

TEST (StandaloneWindowTest, TheComputerKeysPlayAgainAfterTheAudioSettingsAreLeftWithEscape)
{
    if (! xdisplay::isAvailable())
        GTEST_SKIP() << "needs a display";

    DrawnApp drawn;
    ASSERT_TRUE (drawn.open());
    const auto& app = drawn.app;
    const auto window = drawn.window;
    auto aPlays = [&] { return drawn.aPlays(); };
    ASSERT_TRUE (aPlays()) << "\"a\" plays once the window is open";

    // Options (at the left of the title bar) > "Audio/MIDI Settings...", its first item.
    const auto bounds = xdisplay::getWindowBounds (window);
    clickAt ({ bounds.getX() + 30, bounds.getY() + 12 });
    xdisplay::WindowId menu = 0;
    ASSERT_TRUE (xdisplay::pumpUntil ([&] { return (menu = newWindowOf (app.pid, { window })) != 0; })) << "Options opens its menu";
    // A menu takes no click in its first quarter of a second.
    xdisplay::pumpUntil ([] { return false; }, 0.3);
    const auto menuBounds = xdisplay::getWindowBounds (menu);
    clickAt ({ menuBounds.getX() + menuBounds.getWidth() / 2, menuBounds.getY() + 12 });

    xdisplay::WindowId dialog = 0;
    ASSERT_TRUE (xdisplay::pumpUntil ([&]
    {
        dialog = newWindowOf (app.pid, { window, menu });
        return dialog != 0 && xdisplay::getWindowBounds (dialog).getWidth() > 300;
    })) << "the Audio/MIDI Settings dialog opens";
    xdisplay::pumpUntil ([] { return false; }, 0.3);
    writeReviewPicture (xdisplay::grabWindow (dialog), "standalone-audio-settings");

    xdisplay::sendKey (dialog, "Escape", true);
    xdisplay::sendKey (dialog, "Escape", false);
    ASSERT_TRUE (xdisplay::pumpUntil ([&] { return newWindowOf (app.pid, { window }) == 0; })) << "Escape closes the dialog";

    EXPECT_TRUE (aPlays()) << "\"a\" plays again after the dialog, without a click";
}

TEST (StandaloneWindowTest, AnotherApplicationKeepsTheKeysItTakesFromTheApp)
{
    if (! xdisplay::isAvailable())
        GTEST_SKIP() << "needs a display";

    xdisplay::WindowManager manager;
    ASSERT_TRUE (manager.isRunning()) << "the window manager (openbox, which tools/install-deps.sh installs) runs";
    xdisplay::OtherApplication other ("an editor of text");

    // The app's window comes to the front as it opens (the framework's windows ask for it) and plays.
    DrawnApp drawn;
    ASSERT_TRUE (drawn.open());
    const auto window = drawn.window;
    auto keyIsDown = [&] { return drawn.keyIsDown(); };
    auto aPlays = [&] { return drawn.aPlays(); };
    ASSERT_TRUE (aPlays()) << "\"a\" plays in the app";

    // The user turns to another application: every "a" goes there, and the app never pulls the
    // keys back.
    ASSERT_TRUE (other.activate());
    const auto end = juce::Time::getMillisecondCounterHiRes() + 1500.0;
    bool lit = false;
    while (juce::Time::getMillisecondCounterHiRes() < end)
    {
        const auto before = other.getKeysTyped();
        xdisplay::typeKey ("a", true);
        const auto arrived = xdisplay::pumpUntil ([&] { lit = lit || keyIsDown(); return other.getKeysTyped() > before; }, 1.0);
        xdisplay::typeKey ("a", false);
        ASSERT_TRUE (arrived) << "\"a\" went elsewhere than the other application" << (lit ? ", and the app played it" : "");
    }
    EXPECT_FALSE (lit) << "the app played \"a\"";

    // Back in the app (its taskbar entry, a click on it), the keys play again.
    xdisplay::activateWindow (window);
    ASSERT_TRUE (xdisplay::pumpUntil ([&] { return xdisplay::isFocusIn (window); })) << "the app's window has the keys";
    EXPECT_TRUE (aPlays()) << "\"a\" plays in the app again";
}

TEST (StandaloneWindowTest, AHeldKeyKeepsItsNoteUnderKeyRepeat)
{
    if (! xdisplay::isAvailable())
        GTEST_SKIP() << "needs a display";
    ASSERT_TRUE (xdisplay::useDesktopKeyRepeat()) << "key repeat is on at the display's default rate";

    DrawnApp drawn;
    ASSERT_TRUE (drawn.open());
    ASSERT_TRUE (drawn.aPlays()) << "\"a\" plays once the window is open";

    // "a" holds the lowest C (C3); OCT - then moves the strip down under it, so C3 is drawn an
    // octave above the strip's new lowest key, C2. A repeat taken as a new press would end C3 and
    // strike C2, the note "a" now stands for.
    const auto c3AfterOctaveDown = keyPointInEditor (48, 36);
    const auto pressed = juce::Time::getMillisecondCounterHiRes();
    xdisplay::typeKey ("a", true);
    ASSERT_TRUE (xdisplay::pumpUntil ([&] { return drawn.keyIsDown(); }, 3.0)) << "\"a\" holds down C3";
    clickAt (drawn.onScreen (octaveDownPointInEditor()));
    const std::vector<juce::Point<int>> c2AndC3 { drawn.keyPoint, c3AfterOctaveDown };
    ASSERT_TRUE (xdisplay::pumpUntil ([&] { return drawn.areDrawnDown (c2AndC3) == std::vector<bool> { false, true }; }, 3.0))
        << "after OCT - the strip starts at C2 and shows C3 still held";

    // Held 2 s: it repeats after 660 ms, 25 times a second.
    bool struckAgain = false;
    bool keptItsNote = true;
    xdisplay::pumpUntil ([&]
    {
        const auto down = drawn.areDrawnDown (c2AndC3);
        struckAgain = struckAgain || down[0];
        keptItsNote = keptItsNote && down[1];
        return juce::Time::getMillisecondCounterHiRes() > pressed + 2000.0;
    }, 5.0);
    writeReviewPicture (xdisplay::grabWindow (drawn.window), "standalone-key-held-across-oct-minus");
    xdisplay::typeKey ("a", false);
    EXPECT_FALSE (struckAgain) << "the held key struck C2, the note \"a\" plays after OCT -";
    EXPECT_TRUE (keptItsNote) << "C3 ended while \"a\" was held";
    EXPECT_TRUE (xdisplay::pumpUntil ([&] { return drawn.areDrawnDown (c2AndC3) == std::vector<bool> { false, false }; }))
        << "letting \"a\" go lets C3 up";
}
