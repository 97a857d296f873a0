// Whether a delete may go to Windows' bin, decided from what the system reports of the drive: the
// shell's recycle destroys a file on a drive without a bin and still reports success, so anything
// but a fixed disk whose bin answers and is not turned off counts as no bin. The facts are read
// on Windows alone; the decision is the same function everywhere, so it is tested here.
#include "platform/RecycleBin.h"

#include <gtest/gtest.h>

TEST (RecycleBinTest, OnlyAFixedDiskWithAWorkingBinKeepsADeletedFile)
{
    using Kind = platform::DriveBinFacts::DriveKind;
    struct Case
    {
        const char* what;
        platform::DriveBinFacts drive;
        bool keeps;
    };
    const Case cases[] {
        { "a fixed disk with its bin", { Kind::fixed, true, false }, true },
        { "a fixed disk whose bin is turned off", { Kind::fixed, true, true }, false },
        { "a fixed disk whose bin does not answer", { Kind::fixed, false, false }, false },
        { "a network share", { Kind::network, false, false }, false },
        { "a network share that answers for a bin", { Kind::network, true, false }, false },
        { "a USB stick", { Kind::removable, false, false }, false },
        { "a removable drive that answers for a bin", { Kind::removable, true, false }, false },
        { "a CD or RAM disk", { Kind::other, true, false }, false },
        { "nothing known", {}, false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (platform::binKeepsFilesFrom (c.drive), c.keeps) << c.what;
}
