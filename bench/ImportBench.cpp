// The time a pack import takes when every preset in it has the same name, through the processor
// as the editor's import calls it. Each copy takes the next free numbered name, so this shows
// whether finding that name costs more with every preset already written.
// Run by hand:  ./bench_ImportBench [preset count ...]   (default 1000 4000 10000)
// It works in a fresh folder under the temporary folder and points HOME and the documents folder
// there, so the real preset folder is never touched.
#include "processor/ZentrikAudioProcessor.h"

#include <juce_events/juce_events.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdlib.h>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

juce::File makeScratchHome()
{
    const auto temporary = juce::File::getSpecialLocation (juce::File::tempDirectory);
    auto pattern = temporary.getChildFile ("corvane-import-bench-XXXXXX").getFullPathName().toStdString();
    if (::mkdtemp (pattern.data()) == nullptr)
        return {};
    return juce::File (juce::String::fromUTF8 (pattern.c_str()));
}

juce::String sameNamedPack (int count)
{
    juce::String text;
    text.preallocateBytes ((size_t) count * 100 + 200);
    text << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CORVANE74_PACK name=\"Same\" version=\"1\">\n";
    for (int i = 0; i < count; ++i)
        text << "<CORVANE74_PRESET name=\"Pad\" pack=\"Same\" version=\"2\"><PARAMS><PARAM id=\"CUTOFF\" value=\"900\"/></PARAMS></CORVANE74_PRESET>\n";
    return text + "</CORVANE74_PACK>\n";
}
} // namespace

int main (int argc, char* argv[])
{
    juce::ScopedJuceInitialiser_GUI juce;

    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back (std::atoi (argv[i]));
    if (counts.empty())
        counts = { 1000, 4000, 10000 };

    std::printf ("%10s %12s %10s %14s\n", "presets", "pack bytes", "seconds", "ms per preset");
    for (const int count : counts)
    {
        const auto home = makeScratchHome();
        if (home == juce::File())
            return 1;
        const auto documents = home.getChildFile ("Documents");
        documents.createDirectory();
        ::setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
        ::setenv ("XDG_CONFIG_HOME", home.getChildFile (".config").getFullPathName().toRawUTF8(), 1);
        ::setenv ("XDG_DOCUMENTS_DIR", documents.getFullPathName().toRawUTF8(), 1);

        const auto pack = home.getChildFile ("Same.k74pack");
        pack.replaceWithText (sameNamedPack (count));

        int imported = 0;
        double seconds = 0.0;
        {
            ZentrikAudioProcessor processor;
            const auto start = Clock::now();
            imported = processor.importPresetFile (pack);
            seconds = std::chrono::duration<double> (Clock::now() - start).count();
        }

        std::printf ("%10d %12lld %10.2f %14.3f%s\n", count, (long long) pack.getSize(), seconds,
                     1000.0 * seconds / juce::jmax (1, count), imported == count ? "" : "  (not all imported)");
        std::fflush (stdout);
        home.deleteRecursively();
    }
    return 0;
}
