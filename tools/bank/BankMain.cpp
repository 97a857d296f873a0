// corvane_bank: auditions factory presets. Each is loaded into a fresh processor the way a host's
// program change loads it, played with a short phrase that suits its category, written to WAV and
// measured: peak, peak before the soft clipper, loudness after the attack, voices started.
#include "Audition.h"
#include "TwinDistance.h"
#include "CharacterMeasures.h"
#include "ReviewMeasures.h"

#include "presets/FactoryPreset.h"

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_events/juce_events.h>

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace
{
// Everything the command line chose; defaults hold for any option not given.
struct Options
{
    // Program numbers in the order given; a number named twice is rendered twice.
    std::vector<int> indices;
    // Resolved against the working directory when Options is built; -o resolves its argument the
    // same way.
    juce::File folder { juce::File::getCurrentWorkingDirectory().getChildFile ("bank-audition") };
    bool writeWav = true;
    double tailSeconds = 1.5;
    bool twinReport = false;
    // Read by --twins, where main caps it at 20, and by --balance when rendersGiven is set.
    int renders = twins::defaultRenders;
    bool character = false;
    bool review = false;
    bool chordOnly = false;
    bool balance = false;
    // Set only by --renders, so printBalance can tell an explicit count from the default.
    bool rendersGiven = false;
    // ID and value pairs from ID=VALUE arguments, passed to every mode that renders.
    character::Overrides overrides;
};

void printUsage()
{
    // The measuring constants are streamed into the text, so the stated window, render counts and
    // threshold follow the code.
    std::cout << "usage: corvane_bank [options] (--all | N | N-M ...)\n"
                 "  --all               every factory preset, then the bank's median loudness\n"
                 "  N, N-M              one preset or a range of presets by program number\n"
                 "  -o, --out FOLDER    where the WAV files go (default ./bank-audition)\n"
                 "  --no-wav            measure only\n"
                 "  --tail SECONDS      extra time rendered for listening (default 1.5; not measured)\n"
                 "  --twins             instead: how far apart the presets sound on one held triad (dB, see its header)\n"
                 "  --renders N         --twins renders each preset in two sets of N (default 4, at most 20);\n"
                 "                      --balance renders each preset N times and shows the lowest and highest\n"
                 "                      single render beside the median\n"
                 "  --balance           print only the held chord's broadband balance ('broad' below) and its\n"
                 "                      width ('side': the side signal against the mid in dB), the renders\n"
                 "                      spread over the cores (no WAV)\n"
                 "  --character         print each preset's character measures instead (no WAV; see\n"
                 "                      tools/bank/CharacterMeasures.h for what each column plays)\n"
                 "  ID=VALUE            a parameter value (own units) set after the preset\n"
                 "  --review            print each preset's review measures instead (see\n"
                 "                      tools/bank/ReviewMeasures.h), then the median level and the presets\n"
                 "                      more than 5 dB from it; the WAVs are its renders\n"
                 "  --chord             print only the held chord's measures of --review (no WAV)\n"
                 "  --random            with --review or --chord: voices draw afresh on every render (by\n"
                 "                      default they are seeded, and every run prints the same figures)\n"
                 "'L-R dB' is the held chord's left against its right band by band (third-octave bands within\n"
                 "30 dB of the loudest, averaged), 'broad' the same as a listener hears the whole sound: the RMS\n"
                 "of left against right of C3-E3-G3 held "
              << review::balanceHeldSeconds << " s, the median of " << review::balanceRenders << " renders ("
              << review::doubtfulBalanceRenders << " when those put it more than "
              << review::doubtfulBalanceDb << " dB\n"
                 "from the middle), each a different performance: seeded, the same ones on every run; with --random\n"
                 "new ones, so the figure moves a little from one run to the next.\n"
                 "Columns: peak and RMS in dBFS (RMS over "
              << audition::measureFrom << " to " << audition::heldSeconds
              << " s, after the attack), 'clip' the peak before the output's tanh soft clipper in dB,\n"
                 "'voices' the voices started (an arpeggio shows its stream of notes there), 'dc%' the DC offset\n"
                 "over the RMS window against its AC level, '<20Hz%' the share of the power (notes and release)\n"
                 "below 20 Hz.\n";
}

// Accepts "N" or "N-M" made of digits only. Without a dash, both ends are the whole argument, so
// "12" selects just 12, while "5-7" appends 5, 6 and 7. Non-digit text returns false quietly, so
// the caller can report it as unknown. A range outside the bank or running backwards, such as
// "7-5", also prints the bank's extent.
bool addRange (const juce::String& arg, std::vector<int>& indices)
{
    const int count = (int) getFactoryPresets().size();
    const auto first = arg.upToFirstOccurrenceOf ("-", false, false);
    const auto last = arg.contains ("-") ? arg.fromFirstOccurrenceOf ("-", false, false) : first;
    // A leading dash, as in "-3", leaves the first part empty and is rejected here.
    if (! first.containsOnly ("0123456789") || ! last.containsOnly ("0123456789") || first.isEmpty() || last.isEmpty())
        return false;

    const int a = first.getIntValue(), b = last.getIntValue();
    if (a < 0 || b >= count || a > b)
    {
        std::cerr << "presets run from 0 to " << count - 1 << "\n";
        return false;
    }
    for (int i = a; i <= b; ++i)
        indices.push_back (i);
    return true;
}

// Arguments are read left to right. A value-taking option given last has no value, so it falls
// through to addRange and is reported as unknown. The result is false when no preset was chosen,
// which makes main print the usage and exit with 2.
bool parseArguments (const juce::StringArray& args, Options& options)
{
    for (int i = 0; i < args.size(); ++i)
    {
        const auto& arg = args[i];
        if (arg == "-h" || arg == "--help")
        {
            printUsage();
            // Help exits at once, ignoring any later arguments.
            std::exit (0);
        }
        if (arg == "--all")
            addRange ("0-" + juce::String ((int) getFactoryPresets().size() - 1), options.indices);
        else if ((arg == "-o" || arg == "--out") && i + 1 < args.size())
            options.folder = juce::File::getCurrentWorkingDirectory().getChildFile (args[++i]);
        else if (arg == "--no-wav")
            options.writeWav = false;
        else if (arg == "--twins")
            options.twinReport = true;
        else if (arg == "--renders" && i + 1 < args.size())
        {
            // Clamped to [1, 1024]; text that is not a number reads as 0 and becomes 1.
            options.renders = juce::jlimit (1, 1024, args[++i].getIntValue());
            options.rendersGiven = true;
        }
        else if (arg == "--balance")
            options.balance = true;
        else if (arg == "--character")
            options.character = true;
        else if (arg == "--review")
            options.review = true;
        else if (arg == "--chord")
            options.chordOnly = true;
        else if (arg == "--random")
            review::useSeededVoices (false);
        else if (arg.contains ("="))
            options.overrides.push_back ({ arg.upToFirstOccurrenceOf ("=", false, false),
                                           arg.fromFirstOccurrenceOf ("=", false, false).getFloatValue() });
        else if (arg == "--tail" && i + 1 < args.size())
            options.tailSeconds = juce::jlimit (0.0, 30.0, args[++i].getDoubleValue());
        else if (! addRange (arg, options.indices))
        {
            std::cerr << "unknown argument: " << arg << "\n";
            return false;
        }
    }
    return ! options.indices.empty();
}

// A file name from the program number and the preset name, with nothing a shell or file system
// would read specially.
juce::String fileNameFor (int index, const FactoryPreset& preset)
{
    // Only letters, digits, spaces and dashes are kept, then spaces become underscores. Program 7
    // named "Warm Pad #2" becomes "007_Warm_Pad_2.wav", and the three-digit padding lists files in
    // program order.
    auto name = juce::String (preset.name).retainCharacters (
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -").replaceCharacter (' ', '_');
    return juce::String (index).paddedLeft ('0', 3) + "_" + name + ".wav";
}

bool writeWav (const juce::File& file, const juce::AudioBuffer<float>& audio)
{
    // JUCE's file output stream writes at the end of an existing file, so the old file is removed
    // first to avoid appending to it.
    file.deleteFile();
    juce::WavAudioFormat wav;
    // The writer takes ownership of the released stream. The file is 24-bit at the fixed render
    // rate, with as many channels as the buffer and no metadata.
    std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (
        file.createOutputStream().release(), audition::sampleRate, (unsigned int) audio.getNumChannels(), 24, {}, 0));
    // False when no writer could be made or the write failed.
    return writer != nullptr && writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
}

// Zero gain reads as -200 dB, the same floor render uses when there is no AC power.
float toDb (float gain) { return juce::Decibels::gainToDecibels (gain, -200.0f); }

// Each column is the mean of three renders.
int printCharacter (const Options& options)
{
    std::printf ("%4s  %-26s %8s %7s %7s %7s %8s %7s %7s %7s %7s\n", "#", "name", "offharm%", "decaydB", "decay4s",
                 "steps", "returns", "low%", "notes", "h2-h3", "f-low");
    for (int index : options.indices)
    {
        const auto p = character::measure (index, 3, options.overrides);
        std::printf ("%4d  %-26.26s %8.1f %7.1f %7.1f %7.1f %8.1f %7.1f %7.2f %7.1f %7.1f\n", index,
                     getFactoryPresets()[(size_t) index].name, 100.0f * p.offHarmonic, p.decayDb, p.decayByBellDb, p.steps,
                     p.returns, 100.0f * p.lowShare, p.notesAtOnce, p.secondOverThirdDb, p.fundamentalOverLowDb);
        // Each row is flushed as soon as it is measured, so progress shows while the slower
        // presets render.
        std::fflush (stdout);
    }
    return 0;
}

// Every preset on the same notes: the held triad's loudest 300 ms, the share below 20 Hz of the
// held triad, C2 and C4, lone pulses on the held triad and C4, jumps over the chord phrase.
int printReview (const Options& options)
{
    std::printf ("%4s  %-26s %7s %5s %7s %6s %6s %7s %7s %7s %7s %6s %6s %7s\n", "#", "name", "chorddB", "held", "<20Hz%",
                 "L-R dB", "broad", "C2<20%", "C4<20%", "C6-C2dB", "dc%", "clip%", "pulses", "jumps");
    // createDirectory also succeeds when the folder already exists; the folder is only needed when
    // WAVs are written.
    if (options.writeWav && ! options.folder.createDirectory())
    {
        std::cerr << "cannot create " << options.folder.getFullPathName() << "\n";
        return 1;
    }

    std::vector<std::pair<int, float>> levels;
    for (int index : options.indices)
    {
        // measure fills this with the audio of the tests it plays, so the WAVs hold what was
        // measured.
        review::Renders renders;
        const auto f = review::measure (index, &renders, options.overrides);
        if (options.writeWav)
        {
            // The name loses ".wav" so each suffix goes before the extension, as in
            // "007_Warm_Pad_2_chord.wav".
            const auto name = fileNameFor (index, getFactoryPresets()[(size_t) index]).upToLastOccurrenceOf (".", false, false);
            for (const auto& [suffix, audio] : { std::pair { "_chord", &renders.chord }, std::pair { "_C2", &renders.bass },
                                                 std::pair { "_C4", &renders.note }, std::pair { "_C6", &renders.high },
                                                 std::pair { "_phrase", &renders.phrase }, std::pair { "_dense", &renders.dense } })
                writeWav (options.folder.getChildFile (name + suffix + ".wav"), *audio);
        }
        std::printf ("%4d  %-26.26s %7.1f %5.0f %7.2f %6.1f %6.1f %7.2f %7.2f %7.1f %7.2f %6.2f %6d %7d%s\n", index,
                     getFactoryPresets()[(size_t) index].name, f.chordLevelDb, f.chordHeldSeconds, 100.0f * f.chordSubsonic,
                     f.chordLeftDb, f.chordBroadLeftDb, 100.0f * f.bassSubsonic, 100.0f * f.noteSubsonic, f.highOverBassDb,
                     100.0f * f.noteOffset, 100.0f * f.denseClipped, f.lonePulses, f.phraseJumps,
                     f.finite ? "" : "  NOT FINITE");
        std::fflush (stdout);
        // Each level is kept with its program number, so outliers can be named once the median is
        // known.
        levels.emplace_back (index, f.chordLevelDb);
    }

    // The summary needs at least two presets, since a median of one says nothing.
    if (levels.size() > 1)
    {
        std::vector<float> values;
        for (const auto& l : levels)
            values.push_back (l.second);
        const float median = audition::median (values);
        std::printf ("held-triad median %.1f dBFS; more than 5 dB from it:", median);
        for (const auto& [index, level] : levels)
            if (std::abs (level - median) > 5.0f)
                std::printf (" %d (%+.1f)", index, level - median);
        std::printf ("\n");
    }
    return 0;
}

// The held chord's level, how long it was held, its share below 20 Hz and its balance, band by
// band and broadband.
int printChord (const Options& options)
{
    std::printf ("%4s  %-26s %7s %5s %7s %6s %6s\n", "#", "name", "chorddB", "held", "<20Hz%", "L-R dB", "broad");
    for (int index : options.indices)
    {
        // One held-chord render feeds the level, hold time, low share and band balance; the
        // broadband column comes from heldChordBalance's own renders.
        const auto chord = review::renderChord (index, options.overrides);
        std::printf ("%4d  %-26.26s %7.1f %5.0f %7.2f %6.1f %6.1f\n", index, getFactoryPresets()[(size_t) index].name,
                     review::loudestRmsDb (chord), review::heldSecondsOf (chord), 100.0f * review::lowPassShare (chord),
                     review::leftOverRightDb (chord), review::heldChordBalance (index, options.overrides).leftDb);
        std::fflush (stdout);
    }
    return 0;
}

// The held chord's broadband balance alone, and its width. With --renders, each preset gets that
// many renders and the lowest and highest single render are shown beside the median.
int printBalance (const Options& options)
{
    const auto& bank = getFactoryPresets();
    // Without --renders, each preset gets one balance figure carrying its own render count; with
    // it, every single render is kept so its spread can be shown.
    if (! options.rendersGiven)
    {
        // Results come back in the order of the indices and are matched by position below.
        const auto balances = review::heldChordBalances (options.indices, options.overrides);
        std::printf ("%4s  %-26s %6s %6s %7s\n", "#", "name", "broad", "side", "renders");
        for (size_t i = 0; i < options.indices.size(); ++i)
            std::printf ("%4d  %-26.26s %6.2f %6.1f %7d\n", options.indices[i], bank[(size_t) options.indices[i]].name,
                         balances[i].leftDb, balances[i].sideDb, balances[i].renders);
        return 0;
    }

    const auto renders = review::heldChordBalanceRenders (options.indices, options.overrides, options.renders);
    std::printf ("%4s  %-26s %6s %6s %6s %6s   (median, lowest and highest of %d renders)\n", "#", "name", "broad",
                 "low", "high", "side", options.renders);
    for (size_t i = 0; i < options.indices.size(); ++i)
    {
        std::vector<float> left, side;
        for (const auto& r : renders[i])
        {
            left.push_back (r.leftDb);
            side.push_back (r.sideDb);
        }
        // The lowest and highest single-render left-right figures; the side column shows only the
        // median.
        const auto [low, high] = std::minmax_element (left.begin(), left.end());
        std::printf ("%4d  %-26.26s %6.2f %6.2f %6.2f %6.1f", options.indices[i], bank[(size_t) options.indices[i]].name,
                     audition::median (left), *low, *high, audition::median (side));
        std::printf ("\n");
    }
    return 0;
}

// The first mode flag set wins, in the order balance, chord, character, review; with none of them,
// each preset gets the plain audition table.
int run (const Options& options)
{
    if (options.balance)
        return printBalance (options);
    if (options.chordOnly)
        return printChord (options);
    if (options.character)
        return printCharacter (options);
    if (options.review)
        return printReview (options);

    if (options.writeWav && ! options.folder.createDirectory())
    {
        std::cerr << "cannot create " << options.folder.getFullPathName() << "\n";
        return 1;
    }

    std::printf ("%4s  %-18s %-26s %-10s %7s %7s %7s %6s %6s %6s\n", "#", "category", "name", "phrase", "peak", "clip",
                 "rms", "voices", "dc%", "<20Hz%");

    std::vector<float> levels;
    int silent = 0, failed = 0;
    for (int index : options.indices)
    {
        const auto& preset = getFactoryPresets()[(size_t) index];
        // The listening tail is rendered only when it will be written, since it is not measured.
        const auto result = audition::render (index, options.writeWav ? options.tailSeconds : 0.0, options.overrides);

        // A non-finite render is flagged as such even if its peak is also below the silence
        // threshold.
        const char* flag = ! result.finite ? "  NOT FINITE" : result.silent() ? "  SILENT" : "";
        std::printf ("%4d  %-18.18s %-26.26s %-10s %7.1f %7.1f %7.1f %6d %6.2f %6.2f%s\n", index, preset.category,
                     preset.name, audition::phraseName (audition::phraseFor (preset)), toDb (result.peak),
                     toDb (result.peakBeforeClipper()), result.rmsDb, result.voiceStarts, 100.0f * result.dcRatio,
                     100.0f * result.lowShare, flag);
        std::fflush (stdout);

        silent += result.silent() ? 1 : 0;
        failed += result.finite ? 0 : 1;
        // Silent and non-finite renders are left out of the median so they do not pull it down.
        if (result.finite && ! result.silent())
            levels.push_back (result.rmsDb);

        // A failed write stops the run at once with status 1.
        if (options.writeWav && ! writeWav (options.folder.getChildFile (fileNameFor (index, preset)), result.audio))
        {
            std::cerr << "cannot write into " << options.folder.getFullPathName() << "\n";
            return 1;
        }
    }

    // If every render was silent or non-finite, the level list is empty and the median prints as
    // 0.
    if (options.indices.size() > 1)
        std::printf ("%zu presets: median RMS %.1f dBFS, %d silent, %d not finite\n", options.indices.size(),
                     audition::median (levels), silent, failed);
    if (options.writeWav)
        std::printf ("WAV files in %s\n", options.folder.getFullPathName().toRawUTF8());
    // Status 1 when any render was not finite; silence alone does not fail the run.
    return failed > 0 ? 1 : 0;
}
} // namespace

int main (int argc, char* argv[])
{
    // Sets up JUCE for the whole of main, before any processor or file work.
    juce::ScopedJuceInitialiser_GUI juceInitialiser;

    juce::StringArray args;
    // Starts at 1 to skip the program name; each argument is read as UTF-8.
    for (int i = 1; i < argc; ++i)
        args.add (juce::CharPointer_UTF8 (argv[i]));

    Options options;
    if (! parseArguments (args, options))
    {
        printUsage();
        return 2;
    }
    // --twins takes precedence over every other mode, and its render count is capped at 20
    // whatever --renders gave.
    if (options.twinReport)
        return twins::printReport (options.indices, std::min (options.renders, 20));
    return run (options);
}
