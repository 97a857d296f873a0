#include "processor/ZentrikAudioProcessor.h"

#include "processor/MidiBytes.h"

void ZentrikAudioProcessor::trackPassedThroughNotes (const juce::MidiBuffer& midi) noexcept
{
    for (const auto metadata : midi)
    {
        const auto* data = metadata.data;
        const auto numBytes = metadata.numBytes;
        if (numBytes < 3)
            continue;

        auto& channelNotes = passedThroughNotes[(std::size_t) (data[0] & 0x0f)];
        const int note = data[1] & 0x7f;

        if (midibytes::isNoteOn (data, numBytes))
        {
            channelNotes[(std::size_t) note] = true;
            anyNotePassedThrough = true;
        }
        else if (midibytes::isNoteOff (data, numBytes))
        {
            channelNotes[(std::size_t) note] = false;
        }
        else if (midibytes::isPanic (data, numBytes))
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
                midibytes::addNote (out, false, channel + 1, note, 0, 0);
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
    midibytes::appendMidiEvents (switchMergeScratch, switchOffMidi);
    midibytes::appendMidiEvents (switchMergeScratch, midi);
    midi.clear();
    midibytes::appendMidiEvents (midi, switchMergeScratch);
    switchOffMidi.clear();
}
