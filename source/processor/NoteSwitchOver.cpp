#include "processor/ZentrikAudioProcessor.h"

namespace
{
constexpr int allNotesOffController = 123;
constexpr int allSoundOffController = 120;
} // namespace

void ZentrikAudioProcessor::trackPassedThroughNotes (const juce::MidiBuffer& midi) noexcept
{
    for (const auto metadata : midi)
    {
        const auto* data = metadata.data;
        if (metadata.numBytes < 3)
            continue;

        const int status = data[0] & 0xf0;
        auto& channelNotes = passedThroughNotes[(std::size_t) (data[0] & 0x0f)];
        const int note = data[1] & 0x7f;

        if (status == 0x90 && data[2] > 0)
        {
            channelNotes[(std::size_t) note] = true;
            anyNotePassedThrough = true;
        }
        else if (status == 0x80 || status == 0x90)
        {
            channelNotes[(std::size_t) note] = false;
        }
        else if (status == 0xb0 && (data[1] == allNotesOffController || data[1] == allSoundOffController))
        {
            channelNotes.fill (false);
        }
    }
}

void ZentrikAudioProcessor::releasePassedThroughNotes (juce::MidiBuffer& out)
{
    if (! anyNotePassedThrough)
        return;

    // These keys' note-offs will be taken by the arpeggiator or the sequencer from now on, so the
    // voices they started directly are released here.
    for (int channel = 0; channel < numMidiChannels; ++channel)
        for (int note = 0; note < 128; ++note)
            if (passedThroughNotes[(std::size_t) channel][(std::size_t) note])
            {
                const juce::uint8 noteOff[3] { (juce::uint8) (0x80 | channel), (juce::uint8) note, 0 };
                out.addEvent (noteOff, 3, 0);
                passedThroughNotes[(std::size_t) channel][(std::size_t) note] = false;
            }

    anyNotePassedThrough = false;
}

void ZentrikAudioProcessor::putSwitchOffsFirst (juce::MidiBuffer& midi)
{
    if (switchOffMidi.isEmpty())
        return;

    // At equal positions the synthesiser handles events in buffer order: the note-offs of what
    // stopped come before the new notes of what took over.
    switchMergeScratch.clear();
    appendMidiEvents (switchMergeScratch, switchOffMidi);
    appendMidiEvents (switchMergeScratch, midi);
    midi.clear();
    appendMidiEvents (midi, switchMergeScratch);
    switchOffMidi.clear();
}
