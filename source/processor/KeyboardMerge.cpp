#include "processor/ZentrikAudioProcessor.h"

void ZentrikAudioProcessor::mergeKeyboard (juce::MidiBuffer& midi, int numSamples)
{
    if (numSamples > 0)
    {
        keyboardState.processNextMidiBuffer (midi, 0, numSamples, true);
        if (keyboardHeldBack.isEmpty())
            return;

        // Keys pressed before the empty blocks come before anything of this block: at equal
        // positions the synthesiser handles events in buffer order.
        keyboardScratch.clear();
        midibytes::appendMidiEvents (keyboardScratch, keyboardHeldBack);
        midibytes::appendMidiEvents (keyboardScratch, midi);
        midi.clear();
        midibytes::appendMidiEvents (midi, keyboardScratch);
        keyboardHeldBack.clear();
        return;
    }

    // An empty block has no sample to put the on-screen keys on, so they wait for the next block
    // with samples; the key state must still follow the host's notes now. The framework updates
    // the state and hands out the queued keys in one locked call, appending the keys after the
    // buffer's own events, so the host's events go in first, all at sample 0, and whatever follows
    // them is held back.
    keyboardScratch.clear();
    midibytes::EventRunCursor scratchCursor;
    int hostEvents = 0;
    for (const auto metadata : midi)
    {
        midibytes::addEventInRun (keyboardScratch, scratchCursor, metadata.data, metadata.numBytes, 0);
        ++hostEvents;
    }

    keyboardState.processNextMidiBuffer (keyboardScratch, 0, 1, true);

    int index = 0;
    midibytes::EventRunCursor heldBackCursor;
    for (const auto metadata : keyboardScratch)
        if (index++ >= hostEvents)
            midibytes::addEventInRun (keyboardHeldBack, heldBackCursor, metadata.data, metadata.numBytes, 0);
}
