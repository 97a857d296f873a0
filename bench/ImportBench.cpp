// The time a pack import takes through the processor as the editor's import calls it, for packs
// whose names make each copy look for the next free numbered name: every preset of one name, and
// n copies of "P (1)" followed by "P (2)" to "P (n+1)", whose bracketed numbers walk into each other.
// Finding that name must not cost more with every preset already written.
// "case" imports n distinct case variants of one name; "caseblind" finds their free names against a
// stand-in for a disk that ignores case (FAT, exFAT, the usual macOS and Windows disks), where
// each variant takes the name of all the others, and prints the lookups that cost.
// "full" imports n whole presets of distinct names as the product writes them (every parameter,
// about 15 KB each), the pack a user shares: its time is mostly the disk's, each preset made
// durable before it is named, so run it on the disk the preset folder lies on.
// Run by hand:  ./bench_ImportBench [same|brackets|case|caseblind|full] [preset count ...]
// (default: same and brackets, 300 600 1200)
// The bracketed pack of n presets holds n/2 copies of "P (1)". A pack of more presets than the
// product could have written is refused unread, so the count also shows what that refusal costs.
// It works in a fresh folder under the temporary folder and points HOME and the documents folder
// there, so the real preset folder is never touched. For figures that leave the disk out, point
// TMPDIR at a RAM disk.
#include "ScratchHome.h"
#include "presets/FreeFileNames.h"
#include "processor/ZentrikAudioProcessor.h"

#include <juce_events/juce_events.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <stdlib.h>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

void addPreset (juce::String& text, const juce::String& name)
{
    text << "<CORVANE74_PRESET name=\"" << name << "\" pack=\"Same\" version=\"2\"><PARAMS><PARAM id=\"CUTOFF\" value=\"900\"/></PARAMS></CORVANE74_PRESET>\n";
}

enum class Pattern
{
    same,
    brackets,
    caseVariants,
    caseBlind,
    full
};

// The i-th spelling of one name in upper and lower case.
juce::String caseVariant (int i)
{
    const juce::String base ("warmstrings");
    juce::String name;
    for (int j = 0; j < base.length(); ++j)
        name += juce::String::charToString (((i >> j) & 1) != 0 ? juce::CharacterFunctions::toUpperCase (base[j]) : base[j]);
    return name;
}

// The pack and the number of presets in it.
std::pair<juce::String, int> makePack (Pattern pattern, int count)
{
    const bool brackets = pattern == Pattern::brackets;
    juce::String text;
    text.preallocateBytes ((size_t) count * 220 + 200);
    text << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CORVANE74_PACK name=\"Same\" version=\"1\">\n";
    const int copies = brackets ? count / 2 : count;
    for (int i = 0; i < copies; ++i)
        addPreset (text, brackets ? "P (1)" : pattern == Pattern::caseVariants ? caseVariant (i) : juce::String ("Pad"));
    if (brackets)
        for (int i = 2; i <= count - copies + 1; ++i)
            addPreset (text, "P (" + juce::String (i) + ")");
    return { text + "</CORVANE74_PACK>\n", count };
}

// A pack of `count` whole presets of the processor's current sound, named "Sound 1" onwards.
std::pair<juce::String, int> makeFullPack (ZentrikAudioProcessor& processor, int count)
{
    juce::XmlElement pack ("CORVANE74_PACK");
    pack.setAttribute ("name", "Same");
    pack.setAttribute ("version", "1");
    for (int i = 0; i < count; ++i)
        pack.addChildElement (processor.userPresets.createPresetXml ("Sound " + juce::String (i + 1), "Same").release());
    return { pack.toString(), count };
}

std::set<juce::String> caseBlindNames;
long long caseBlindLookups = 0;

bool takenOnACaseBlindDisk (const juce::File& file)
{
    ++caseBlindLookups;
    return caseBlindNames.count (file.getFullPathName().toLowerCase()) > 0;
}

// The free names of `count` case variants, found as an import finds them, on the stand-in disk.
double findCaseBlindNames (int count)
{
    caseBlindNames.clear();
    caseBlindLookups = 0;
    const auto start = Clock::now();
    presetfiles::FreeFileNames freeNames (takenOnACaseBlindDisk);
    const juce::File folder ("/presets/Same");
    for (int i = 0; i < count; ++i)
        caseBlindNames.insert (freeNames.find (folder.getChildFile (caseVariant (i) + ".k74preset")).getFullPathName().toLowerCase());
    return std::chrono::duration<double> (Clock::now() - start).count();
}
} // namespace

int main (int argc, char* argv[])
{
    juce::ScopedJuceInitialiser_GUI juce;

    std::vector<Pattern> patterns;
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp (argv[i], "same") == 0)
            patterns.push_back (Pattern::same);
        else if (std::strcmp (argv[i], "brackets") == 0)
            patterns.push_back (Pattern::brackets);
        else if (std::strcmp (argv[i], "case") == 0)
            patterns.push_back (Pattern::caseVariants);
        else if (std::strcmp (argv[i], "caseblind") == 0)
            patterns.push_back (Pattern::caseBlind);
        else if (std::strcmp (argv[i], "full") == 0)
            patterns.push_back (Pattern::full);
        else
            counts.push_back (std::atoi (argv[i]));
    }
    if (patterns.empty())
        patterns = { Pattern::same, Pattern::brackets };
    if (counts.empty())
        counts = { 300, 600, 1200 };

    std::printf ("%10s %10s %12s %10s %14s\n", "pattern", "presets", "pack bytes", "seconds", "ms per preset");
    for (const auto pattern : patterns)
    {
        const char* patternName = pattern == Pattern::same ? "same" : pattern == Pattern::brackets ? "brackets"
                                : pattern == Pattern::caseVariants ? "case" : pattern == Pattern::full ? "full" : "caseblind";
        for (const int count : counts)
        {
            if (pattern == Pattern::caseBlind)
            {
                const auto seconds = findCaseBlindNames (count);
                std::printf ("%10s %10d %12s %10.3f %14.4f  (%lld lookups)\n", patternName, count, "-", seconds,
                             1000.0 * seconds / count, caseBlindLookups);
                continue;
            }

            const auto home = benchhome::makeScratchHome ("corvane-import-bench");
            if (home == juce::File())
                return 1;
            benchhome::useScratchHome (home);

            int imported = 0;
            double seconds = 0.0;
            int presets = 0;
            const auto pack = home.getChildFile ("Same.k74pack");
            {
                ZentrikAudioProcessor processor;
                const auto [text, presetCount] = pattern == Pattern::full ? makeFullPack (processor, count) : makePack (pattern, count);
                presets = presetCount;
                pack.replaceWithText (text);

                const auto start = Clock::now();
                imported = processor.importPresetFile (pack);
                seconds = std::chrono::duration<double> (Clock::now() - start).count();
            }

            std::printf ("%10s %10d %12lld %10.2f %14.3f%s\n", patternName, presets, (long long) pack.getSize(),
                         seconds, 1000.0 * seconds / juce::jmax (1, presets),
                         imported == presets ? "" : "  (not all imported)");
            std::fflush (stdout);
            home.deleteRecursively();
        }
    }
    return 0;
}
