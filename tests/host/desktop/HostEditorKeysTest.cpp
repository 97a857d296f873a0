#include "host/PluginLoader.h"
#include "support/DesktopParties.h"

// The built VST3's editor opened by a host, on a display with a window manager and another
// application's window: the editor leaves the display's keys where they are until the user turns
// to it.
namespace
{
using xdisplay::WindowId;

WindowId windowOf (juce::Component& component)
{
    auto* peer = component.getPeer();
    return peer != nullptr ? (WindowId) reinterpret_cast<juce::pointer_sized_uint> (peer->getNativeHandle()) : 0;
}

class HostEditorKeysTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (! xdisplay::isAvailable())
            GTEST_SKIP() << "needs a display";

        manager = std::make_unique<xdisplay::WindowManager>();
        ASSERT_TRUE (manager->isRunning()) << "the window manager (openbox, which tools/install-deps.sh installs) runs";
        plugin = hosttest::loadPlugin (48000.0, blockSize);
        ASSERT_NE (plugin, nullptr);
        plugin->prepareToPlay (48000.0, blockSize);
    }

    void TearDown() override
    {
        if (plugin != nullptr)
            plugin->releaseResources();
        plugin.reset();
        manager.reset();
    }

    // Renders a few blocks without MIDI: sound means the editor's keyboard holds a note.
    bool sounds()
    {
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;
        float peak = 0.0f;
        for (int i = 0; i < 4; ++i)
        {
            buffer.clear();
            plugin->processBlock (buffer, midi);
            peak = juce::jmax (peak, buffer.getMagnitude (0, blockSize));
        }
        return peak > 1.0e-4f;
    }

    // The host's window for the plug-in: the host's editor component, which places the plug-in's
    // view in itself, on the desktop as a window of the host's.
    std::unique_ptr<juce::AudioProcessorEditor> openEditor()
    {
        std::unique_ptr<juce::AudioProcessorEditor> hostEditor (plugin->createEditor());
        if (hostEditor == nullptr)
            return {};
        hostEditor->setTopLeftPosition (200, 150);
        hostEditor->addToDesktop (juce::ComponentPeer::windowHasTitleBar);
        hostEditor->setVisible (true);
        const auto window = windowOf (*hostEditor);
        xdisplay::pumpUntil ([&] { return ! xdisplay::getWindowBounds (window).isEmpty(); });
        return hostEditor;
    }

    // A click on the plug-in's window (a panel, no control), which gives it the keys.
    static void clickOnAPanel (juce::Component& hostEditor)
    {
        xdisplay::pumpUntil ([] { return false; }, 0.3);
        xdisplay::movePointer (hostEditor.localPointToGlobal (juce::Point<int> (10, 400)));
        xdisplay::pumpUntil ([] { return false; }, 0.05);
        xdisplay::clickPointer();
    }

    // Plays the plug-in block by block as the time goes by, as a host's audio thread does.
    class AudioThread : public juce::Thread
    {
    public:
        explicit AudioThread (juce::AudioPluginInstance& instance) : juce::Thread ("audio"), plugin (instance) {}

        void run() override
        {
            juce::AudioBuffer<float> buffer (2, blockSize);
            juce::MidiBuffer midi;
            const auto start = juce::Time::getMillisecondCounterHiRes();
            for (double played = 0.0; ! threadShouldExit(); juce::Thread::sleep (2))
            {
                for (const auto now = juce::Time::getMillisecondCounterHiRes() - start; played < now;
                     played += blockSize * 1000.0 / 48000.0)
                {
                    buffer.clear();
                    plugin.processBlock (buffer, midi);
                    peaks.emplace_back (played, buffer.getMagnitude (0, blockSize));
                }
            }
        }

        std::vector<std::pair<double, float>> peaks; // by the time since the start, in ms

    private:
        juce::AudioPluginInstance& plugin;
    };

    static constexpr int blockSize = 512;
    std::unique_ptr<xdisplay::WindowManager> manager;
    std::unique_ptr<juce::AudioPluginInstance> plugin;
};
} // namespace

TEST_F (HostEditorKeysTest, TheEditorTakesNoKeysFromAnotherApplicationAsItOpens)
{
    xdisplay::OtherApplication other ("an editor of text");
    ASSERT_TRUE (other.activate());
    auto hostEditor = openEditor();
    ASSERT_NE (hostEditor, nullptr);

    const auto end = juce::Time::getMillisecondCounterHiRes() + 1500.0;
    while (juce::Time::getMillisecondCounterHiRes() < end)
    {
        const auto before = other.getKeysTyped();
        xdisplay::typeKey ("a", true);
        const auto arrived = xdisplay::pumpUntil ([&] { return other.getKeysTyped() > before; }, 1.0);
        const auto played = sounds();
        xdisplay::typeKey ("a", false);
        xdisplay::pumpUntil ([] { return false; }, 0.05);
        ASSERT_TRUE (arrived) << "\"a\" went elsewhere than the other application" << (played ? ", and the plug-in played it" : "");
        ASSERT_FALSE (played) << "the plug-in played \"a\"";
    }
    EXPECT_TRUE (other.hasKeyboardFocus());
}

TEST_F (HostEditorKeysTest, TheEditorTakesNoKeysFromTheHostsWindowAsItOpens)
{
    // The host's window is in use (space there starts its transport); the plug-in's view then
    // opens inside it.
    juce::DocumentWindow hostWindow ("a host", juce::Colours::darkgrey, 0);
    hostWindow.setUsingNativeTitleBar (true);
    hostWindow.setBounds (100, 100, 1500, 900);
    hostWindow.setVisible (true);
    const auto window = windowOf (hostWindow);
    xdisplay::activateWindow (window);
    ASSERT_TRUE (xdisplay::pumpUntil ([&] { return xdisplay::getFocusedWindow() == window; })) << "the host's window has the keys";
    // Keys go to the window under the pointer when it lies inside the focused one; the pointer
    // rests outside the host's window.
    xdisplay::movePointer ({ 5, 1195 });

    std::unique_ptr<juce::AudioProcessorEditor> hostEditor (plugin->createEditor());
    ASSERT_NE (hostEditor, nullptr);
    hostWindow.setContentNonOwned (hostEditor.get(), true);

    const auto end = juce::Time::getMillisecondCounterHiRes() + 1500.0;
    while (juce::Time::getMillisecondCounterHiRes() < end)
    {
        xdisplay::typeKey ("a", true);
        xdisplay::pumpUntil ([] { return false; }, 0.1);
        const auto played = sounds();
        xdisplay::typeKey ("a", false);
        xdisplay::pumpUntil ([] { return false; }, 0.05);
        // The host may hand the keys to the window it holds the plug-in's view in; they stay the host's.
        ASSERT_TRUE (xdisplay::isFocusOnWindowOfSameProgram (window))
            << "the host lost the keys" << (played ? ", and the plug-in played \"a\"" : "");
        ASSERT_FALSE (played) << "the plug-in played \"a\"";
    }

    hostWindow.clearContentComponent();
}

TEST_F (HostEditorKeysTest, TheEditorPlaysTheKeysOnceTheUserTurnsToIt)
{
    xdisplay::OtherApplication other ("an editor of text");
    ASSERT_TRUE (other.activate());
    auto hostEditor = openEditor();
    ASSERT_NE (hostEditor, nullptr);

    clickOnAPanel (*hostEditor);
    ASSERT_FALSE (sounds());

    xdisplay::typeKey ("a", true);
    EXPECT_TRUE (xdisplay::pumpUntil ([&] { return sounds(); }, 3.0)) << "\"a\" plays";
    xdisplay::typeKey ("a", false);
    EXPECT_TRUE (xdisplay::pumpUntil ([&] { return ! xdisplay::isFocusIn (other.getWindow()); })) << "the other application has lost the keys";
    hostEditor.reset();
}

TEST_F (HostEditorKeysTest, AHeldKeySoundsOnceUnderKeyRepeat)
{
    ASSERT_TRUE (xdisplay::useDesktopKeyRepeat()) << "key repeat is on at the display's default rate";

    // A struck sound: it dies within a few milliseconds of the strike and is silent after, however
    // long the key is held. Every layer's amplitude envelope decays to nothing.
    for (auto* parameter : plugin->getParameters())
    {
        const auto name = parameter->getName (100);
        if (name.endsWith ("Amp Sustain") || name.startsWith ("Amp Decay") || name.contains (" Amp Decay"))
            parameter->setValueNotifyingHost (0.0f);
    }

    auto hostEditor = openEditor();
    ASSERT_NE (hostEditor, nullptr);
    clickOnAPanel (*hostEditor);
    xdisplay::pumpUntil ([] { return false; }, 0.3);
    ASSERT_FALSE (sounds());

    // The host plays blocks on its audio thread as the time goes by while "a" is held for 1.5 s
    // and its message loop runs; each block's loudest sample, by the time since the press.
    AudioThread audio (*plugin);
    xdisplay::typeKey ("a", true);
    audio.startThread();
    xdisplay::runAsAnApplicationDoes (1.5);
    audio.stopThread (2000);
    xdisplay::typeKey ("a", false);
    const auto& peaks = audio.peaks;

    float strike = 0.0f, afterwards = 0.0f;
    for (const auto& [ms, peak] : peaks)
    {
        auto& level = ms < 400.0 ? strike : afterwards;
        level = juce::jmax (level, peak);
    }
    EXPECT_GT (strike, 0.01f) << "\"a\" strikes its note";
    EXPECT_LT (afterwards, strike * 0.01f) << "the held key struck its note again";
    hostEditor.reset();
}
