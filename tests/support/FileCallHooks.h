#pragma once

// No system header here: FileCallHooks.cpp defines open(), write() and their relatives itself and
// must not see the C library's declarations of them.
#include <atomic>

// Points inside this process's file writes where a test steps in, as a second process or a crash
// would: the calls are interposed in FileCallHooks.cpp for the whole test executable and pass on
// unchanged while nothing is armed. Linux only.
namespace filehooks
{
// Kills this process (SIGKILL, as a crash or a host killed mid-save) just before its n-th file call
// from now: open, write, fsync, close, rename, link, renameat2, unlink or flock. 0 disarms. Meant
// for a forked child.
void killBeforeCall (int n);

// The file calls counted since the last killBeforeCall, armed or not (countCalls starts counting).
void countCalls();
int callsCounted();

// While true, flock() fails with ENOLCK, as on a disk that offers no locks.
void refuseLocks (bool refuse);

// Counts one call made by another interposed function (link() and renameat2() in NoHardLinks.cpp).
void noteFileCall();

// While set, runs before every rename() whose target path ends with `targetSuffix`: a test widens
// the moment between a writer's checks and its rename with it, or lets another party act there.
using RenameHook = void (*) (const char* from, const char* to);
void setRenameHook (const char* targetSuffix, RenameHook hook);
void clearRenameHook();

// While set, a rename() from outside `folder` into it fails with EXDEV, as between two volumes
// (a trash on another disk than the file); renames within the folder go on. Empty clears it.
void refuseRenamesInto (const char* folder);
} // namespace filehooks
