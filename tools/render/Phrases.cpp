#include "Phrases.h"

namespace phrases
{
namespace
{
struct Note
{
    double startBeat;
    double lengthBeats;
    int note;
    int velocity;
};

void add (juce::MidiMessageSequence& sequence, const Note& n, double secondsPerBeat)
{
    sequence.addEvent (juce::MidiMessage::noteOn (1, n.note, (juce::uint8) n.velocity), n.startBeat * secondsPerBeat);
    sequence.addEvent (juce::MidiMessage::noteOff (1, n.note), (n.startBeat + n.lengthBeats) * secondsPerBeat);
}

// Four bars of four-note chords, one per bar, held almost to the next.
void chords (juce::MidiMessageSequence& sequence, double spb)
{
    const int voicings[4][4] { { 48, 55, 58, 63 }, { 44, 51, 55, 60 }, { 46, 53, 58, 62 }, { 43, 50, 55, 59 } };
    for (int bar = 0; bar < 4; ++bar)
        for (int k = 0; k < 4; ++k)
            add (sequence, { bar * 4.0, 3.75, voicings[bar][k], 90 + 8 * (k % 2) }, spb);
}

// A sixteenth-note bass line, two bars repeated twice, with accents.
void line (juce::MidiMessageSequence& sequence, double spb)
{
    const int notes[16] { 36, 48, 43, 48, 46, 48, 39, 41, 36, 48, 43, 51, 50, 48, 46, 43 };
    for (int rep = 0; rep < 4; ++rep)
        for (int i = 0; i < 16; ++i)
            add (sequence, { rep * 4.0 + i * 0.25, 0.2, notes[i], i % 4 == 0 ? 120 : 84 }, spb);
}

// A legato mono line: every note overlaps the next, so a glide patch slides between them.
void glide (juce::MidiMessageSequence& sequence, double spb)
{
    const int notes[8] { 48, 55, 60, 58, 63, 62, 55, 51 };
    for (int rep = 0; rep < 4; ++rep)
        for (int i = 0; i < 8; ++i)
            add (sequence, { rep * 4.0 + i * 0.5, 0.55, notes[i], 100 }, spb);
}

// Sixteen simultaneous notes restruck every half bar: keeps every voice busy.
void dense (juce::MidiMessageSequence& sequence, double spb)
{
    for (int hit = 0; hit < 8; ++hit)
        for (int k = 0; k < 16; ++k)
            add (sequence, { hit * 2.0, 1.9, 36 + 3 * k + (hit % 2), 70 + (k * 7) % 50 }, spb);
}
} // namespace

juce::StringArray names() { return { "chords", "line", "glide", "dense" }; }

juce::MidiMessageSequence makePhrase (const juce::String& name, double bpm)
{
    juce::MidiMessageSequence sequence;
    const double spb = 60.0 / bpm;

    if (name == "chords")     chords (sequence, spb);
    else if (name == "line")  line (sequence, spb);
    else if (name == "glide") glide (sequence, spb);
    else if (name == "dense") dense (sequence, spb);

    sequence.sort();
    sequence.updateMatchedPairs();
    return sequence;
}
} // namespace phrases
