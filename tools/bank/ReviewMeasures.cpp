#include "ReviewMeasures.h"

#include "Audition.h"

#include "processor/ZentrikAudioProcessor.h"

#include <algorithm>
#include <cmath>

namespace review
{
namespace
{
constexpr double levelHopSeconds = 0.01;
constexpr float audibleLevel = 1.0e-4f;       // -80 dBFS
constexpr float silentLevel = 1.0e-5f;        // -100 dBFS
constexpr double silenceGapSeconds = 0.005;
constexpr double pulseNeighbourhoodSeconds = 0.005; // either side
constexpr double pulseOwnSeconds = 0.0005;          // either side: the pulse itself
constexpr double pulseFactor = 10.0;           // 20 dB
constexpr double jumpReachSeconds = 0.002;    // either side
constexpr double jumpFloor = 0.01;            // -40 dBFS: smaller changes are no jump
constexpr double phraseGapSeconds = 0.1;      // between one triad's release and the next strike

int samplesFor (double seconds) { return (int) std::lround (seconds * audition::sampleRate); }

juce::AudioBuffer<float> renderHeld (int index, const std::vector<int>& notes, double heldSeconds)
{
    ZentrikAudioProcessor processor;
    audition::loadPreset (processor, index);
    return audition::play (processor, audition::heldNotes (notes, velocity, heldSeconds),
                           samplesFor (heldSeconds + tailSeconds));
}
} // namespace

const std::vector<int>& heldChord()
{
    static const std::vector<int> notes { 48, 52, 55 };
    return notes;
}

float loudestRmsDb (const juce::AudioBuffer<float>& audio, double windowSeconds)
{
    const int length = audio.getNumSamples();
    const int window = std::min (length, samplesFor (windowSeconds));
    const int hop = std::max (1, samplesFor (levelHopSeconds));
    if (window <= 0)
        return -200.0f;

    double loudest = 0.0;
    for (int first = 0; first + window <= length; first += hop)
    {
        double power = 0.0;
        for (int ch = 0; ch < audio.getNumChannels(); ++ch)
        {
            const auto* samples = audio.getReadPointer (ch, first);
            double sum = 0.0, squares = 0.0;
            for (int i = 0; i < window; ++i)
            {
                sum += samples[i];
                squares += (double) samples[i] * samples[i];
            }
            const double mean = sum / window;
            power += std::max (0.0, squares / window - mean * mean) / audio.getNumChannels();
        }
        loudest = std::max (loudest, power);
    }
    return loudest > 0.0 ? (float) (10.0 * std::log10 (loudest)) : -200.0f;
}

float lowPassShare (const juce::AudioBuffer<float>& audio, double hz)
{
    float worst = 0.0f;
    for (int ch = 0; ch < audio.getNumChannels(); ++ch)
        worst = std::max (worst, (float) audition::shareBelow (audio.getReadPointer (ch), audio.getNumSamples(), hz));
    return worst;
}

int countLonePulses (const juce::AudioBuffer<float>& audio, double from)
{
    const int length = audio.getNumSamples();
    const int reach = samplesFor (pulseNeighbourhoodSeconds);
    const int own = samplesFor (pulseOwnSeconds);
    const int gap = samplesFor (silenceGapSeconds);

    // Running sums of the squares per channel, so each neighbourhood costs a few look-ups.
    std::vector<std::vector<double>> sums ((size_t) audio.getNumChannels(), std::vector<double> ((size_t) length + 1, 0.0));
    for (int ch = 0; ch < audio.getNumChannels(); ++ch)
        for (int i = 0; i < length; ++i)
            sums[(size_t) ch][(size_t) i + 1] = sums[(size_t) ch][(size_t) i] + (double) audio.getSample (ch, i) * audio.getSample (ch, i);
    const auto energy = [&] (int ch, int a, int b)
    {
        a = juce::jlimit (0, length, a);
        b = juce::jlimit (0, length, b);
        return b > a ? sums[(size_t) ch][(size_t) b] - sums[(size_t) ch][(size_t) a] : 0.0;
    };

    int pulses = 0, quiet = 0;
    for (int i = std::max (0, samplesFor (from)); i < length; ++i)
    {
        float peak = 0.0f;
        bool standsOut = false;
        for (int ch = 0; ch < audio.getNumChannels(); ++ch)
        {
            const float level = std::abs (audio.getSample (ch, i));
            peak = std::max (peak, level);
            const double around = energy (ch, i - reach, i - own) + energy (ch, i + own + 1, i + reach + 1);
            standsOut = standsOut || (level >= audibleLevel && level > pulseFactor * std::sqrt (around / (2.0 * (reach - own))));
        }

        if (peak >= audibleLevel && (quiet >= gap || standsOut))
        {
            ++pulses;
            quiet = 0;
            i += own;
            continue;
        }
        quiet = peak < silentLevel ? quiet + 1 : 0;
    }
    return pulses;
}

int countJumps (const juce::AudioBuffer<float>& audio, float factor)
{
    const int length = audio.getNumSamples();
    std::vector<double> change ((size_t) std::max (0, length), 0.0);
    for (int i = 1; i < length; ++i)
        for (int ch = 0; ch < audio.getNumChannels(); ++ch)
            change[(size_t) i] += (double) audio.getSample (ch, i) - audio.getSample (ch, i - 1);

    const int reach = samplesFor (jumpReachSeconds);
    int jumps = 0;
    for (int i = reach + 1; i + reach < length; ++i)
    {
        const double d = std::abs (change[(size_t) i]);
        if (d < jumpFloor)
            continue;
        double before = 0.0, after = 0.0;
        for (int j = 1; j <= reach; ++j)
        {
            before = std::max (before, std::abs (change[(size_t) (i - j)]));
            after = std::max (after, std::abs (change[(size_t) (i + j)]));
        }
        if (d > factor * before && d > factor * after)
        {
            ++jumps;
            i += reach;
        }
    }
    return jumps;
}

juce::AudioBuffer<float> renderChord (int index) { return renderHeld (index, heldChord(), chordHeldSeconds); }
juce::AudioBuffer<float> renderBass (int index) { return renderHeld (index, { bassNote }, bassHeldSeconds); }
juce::AudioBuffer<float> renderNote (int index) { return renderHeld (index, { middleNote }, noteHeldSeconds); }

juce::AudioBuffer<float> renderPhrase (int index)
{
    // A minor, F major, C major, G major in close position around middle C.
    static const std::vector<int> chords[4] { { 57, 60, 64 }, { 57, 60, 65 }, { 55, 60, 64 }, { 55, 59, 62 } };

    juce::MidiMessageSequence sequence;
    for (int c = 0; c < phraseChords; ++c)
    {
        const double start = c * phraseChordSeconds * audition::sampleRate;
        const double end = ((c + 1) * phraseChordSeconds - phraseGapSeconds) * audition::sampleRate;
        for (int note : chords[c % 4])
        {
            sequence.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) velocity), std::floor (start));
            sequence.addEvent (juce::MidiMessage::noteOff (1, note), std::floor (end));
        }
    }
    sequence.sort();
    sequence.updateMatchedPairs();

    ZentrikAudioProcessor processor;
    audition::loadPreset (processor, index);
    return audition::play (processor, sequence, samplesFor (phraseChords * phraseChordSeconds + phraseTailSeconds));
}

Figures measure (int index, Renders* keep)
{
    const auto isFinite = [] (const juce::AudioBuffer<float>& audio)
    {
        for (int ch = 0; ch < audio.getNumChannels(); ++ch)
            for (int i = 0; i < audio.getNumSamples(); ++i)
                if (! std::isfinite (audio.getSample (ch, i)))
                    return false;
        return true;
    };

    Figures figures;
    const auto chord = renderChord (index);
    figures.chordLevelDb = loudestRmsDb (chord);
    figures.chordSubsonic = lowPassShare (chord);

    const auto bass = renderBass (index);
    figures.bassSubsonic = lowPassShare (bass);

    const auto note = renderNote (index);
    figures.noteSubsonic = lowPassShare (note);
    figures.lonePulses = countLonePulses (chord) + countLonePulses (note);

    const auto phrase = renderPhrase (index);
    figures.phraseJumps = countJumps (phrase);

    figures.finite = isFinite (chord) && isFinite (bass) && isFinite (note) && isFinite (phrase);
    if (keep != nullptr)
        *keep = { chord, bass, note, phrase };
    return figures;
}
} // namespace review
