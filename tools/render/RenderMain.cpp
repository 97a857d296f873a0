// corvane_render: plays a MIDI file or a built-in phrase through the real processor and writes a
// 24-bit WAV. Parameters are set by ID in their own units ("CUTOFF=800", "WAVE1=Sine").
#include "Phrases.h"
#include "common/SteadyPlayHead.h"

#include "processor/ZentrikAudioProcessor.h"

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_events/juce_events.h>

#include <chrono>
#include <iostream>

namespace
{
// Command-line settings with their defaults; parseArguments fills them and run only reads them.
struct Options
{
    juce::File output { juce::File::getCurrentWorkingDirectory().getChildFile ("render.wav") };
    double sampleRate = 48000.0;
    int blockSize = 512;
    double bpm = 120.0;
    double tailSeconds = 2.0;
    // Any value not above zero falls back, not only a negative one, because run tests for > 0.
    double lengthSeconds = -1.0; // from the phrase when negative
    // Negative leaves the processor's own program untouched.
    int program = -1;
    int channels = 2;
    juce::String phrase = "chords";
    juce::File midiFile;
    // values maps each ID to its latest text, while valueOrder keeps IDs in order of first
    // appearance, so a repeated ID takes its last value at its first position.
    juce::StringPairArray values;
    juce::StringArray valueOrder;
    bool listParameters = false;
};

void printUsage()
{
    std::cout << "usage: corvane_render [options] [ID=VALUE ...]\n"
                 "  -o, --out FILE      WAV file to write (default render.wav)\n"
                 "  -r, --rate HZ       sample rate (default 48000)\n"
                 "  -b, --block N       host block size (default 512)\n"
                 "  -t, --bpm BPM       host tempo (default 120)\n"
                 "  -p, --program N     factory program to load before the values\n"
                 "  -m, --midi FILE     play a standard MIDI file\n"
                 "  --phrase NAME       built-in phrase: " << phrases::names().joinIntoString (", ") << " (default chords)\n"
                 "  --tail SECONDS      time rendered after the last event (default 2)\n"
                 "  --seconds SECONDS   total length, overriding phrase + tail\n"
                 "  --mono              render one channel\n"
                 "  --list              print every parameter with its range and default\n"
                 "  ID=VALUE            a parameter in its own units; choices by label or index,\n"
                 "                      switches as on/off\n";
}

bool parseArguments (const juce::StringArray& args, Options& options)
{
    for (int i = 0; i < args.size(); ++i)
    {
        const auto& arg = args[i];
        // Consumes the following argument; a flag at the end of the list throws, and main prints
        // the message and exits with 2.
        const auto next = [&]() -> juce::String
        {
            if (i + 1 >= args.size())
                throw std::runtime_error ((arg + " needs a value").toStdString());
            return args[++i];
        };

        // Help prints and exits with 0 at once, even if later arguments are wrong.
        if (arg == "-h" || arg == "--help")                  { printUsage(); std::exit (0); }
        else if (arg == "-o" || arg == "--out")              options.output = juce::File::getCurrentWorkingDirectory().getChildFile (next());
        else if (arg == "-r" || arg == "--rate")             options.sampleRate = next().getDoubleValue();
        else if (arg == "-b" || arg == "--block")            options.blockSize = next().getIntValue();
        else if (arg == "-t" || arg == "--bpm")              options.bpm = next().getDoubleValue();
        else if (arg == "-p" || arg == "--program")          options.program = next().getIntValue();
        else if (arg == "-m" || arg == "--midi")             options.midiFile = juce::File::getCurrentWorkingDirectory().getChildFile (next());
        else if (arg == "--phrase")                          options.phrase = next();
        else if (arg == "--tail")                            options.tailSeconds = next().getDoubleValue();
        else if (arg == "--seconds")                         options.lengthSeconds = next().getDoubleValue();
        else if (arg == "--mono")                            options.channels = 1;
        else if (arg == "--list")                            options.listParameters = true;
        else if (arg.contains ("="))
        {
            // Splits at the first '=' only, so a value may itself contain '='; whitespace around
            // ID and value is trimmed.
            const auto id = arg.upToFirstOccurrenceOf ("=", false, false).trim();
            options.values.set (id, arg.fromFirstOccurrenceOf ("=", false, false).trim());
            options.valueOrder.addIfNotAlreadyThere (id);
        }
        else
        {
            std::cerr << "unknown argument: " << arg << "\n";
            return false;
        }
    }

    // The checks are written as negated ranges so that NaN fails too; text that is not a number
    // reads as 0 and so is rejected for rate, bpm and block. The program number is checked in run.
    if (! (options.sampleRate >= 8000.0 && options.sampleRate <= 384000.0)
        || options.blockSize < 1 || ! (options.bpm > 0.0) || ! (options.tailSeconds >= 0.0))
    {
        std::cerr << "rate, block, bpm or tail out of range\n";
        return false;
    }
    return true;
}

// Sets one parameter from text in its own units; false with a message when it cannot.
bool applyValue (ZentrikAudioProcessor& processor, const juce::String& id, const juce::String& text)
{
    // Looked up by parameter ID; an unknown ID makes run stop with exit code 1.
    auto* parameter = processor.parameters.getParameter (id);
    if (parameter == nullptr)
    {
        std::cerr << "no parameter " << id << "\n";
        return false;
    }

    // The numeric reading, used unless the parameter type below replaces it.
    float value = text.getFloatValue();
    if (auto* choice = dynamic_cast<juce::AudioParameterChoice*> (parameter))
    {
        // A label matches case-insensitively and gives its index, and all-digit text is taken as
        // an index, e.g. "1" picks the second choice.
        const auto index = choice->choices.indexOf (text, true);
        if (index >= 0)
            value = (float) index;
        else if (! text.containsOnly ("0123456789"))
        {
            std::cerr << id << " has no choice \"" << text << "\"; choices: " << choice->choices.joinIntoString (", ") << "\n";
            return false;
        }
    }
    else if (dynamic_cast<juce::AudioParameterBool*> (parameter) != nullptr)
    {
        const auto lower = text.toLowerCase();
        // on, true, yes or any number above 0.5 switch the parameter on; anything else, including
        // off, switches it off.
        value = (lower == "on" || lower == "true" || lower == "yes" || text.getFloatValue() > 0.5f) ? 1.0f : 0.0f;
    }
    else if (! text.containsOnly ("0123456789.-+eE"))
    {
        std::cerr << id << ": not a number: " << text << "\n";
        return false;
    }

    const auto& range = parameter->getNormalisableRange();
    // Values are in the parameter's own units; out-of-range values draw a warning and are clamped,
    // e.g. index 7 on a choice of three becomes 2.
    if (value < range.start || value > range.end)
        std::cerr << "warning: " << id << " = " << value << " clamped to " << range.start << ".." << range.end << "\n";

    // The gesture brackets the change the way host automation would, and convertTo0to1 maps the
    // clamped real value to the normalised one the parameter stores.
    parameter->beginChangeGesture();
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (juce::jlimit (range.start, range.end, value)));
    parameter->endChangeGesture();
    return true;
}

void listParameters (ZentrikAudioProcessor& processor)
{
    // Only ranged parameters are listed; the default is converted from 0..1 back to real units to
    // match what ID=VALUE expects.
    for (auto* p : processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (p))
        {
            const auto& range = ranged->getNormalisableRange();
            std::cout << ranged->getParameterID() << "\t" << ranged->getName (64) << "\t" << range.start << ".."
                      << range.end << "\tdefault " << range.convertFrom0to1 (ranged->getDefaultValue()) << "\n";
        }
}

bool loadMidiFile (const juce::File& file, juce::MidiMessageSequence& sequence)
{
    juce::FileInputStream stream (file);
    juce::MidiFile midi;
    if (! stream.openedOk() || ! midi.readFrom (stream))
    {
        std::cerr << "cannot read MIDI file " << file.getFullPathName() << "\n";
        return false;
    }

    // Timestamps become seconds, the unit the render loop compares against block ends.
    midi.convertTimestampTicksToSeconds();
    // All tracks merge into one sequence; meta and SysEx events are dropped, and the sort below
    // restores time order across tracks.
    for (int t = 0; t < midi.getNumTracks(); ++t)
        for (const auto* holder : *midi.getTrack (t))
            if (! holder->message.isMetaEvent() && ! holder->message.isSysEx())
                sequence.addEvent (holder->message);
    sequence.sort();
    return true;
}


int run (const Options& options)
{
    ZentrikAudioProcessor processor;

    // Listing happens before any program or value is applied, so it shows a fresh processor.
    if (options.listParameters)
    {
        listParameters (processor);
        return 0;
    }

    if (options.program >= 0)
    {
        if (options.program >= processor.getNumPrograms())
        {
            std::cerr << "program " << options.program << " out of range 0.." << processor.getNumPrograms() - 1 << "\n";
            return 1;
        }
        // The program goes first and the ID=VALUE settings follow in command-line order, so a
        // value overrides the program's.
        processor.setCurrentProgram (options.program);
    }

    for (const auto& id : options.valueOrder)
        if (! applyValue (processor, id, options.values[id]))
            return 1;

    juce::MidiMessageSequence sequence;
    // A MIDI file takes precedence over --phrase.
    if (options.midiFile != juce::File())
    {
        if (! loadMidiFile (options.midiFile, sequence))
            return 1;
    }
    else
    {
        sequence = phrases::makePhrase (options.phrase, options.bpm);
        // makePhrase returns an empty sequence for an unknown name, which is how that case is
        // detected here.
        if (sequence.getNumEvents() == 0)
        {
            std::cerr << "unknown phrase " << options.phrase << "\n";
            return 1;
        }
    }

    // Example: the chords phrase at 120 bpm ends at beat 15.75, 7.875 s; with the 2 s tail that is
    // 9.875 s, 474000 samples at 48 kHz, or 926 blocks of 512 with 400 samples in the last.
    const double seconds = options.lengthSeconds > 0.0 ? options.lengthSeconds
                                                       : sequence.getEndTime() + options.tailSeconds;
    const auto totalSamples = (juce::int64) std::ceil (seconds * options.sampleRate);
    const int block = options.blockSize;

    processor.setPlayConfigDetails (0, options.channels, options.sampleRate, block);
    processor.prepareToPlay (options.sampleRate, block);
    SteadyPlayHead playHead;
    playHead.bpm = options.bpm;
    processor.setPlayHead (&playHead);

    juce::AudioBuffer<float> output (options.channels, (int) totalSamples);
    juce::AudioBuffer<float> buffer (options.channels, block);
    juce::MidiBuffer midi;
    // Reserves event space before the render loop starts.
    midi.ensureSize (4096);

    using Clock = std::chrono::steady_clock;
    double cpuSeconds = 0.0, worstBlock = 0.0;
    int nextEvent = 0;

    for (juce::int64 start = 0; start < totalSamples; start += block)
    {
        const int n = (int) juce::jmin ((juce::int64) block, totalSamples - start);
        const double blockEnd = (double) (start + n) / options.sampleRate;

        midi.clear();
        // nextEvent persists across blocks, so each event is sent once, in the first block whose
        // end lies after its timestamp; an event exactly at blockEnd waits for the next block.
        for (; nextEvent < sequence.getNumEvents(); ++nextEvent)
        {
            const auto& message = sequence.getEventPointer (nextEvent)->message;
            if (message.getTimeStamp() >= blockEnd)
                break;
            // The offset within the block is truncated, and the clamp keeps edge rounding and
            // negative timestamps inside 0..n−1.
            const auto offset = (int) (message.getTimeStamp() * options.sampleRate) - (int) start;
            midi.addEvent (message, juce::jlimit (0, n - 1, offset));
        }

        // Shrinks the buffer for a short final block without reallocating, so the processor sees
        // exactly n samples.
        buffer.setSize (options.channels, n, false, false, true);
        // The time at the block's first sample, so host-synced parts follow the render.
        playHead.seconds = (double) start / options.sampleRate;

        const auto t0 = Clock::now();
        processor.processBlock (buffer, midi);
        const double elapsed = std::chrono::duration<double> (Clock::now() - t0).count();

        cpuSeconds += elapsed;
        // Share of the block's real-time budget: 512 samples at 48 kHz last 10.67 ms, so 2 ms of
        // processing gives 0.1875, printed as 18.75 %.
        worstBlock = juce::jmax (worstBlock, elapsed / ((double) n / options.sampleRate));
        for (int ch = 0; ch < options.channels; ++ch)
            output.copyFrom (ch, (int) start, buffer, ch, 0, n);
    }

    processor.releaseResources();
    processor.setPlayHead (nullptr);

    // Deleted first because a JUCE file output stream writes after any existing content instead of
    // replacing it.
    options.output.deleteFile();
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> writer (
        wav.createWriterFor (options.output.createOutputStream().release(), options.sampleRate,
                             (unsigned int) options.channels, 24, {}, 0));
    if (writer == nullptr || ! writer->writeFromAudioSampleBuffer (output, 0, output.getNumSamples()))
    {
        std::cerr << "cannot write " << options.output.getFullPathName() << "\n";
        return 1;
    }
    // Reset flushes and closes the file before the summary is printed.
    writer.reset();

    // Peak over all channels; gainToDecibels floors silence at −200 dB instead of minus infinity.
    float peak = 0.0f;
    for (int ch = 0; ch < options.channels; ++ch)
        peak = juce::jmax (peak, output.getMagnitude (ch, 0, output.getNumSamples()));

    // The real-time factor is rendered seconds per CPU second, e.g. 9.875 s rendered in 0.5 s
    // gives 19.75x; it is 0 when no time was measured.
    std::cout << "wrote " << options.output.getFullPathName() << ": " << seconds << " s, "
              << options.sampleRate << " Hz, " << options.channels << " ch, 24 bit\n"
              << "peak " << juce::Decibels::gainToDecibels (peak, -200.0f) << " dBFS\n"
              << "real-time factor " << (cpuSeconds > 0.0 ? seconds / cpuSeconds : 0.0) << "x"
              << ", worst block " << worstBlock * 100.0 << " % of its budget (block " << block << ")\n";
    return 0;
}
} // namespace

int main (int argc, char* argv[])
{
    // Sets up JUCE's message system for the whole run, before any processor is created.
    juce::ScopedJuceInitialiser_GUI juceInitialiser;

    juce::StringArray args;
    // argv[0] is skipped, and the rest is read as UTF-8.
    for (int i = 1; i < argc; ++i)
        args.add (juce::CharPointer_UTF8 (argv[i]));

    Options options;
    try
    {
        // Exit codes are 2 for bad arguments or an exception, 1 when run fails, and 0 on success.
        if (! parseArguments (args, options))
        {
            printUsage();
            return 2;
        }
        return run (options);
    }
    catch (const std::exception& e)
    {
        std::cerr << e.what() << "\n";
        return 2;
    }
}
