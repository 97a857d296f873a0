/*
 * Renders a factory preset through the processor and measures what comes out. phraseFor picks a
 * phrase from the preset's arpeggiator switch, name and category. makePhrase turns that phrase
 * into note events timed in samples. A Player feeds those events to the processor block by block
 * and collects the stereo output. render runs all of this on a fresh processor, then derives peak,
 * DC-free loudness, offset and sub-20 Hz share from the buffer through shareBelow, acPower and
 * offsetRatio, with event timestamps and buffer positions sharing one sample clock.
 */
#include "Audition.h"

#include "presets/FactoryPreset.h"
#include "processor/ZentrikAudioProcessor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace audition
{
namespace
{
// No processBlock call gets more than this many samples; the processor and the Player's scratch
// buffer are prepared for it.
constexpr int block = 512; // the host's block

// A case-sensitive substring test, so "bass" does not match "Bass".
bool contains (const char* text, const char* word) { return std::strstr (text, word) != nullptr; }

// Only the first ARP_ON entry counts, and any value above 0.5 is on; a preset that never lists
// ARP_ON counts as off.
bool setsArpOn (const FactoryPreset& preset)
{
    for (const auto& v : preset.values)
        if (std::strcmp (v.paramID, "ARP_ON") == 0)
            return v.value > 0.5f;
    return false;
}

struct Note
{
    double startBeat;
    double lengthBeats;
    int note;
    int velocity;
};

// Beats become samples at the fixed tempo: 48000 * 60 / 120 = 24000 samples a beat. A note at beat
// 0.5 lasting 0.25 beats turns on at sample 12000 and off at 18000. Flooring keeps the timestamps
// on whole samples, matching the Player's integer block positions.
void add (juce::MidiMessageSequence& sequence, const Note& n)
{
    const double samplesPerBeat = sampleRate * 60.0 / bpm;
    sequence.addEvent (juce::MidiMessage::noteOn (1, n.note, (juce::uint8) n.velocity),
                       std::floor (n.startBeat * samplesPerBeat));
    sequence.addEvent (juce::MidiMessage::noteOff (1, n.note),
                       std::floor ((n.startBeat + n.lengthBeats) * samplesPerBeat));
}

// The offset (0 Hz) of samples [0, count): a Hann-weighted mean, so the part-cycles at the
// window's edges of the notes themselves do not read as an offset.
double offsetOf (const float* samples, int count)
{
    double weighted = 0.0, weights = 0.0;
    for (int i = 0; i < count; ++i)
    {
        // A Hann window sampled at bin centres (i + 0.5), so the weights are symmetric and none is
        // exactly zero, while the ends of the stretch count least.
        const double w = 0.5 - 0.5 * std::cos (juce::MathConstants<double>::twoPi * (i + 0.5) / count);
        weighted += w * samples[i];
        weights += w;
    }
    // An empty stretch has no weight and reads as no offset.
    return weights > 0.0 ? weighted / weights : 0.0;
}

} // namespace

// The result is clamped to [0, 1]; an empty or all-zero input gives 0.
double shareBelow (const float* samples, int count, double hz)
{
    // One biquad in transposed direct form II; s1 and s2 start at zero, so the filter starts from
    // silence.
    struct Section
    {
        double b0, b1, b2, a1, a2, s1 = 0.0, s2 = 0.0;

        double process (double x) noexcept
        {
            const double y = b0 * x + s1;
            s1 = b1 * x - a1 * y + s2;
            s2 = b2 * x - a2 * y;
            return y;
        }
    };

    // Bilinear transform with the cutoff prewarped: at 20 Hz and 48 kHz, k = tan(pi * 20 / 48000),
    // about 0.00131.
    const double k = std::tan (juce::MathConstants<double>::pi * hz / sampleRate);
    auto lowPass = [k] (double q)
    {
        // The coefficients are normalised so a0 is 1, and the numerator k² times (1, 2, 1) gives
        // unity gain at 0 Hz.
        const double norm = 1.0 / (1.0 + k / q + k * k);
        return Section { k * k * norm, 2.0 * k * k * norm, k * k * norm, 2.0 * (k * k - 1.0) * norm,
                         (1.0 - k / q + k * k) * norm };
    };
    // These are the two section qualities of a fourth-order Butterworth; in series they give its
    // flat pass band and -3 dB at hz.
    Section first = lowPass (0.54119610), second = lowPass (1.30656296);

    double all = 0.0, below = 0.0;
    for (int i = 0; i < count; ++i)
    {
        const double x = samples[i];
        // Both sections run in series on each sample, and input and filtered energy are summed
        // over the same samples.
        const double low = second.process (first.process (x));
        all += x * x;
        below += low * low;
    }
    return all > 0.0 ? juce::jlimit (0.0, 1.0, below / all) : 0.0;
}

const char* phraseName (Phrase phrase)
{
    switch (phrase)
    {
        case Phrase::chord:     return "chord";
        case Phrase::stabs:     return "stabs";
        case Phrase::bassLine:  return "bass line";
        case Phrase::leadLine:  return "lead line";
        case Phrase::notes:     return "notes";
        case Phrase::heldChord: return "held chord";
        case Phrase::heldNote:  return "held note";
    }
    return "?";
}

// The checks run in order and the first match wins. The arpeggiator switch overrides everything,
// and "Bass" in a name beats "Lead". For example, an FX preset whose name contains "Zap" is played
// as separate notes, not as a held note.
Phrase phraseFor (const FactoryPreset& preset)
{
    const auto* category = preset.category;
    const auto* name = preset.name;

    if (setsArpOn (preset))
        return Phrase::heldChord;
    // A bell or a zap is struck and dies away while held, whatever its category.
    if (contains (name, "Bell") || contains (name, "Zap"))
        return Phrase::notes;
    if (std::strcmp (category, "FX") == 0)
        return Phrase::heldNote;
    if (std::strcmp (category, "MOTION") == 0)
        return Phrase::heldChord;
    if (contains (name, "Bass"))
        return Phrase::bassLine;
    if (contains (name, "Lead") || std::strcmp (category, "LEAD") == 0)
        return Phrase::leadLine;
    if (contains (name, "Stab") || contains (name, "Hit") || contains (name, "Snare") || contains (name, "Clank"))
        return Phrase::stabs;
    if (std::strcmp (category, "PLUCKS & BELLS") == 0 || contains (name, "Pluck") || contains (name, "Bell")
        || contains (name, "Pizzicato"))
        return Phrase::notes;
    return Phrase::chord;
}

juce::MidiMessageSequence makePhrase (Phrase phrase)
{
    juce::MidiMessageSequence sequence;
    // heldSeconds at the fixed tempo is 2 * 120 / 60 = 4 beats, so held phrases fill the whole 2 s
    // and every other phrase ends by beat 4.
    const double beats = heldSeconds * bpm / 60.0;

    switch (phrase)
    {
        case Phrase::chord:
            for (int note : { 48, 55, 60, 63 })
                add (sequence, { 0.0, beats, note, 100 });
            break;

        case Phrase::stabs:
            // Hits start at beats 0.5, 1.5, 2.5 and 3.5 and last a quarter beat each, so the last
            // one ends at 3.75.
            for (int hit = 0; hit < 4; ++hit)
                for (int note : { 48, 55, 60, 63 })
                    add (sequence, { hit * 1.0 + 0.5, 0.25, note, 110 });
            break;

        case Phrase::bassLine:
        {
            const int line[16] { 36, 48, 43, 36, 46, 48, 39, 41, 36, 48, 43, 51, 50, 48, 46, 43 };
            for (int i = 0; i < 16; ++i)
                add (sequence, { i * 0.25, 0.2, line[i], i % 4 == 0 ? 120 : 90 });
            break;
        }

        case Phrase::leadLine:
        {
            const int line[8] { 60, 63, 67, 70, 72, 70, 67, 65 };
            for (int i = 0; i < 8; ++i)
                add (sequence, { i * 0.5, i == 7 ? 0.5 : 0.55, line[i], 105 });
            break;
        }

        case Phrase::notes:
        {
            const int line[4] { 60, 67, 64, 72 };
            // Notes start one beat apart and are held 0.8 beats each, so the last ends at beat
            // 3.8.
            for (int i = 0; i < 4; ++i)
                add (sequence, { i * 1.0, 0.8, line[i], 105 });
            break;
        }

        case Phrase::heldChord:
            for (int note : { 48, 52, 55 })
                add (sequence, { 0.0, beats, note, 100 });
            break;

        case Phrase::heldNote:
            add (sequence, { 0.0, beats, 60, 100 });
            break;
    }

    // Events were added note by note, on then off, so they must be sorted by time;
    // updateMatchedPairs then links each note-off to its note-on.
    sequence.sort();
    sequence.updateMatchedPairs();
    return sequence;
}

// Overrides whose ID names no parameter are skipped silently. Each value is converted from its own
// units to the normalised range, and is set after the preset so it wins over it.
void loadPreset (ZentrikAudioProcessor& processor, int index, const Overrides& overrides)
{
    processor.loadFactoryPreset (index);
    for (const auto& [id, value] : overrides)
        if (auto* parameter = processor.parameters.getParameter (id))
            parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

float Result::peakBeforeClipper() const noexcept
{
    // This inverts tanh: a peak of 0.5 came from about 0.549 before the clipper. A peak of 1 or
    // more cannot come out of tanh and reads as infinite.
    return peak < 1.0f ? (float) std::atanh ((double) peak) : std::numeric_limits<float>::infinity();
}

juce::MidiMessageSequence heldNotes (const std::vector<int>& notes, int velocity, double secondsHeld)
{
    juce::MidiMessageSequence sequence;
    // Every note starts at sample 0; a 0.5 s hold releases at sample 24000.
    const auto release = std::floor (secondsHeld * sampleRate);
    for (int note : notes)
    {
        sequence.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) velocity), 0.0);
        sequence.addEvent (juce::MidiMessage::noteOff (1, note), release);
    }
    sequence.sort();
    sequence.updateMatchedPairs();
    return sequence;
}

Player::Player (ZentrikAudioProcessor& p) : processor (p), buffer (2, block)
{
    // The processor gets no inputs and two outputs, at the fixed rate and block size, and the play
    // head is installed before any block runs.
    processor.setPlayConfigDetails (0, 2, sampleRate, block);
    processor.prepareToPlay (sampleRate, block);
    playHead.bpm = bpm;
    processor.setPlayHead (&playHead);
    midi.ensureSize (1024);
}

Player::~Player()
{
    processor.releaseResources();
    processor.setPlayHead (nullptr);
}

void Player::play (const juce::MidiMessageSequence& sequence, int samples)
{
    // A negative length plays nothing. The output grows to the new end and keeps what earlier
    // calls wrote.
    const int end = played + juce::jmax (0, samples);
    audio.setSize (2, end, true, true, true);

    // Events are found by time, so a sequence may be given whole or a stretch at a time.
    int nextEvent = sequence.getNextIndexAtTime ((double) played);
    // Blocks are cut from the running position, so a second call continues the same timeline; 600
    // samples from position 0 play as blocks of 512 and 88.
    for (int start = played; start < end; start += block)
    {
        const int n = juce::jmin (block, end - start);
        midi.clear();
        for (; nextEvent < sequence.getNumEvents(); ++nextEvent)
        {
            const auto& message = sequence.getEventPointer (nextEvent)->message;
            // Events at or past this block's end wait for a later block, and nextEvent carries
            // over so no event is sent twice.
            if (message.getTimeStamp() >= start + n)
                break;
            // Each timestamp becomes an offset within the block, clamped into [0, n - 1].
            midi.addEvent (message, juce::jlimit (0, n - 1, (int) message.getTimeStamp() - start));
        }

        buffer.setSize (2, n, false, false, true);
        // The play head reports the block's start, so anything synced to it sees the rendered
        // position.
        playHead.seconds = start / sampleRate;
        processor.processBlock (buffer, midi);
        for (int ch = 0; ch < 2; ++ch)
            audio.copyFrom (ch, start, buffer, ch, 0, n);
    }
    played = end;
}

juce::AudioBuffer<float> play (ZentrikAudioProcessor& processor, const juce::MidiMessageSequence& sequence,
                               int totalSamples)
{
    // The processor is prepared, played and released within this call, and the output is returned
    // as a copy.
    Player player (processor);
    player.play (sequence, totalSamples);
    return player.output();
}

Result render (int index, double extraTailSeconds, const Overrides& overrides)
{
    // index must lie within the factory bank.
    const auto& preset = getFactoryPresets()[(size_t) index];

    ZentrikAudioProcessor processor;
    loadPreset (processor, index, overrides);

    // With no tail this is ceil(2.5 * 48000) = 120000 samples; the tool's default 1.5 s tail makes
    // it 192000.
    const auto total = (int) std::ceil ((heldSeconds + releaseSeconds + juce::jmax (0.0, extraTailSeconds)) * sampleRate);

    Result result;
    result.audio = play (processor, makePhrase (phraseFor (preset)), total);
    result.voiceStarts = processor.voiceShared.noteCounter;

    // Loudness leaves out any DC offset: it takes headroom but is not heard.
    const auto first = (int) (measureFrom * sampleRate);
    const auto last = (int) (heldSeconds * sampleRate);
    const double count = (double) (last - first);
    double meanSquare = 0.0;
    for (int ch = 0; ch < 2; ++ch)
    {
        const auto* samples = result.audio.getReadPointer (ch);
        double sum = 0.0, sumSquares = 0.0;
        for (int i = 0; i < total; ++i)
        {
            const float s = samples[i];
            result.finite = result.finite && std::isfinite (s);
            result.peak = juce::jmax (result.peak, std::abs (s));
            if (i >= first && i < last)
            {
                sum += s;
                sumSquares += (double) s * s;
            }
        }
        const double mean = sum / count;
        // Each channel's AC power is its variance over the window, clamped at zero against
        // rounding; halving and summing averages the two channels.
        meanSquare += juce::jmax (0.0, sumSquares / count - mean * mean) / 2.0;

        // The low share stops at the end of the release, leaving out the listening tail, and the
        // worse channel is kept.
        const auto notesAndRelease = juce::jmin (total, (int) ((heldSeconds + releaseSeconds) * sampleRate));
        result.lowShare = juce::jmax (result.lowShare, (float) shareBelow (samples, notesAndRelease, 20.0));
    }

    result.dcRatio = offsetRatio (result.audio, first, last);
    result.rmsDb = meanSquare > 0.0 ? (float) (10.0 * std::log10 (meanSquare)) : -200.0f;
    return result;
}

// Population variance in one pass; a non-positive count gives 0.
double acPower (const float* samples, int count)
{
    if (count <= 0)
        return 0.0;
    double sum = 0.0, squares = 0.0;
    for (int i = 0; i < count; ++i)
    {
        sum += samples[i];
        squares += (double) samples[i] * samples[i];
    }
    const double mean = sum / count;
    return juce::jmax (0.0, squares / count - mean * mean);
}

float offsetRatio (const juce::AudioBuffer<float>& audio, int first, int last)
{
    // The window is clamped into the buffer with last no earlier than first, so a reversed or
    // out-of-range window gives 0.
    first = juce::jlimit (0, audio.getNumSamples(), first);
    last = juce::jlimit (first, audio.getNumSamples(), last);
    const int count = last - first;
    float worst = 0.0f;
    for (int ch = 0; ch < audio.getNumChannels() && count > 0; ++ch)
    {
        const auto* samples = audio.getReadPointer (ch, first);
        const double variance = acPower (samples, count);
        // Channels with no AC power are skipped. An offset of 0.01 against an AC level of 0.1
        // gives 0.1, printed as 10 dc%.
        if (variance > 0.0)
            worst = juce::jmax (worst, (float) (std::abs (offsetOf (samples, count)) / std::sqrt (variance)));
    }
    return worst;
}

// The values are taken by copy, so sorting leaves the caller's vector alone. For {3, 1, 4, 2} the
// middle pair is 2 and 3, giving 2.5.
float median (std::vector<float> values)
{
    if (values.empty())
        return 0.0f;
    std::sort (values.begin(), values.end());
    const auto mid = values.size() / 2;
    return values.size() % 2 == 1 ? values[mid] : 0.5f * (values[mid - 1] + values[mid]);
}
} // namespace audition
