#pragma once

// No system header here: NoHardLinks.cpp defines link() and renameat2() itself and must not see
// the C library's declarations of them.
#include <atomic>

namespace filefailures
{
// While it lives, this process's file system behaves as FAT, exFAT or many network mounts do: no
// hard links (link() fails with EPERM) and, unless `renameWithoutReplaceWorks`, no rename that
// refuses an existing target (renameat2 with a flag fails with EINVAL). The calls are interposed
// in NoHardLinks.cpp for the whole test executable; outside a scope they pass on unchanged.
class ScopedNoHardLinks
{
public:
    explicit ScopedNoHardLinks (bool renameWithoutReplaceWorks)
    {
        linkRefused = true;
        renameNoReplaceRefused = ! renameWithoutReplaceWorks;
    }

    ~ScopedNoHardLinks()
    {
        linkRefused = false;
        renameNoReplaceRefused = false;
    }

    ScopedNoHardLinks (const ScopedNoHardLinks&) = delete;
    ScopedNoHardLinks& operator= (const ScopedNoHardLinks&) = delete;

    static std::atomic<bool> linkRefused, renameNoReplaceRefused;
    // While set, runs each time renameat2 is refused: another program acting at that moment.
    static std::atomic<void (*)()> onRenameRefused;
};
} // namespace filefailures
