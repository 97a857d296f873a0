#pragma once

#include <juce_core/juce_core.h>

namespace platform
{
// What Windows reports about the bin of the drive that holds a file. The shell asked to recycle
// a file on a drive without a bin (a network share, most removable drives, a drive whose bin is
// turned off) deletes it for good and still reports success, so whether a bin will take the file
// is decided before it is asked to.
struct DriveBinFacts
{
    enum class DriveKind
    {
        fixed,
        removable,
        network,
        other // a CD, a RAM disk, or a drive the system could not name
    };

    DriveKind kind = DriveKind::other;
    bool binAnswers = false;   // the drive's bin answered a query about itself
    bool binTurnedOff = false; // the user's setting for the drive, or a policy, deletes at once
};

// True only when the bin surely keeps a file deleted from such a drive: Windows keeps a bin on
// fixed disks alone. Anything unknown counts as no bin, so the caller asks the user before
// anything is destroyed (a Documents folder redirected to a server, which does have a bin, is
// then asked about too).
bool binKeepsFilesFrom (const DriveBinFacts& drive) noexcept;

#if JUCE_WINDOWS
// The facts for the drive that holds `file`, as the system reports them now.
DriveBinFacts getDriveBinFacts (const juce::File& file);

// Moves `file` into the bin, only where binKeepsFilesFrom says the bin keeps it; false, with the
// file where it was, everywhere else. Should the bin refuse it all the same (a file larger than
// the bin may hold), the shell asks the user before it destroys anything.
bool moveToRecycleBin (const juce::File& file);
#endif
} // namespace platform
