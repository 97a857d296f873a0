// The time and memory a crafted outside document costs: state restores through the processor as a
// host calls them, preset and pack files read or imported as the editor's import does. Each case
// runs in a fresh process of its own, so its peak memory and the framework's global name pool
// are its own.
// The time printed is that of the restore, read or import alone; the peak memory is the process's.
// Run by hand:  ./bench_OutsideDocumentBench            (every case, one process each)
//               ./bench_OutsideDocumentBench <case>     (one case, in this process)
// It works in a fresh folder under the temporary folder and points HOME and the documents folder
// there, so the real preset folder is never touched.
#include "ScratchHome.h"
#include "presets/PresetXmlFile.h"
#include "processor/ZentrikAudioProcessor.h"

#include <juce_events/juce_events.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using Clock = std::chrono::steady_clock;
constexpr int megabyte = 1024 * 1024;

struct Outcome
{
    size_t bytes = 0;
    juce::String result;
    double seconds = 0.0; // of the restore, read or import alone
};

template <typename Call>
double timed (Call&& call)
{
    const auto start = Clock::now();
    call();
    return std::chrono::duration<double> (Clock::now() - start).count();
}

struct Case
{
    const char* name;
    std::function<Outcome (ZentrikAudioProcessor&, const juce::File& home)> run;
};

juce::MemoryBlock chunkOfBytes (const std::string& text)
{
    juce::MemoryOutputStream out;
    out.writeInt (0x21324356);
    out.writeInt ((int) text.size());
    out.write (text.data(), text.size());
    out.writeByte (0);
    return out.getMemoryBlock();
}

Outcome restore (ZentrikAudioProcessor& processor, const std::string& text)
{
    const auto chunk = chunkOfBytes (text);
    processor.setCurrentProgram (1);
    const auto seconds = timed ([&] { processor.setStateInformation (chunk.getData(), (int) chunk.getSize()); });
    return { text.size(), processor.getCurrentProgram() == 7 ? "restored" : "refused", seconds };
}

Outcome importText (ZentrikAudioProcessor& processor, const juce::File& home, const char* fileName, const std::string& text)
{
    const auto file = home.getChildFile (fileName);
    file.replaceWithData (text.data(), text.size());
    int imported = 0;
    const auto seconds = timed ([&] { imported = processor.importPresetFile (file); });
    return { text.size(), juce::String (imported) + " imported", seconds };
}

Outcome readText (const juce::File& home, const char* fileName, const std::string& text, presetfiles::Format format)
{
    const auto file = home.getChildFile (fileName);
    file.replaceWithData (text.data(), text.size());
    bool read = false;
    const auto seconds = timed ([&] { read = presetfiles::readXmlFile (file, format) != nullptr; });
    return { text.size(), read ? "read" : "refused", seconds };
}

std::string repeated (const std::string& piece, size_t count)
{
    std::string text;
    text.reserve (piece.size() * count);
    for (size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

const std::string stateRoot = "<PARAMS program=\"7\" userPreset=\"\">";

// `elements` elements of `attributes` attributes each, every name distinct.
std::string distinctNames (int elements, int attributes, const char* tag)
{
    std::string text;
    for (int e = 0; e < elements; ++e)
    {
        text += "<";
        text += tag;
        for (int a = 0; a < attributes; ++a)
            text += " n" + std::to_string (e) + "_" + std::to_string (a) + "=\"1\"";
        text += "/>";
    }
    return text;
}

// `count` elements, every tag distinct.
std::string distinctTags (int count)
{
    std::string text;
    for (int e = 0; e < count; ++e)
        text += "<t" + std::to_string (e) + "/>";
    return text;
}

// A value that costs the parser as much as the check lets one value cost: 1,024 entities in
// 4,096 bytes.
const std::string costliestValue = "v=\"" + repeated ("&lt;", 1024) + "\"";

// The costliest a state's value may be, which any user preset path the store lists fits (4,096
// bytes, each written as "&quot;"): 5,016 tabs as entities, or, costlier per byte of text, 5,792
// of the shortest entity the parser takes (an unknown name, which it reads as the name).
const std::string costliestStateValue = "v=\"" + repeated ("&#9;", 5016) + "\"";
const std::string costliestStateValueOfShortEntities = "v=\"" + repeated ("&a;", 5792) + "\"";

std::string pack (const std::string& presets) { return "<CORVANE74_PACK name=\"Bench\">" + presets + "</CORVANE74_PACK>"; }
std::string preset (const std::string& params) { return "<CORVANE74_PRESET name=\"P\"><PARAMS>" + params + "</PARAMS></CORVANE74_PRESET>"; }

// A pack of `count` presets named in one script (`span` code points from `first`), as the store
// exports it, imported into an empty preset folder.
Outcome exportAndImport (ZentrikAudioProcessor& processor, const juce::File& home, int count, juce::juce_wchar first, int span,
                         int nameLength, bool everyValueEdited)
{
    const auto& parameters = processor.getParameters();
    for (int i = 0; i < parameters.size() && everyValueEdited; ++i)
        parameters[i]->setValueNotifyingHost (0.1234567f + 0.7654321f * (float) ((i * 37) % 101) / 101.0f);
    const auto inScript = [&] (int length, int seed)
    {
        juce::String text;
        for (int i = 0; i < length; ++i)
            text += juce::String::charToString ((juce::juce_wchar) (first + (i * 7 + seed * 13) % span));
        return text;
    };
    const auto packName = inScript (30, 1);
    const auto nameOf = [&] (int i) { return inScript (nameLength - 4, i) + juce::String (i).paddedLeft ('0', 4); };
    processor.saveUserPreset (nameOf (0), packName);
    const auto firstFile = UserPresetStore::getSaveFile (nameOf (0), packName);
    for (int i = 1; i < count; ++i)
        firstFile.copyFileTo (UserPresetStore::getSaveFile (nameOf (i), packName));
    processor.rescanUserPresets();

    const auto packFile = home.getChildFile ("Travel.k74pack");
    if (! processor.userPresets.exportPack (packName, packFile))
        return { 0, "export failed" };
    UserPresetStore::getPresetFolder().deleteRecursively();
    processor.rescanUserPresets();
    int imported = 0;
    const auto seconds = timed ([&] { imported = processor.importPresetFile (packFile); });
    return { (size_t) packFile.getSize(), juce::String (imported) + " imported (the export before it not timed)", seconds };
}

std::vector<Case> makeCases()
{
    using P = ZentrikAudioProcessor;
    using F = juce::File;
    return {
        { "state: a real one", [] (P& p, const F&)
          {
              juce::MemoryBlock saved;
              p.setCurrentProgram (7);
              p.getStateInformation (saved);
              p.setCurrentProgram (1);
              const auto seconds = timed ([&] { p.setStateInformation (saved.getData(), (int) saved.getSize()); });
              return Outcome { saved.getSize(), p.getCurrentProgram() == 7 ? "restored" : "refused", seconds };
          } },
        { "state: 30 bytes, not UTF-8, looped the parser", [] (P& p, const F&) { return restore (p, "<PARAMS a=\"\xbe<?p?>t\"/>"); } },
        { "state: 600 KB, not UTF-8, overflowed the stack", [] (P& p, const F&) { return restore (p, "<PARAMS a=\"\xbe" + repeated ("<b>", 200000)); } },
        { "state: 200,000 <P/> then 200,000 <SEQUENCE/>", [] (P& p, const F&)
          { return restore (p, stateRoot + repeated ("<P/>", 200000) + repeated ("<SEQUENCE/>", 200000) + "</PARAMS>"); } },
        { "state: 16,000 elements x 32 distinct attribute names", [] (P& p, const F&)
          { return restore (p, stateRoot + distinctNames (16000, 32, "PARAM") + "</PARAMS>"); } },
        { "state: 16 MB of <a/>", [] (P& p, const F&) { return restore (p, stateRoot + repeated ("<a/>", 4 * megabyte - 16) + "</PARAMS>"); } },
        { "state passing: 4,095 PARAMs of 32 values of 128 B", [] (P& p, const F&)
          { return restore (p, stateRoot + repeated ("<PARAM" + repeated (" id=\"" + std::string (122, 'x') + "\"", 32) + "/>", 4095) + "</PARAMS>"); } },
        { "state passing: 4,000 PARAMs at the entity budget", [] (P& p, const F&)
          { return restore (p, stateRoot + repeated ("<PARAM id=\"CUTOFF\" " + costliestValue + "/>", 4000) + "</PARAMS>"); } },
        { "state: 46 B, an attribute named as 2^64 B of binary", [] (P& p, const F&)
          { return restore (p, "<PARAMS program=\"7\" base64:x=\"-1.A\"/>"); } },
        { "state: 54 B, an attribute named as 2 GB of binary", [] (P& p, const F&)
          { return restore (p, "<PARAMS program=\"7\" base64:x=\"2147483647.A\"/>"); } },
        { "state: 414 B, eight values named as 300 MB of binary", [] (P& p, const F&)
          { return restore (p, "<PARAMS program=\"7\">" + repeated ("<PARAM id=\"CUTOFF\" base64:value=\"300000000.A\"/>", 8) + "</PARAMS>"); } },
        { "state passing: 16 MB of values at the path budget", [] (P& p, const F&)
          { return restore (p, stateRoot + repeated ("<PARAM id=\"CUTOFF\" " + costliestStateValue + "/>", 800) + "</PARAMS>"); } },
        { "state passing: 16 MB of 3-byte entities, path budget", [] (P& p, const F&)
          { return restore (p, stateRoot + repeated ("<PARAM id=\"CUTOFF\" " + costliestStateValueOfShortEntities + "/>", 960) + "</PARAMS>"); } },
        { "state: 16 MB, a preset path of 8 million folders", [] (P& p, const F&)
          { return restore (p, "<PARAMS program=\"7\" userPreset=\"" + repeated ("a/", 8 * megabyte) + "\"/>"); } },
        { "preset file read: 16,000 x 32 distinct names", [] (P&, const F& h)
          { return readText (h, "n.k74preset", preset (distinctNames (16000, 32, "PARAM")), presetfiles::Format::preset); } },
        { "pack import: 16,000 x 32 distinct names", [] (P& p, const F& h)
          { return importText (p, h, "n.k74pack", pack (preset (distinctNames (16000, 32, "PARAM")))); } },
        { "pack import: 1.3 million distinct names", [] (P& p, const F& h)
          { return importText (p, h, "m.k74pack", pack (preset (distinctTags (1300000)))); } },
        { "pack import: 16 MB of <a/>", [] (P& p, const F& h)
          { return importText (p, h, "a.k74pack", pack (repeated ("<a/>", 4 * megabyte - 16))); } },
        { "pack read passing: 524,263 elements", [] (P&, const F& h)
          { return readText (h, "e.k74pack", pack (repeated (preset (repeated ("<PARAM id=\"CUTOFF\" value=\"1\"/>", 4000)), 131)), presetfiles::Format::pack); } },
        { "pack read passing: 16 MB at the entity budget", [] (P&, const F& h)
          { return readText (h, "v.k74pack", pack (preset (repeated ("<PARAM " + costliestValue + "/>", 4000))), presetfiles::Format::pack); } },
        { "pack import: 400 95-char Arabic names, values edited", [] (P& p, const F& h) { return exportAndImport (p, h, 400, 0x0628, 34, 95, true); } },
        { "pack import: 1,000 40-char Japanese names", [] (P& p, const F& h) { return exportAndImport (p, h, 1000, 0x3042, 82, 40, false); } },
    };
}

int runOne (const Case& c)
{
    juce::ScopedJuceInitialiser_GUI juce;
    const auto home = benchhome::makeScratchHome ("corvane-document-bench");
    if (home == juce::File())
        return 1;
    benchhome::useScratchHome (home);

    Outcome outcome;
    {
        ZentrikAudioProcessor processor;
        outcome = c.run (processor, home);
    }
    home.deleteRecursively();
    std::printf ("%-52s %10.2f MB %9.3f s  %s", c.name, (double) outcome.bytes / megabyte, outcome.seconds, outcome.result.toRawUTF8());
    std::fflush (stdout);
    return 0;
}
} // namespace

int main (int argc, char* argv[])
{
    const auto cases = makeCases();
    if (argc > 1)
    {
        const auto index = (size_t) std::atoi (argv[1]);
        return index < cases.size() ? runOne (cases[index]) : 1;
    }

    std::printf ("%-52s %13s %11s  %s, peak memory\n", "case", "size", "time", "result");
    for (size_t i = 0; i < cases.size(); ++i)
    {
        std::fflush (stdout);
        const auto child = ::fork();
        if (child == 0)
        {
            const auto index = std::to_string (i);
            ::execl (argv[0], argv[0], index.c_str(), (char*) nullptr);
            ::_exit (127);
        }
        int status = 0;
        struct rusage usage {};
        ::wait4 (child, &status, 0, &usage);
        std::printf (", %ld MB\n", usage.ru_maxrss / 1024);
    }
    return 0;
}
