/*
 * Enables voice stealing and renders in sub-blocks of at least 32 samples.
 */
#include "engine/CorvaneSynth.h"

CorvaneSynth::CorvaneSynth()
{
    setNoteStealingEnabled (true);
    setMinimumRenderingSubdivisionSize (32, false);
}
