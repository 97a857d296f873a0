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

// Runs the rename hook for a move by another call (renameat2 in NoHardLinks.cpp): the moment
// before a file is moved into place is the same whichever call moves it.
void runRenameHook (const char* from, const char* to);

// While set, files below `root` behave as on a disk that keeps times to the second and hands a
// removed file's number to the next file of its name at once (ext4 with small inodes, ext3, FAT):
// lstat() reports a number made from the name as spelled and one fixed change time, so a file
// written again in that second looks like the one before it. With `foldCase`, the last part of
// each name is also taken without case by the calls that open, stat, move or remove a file, as on
// exFAT or FAT through FUSE, where each spelling of a name still gets a number of its own (folders
// are made case-blind by the test itself, with links). An empty root ends it.
void standInCoarseDisk (const char* root, bool foldCase);

// `path` as the stand-in disk names it (see standInCoarseDisk); `storage` holds the text when it
// differs.
const char* onCoarseDisk (const char* path, char* storage, unsigned long storageSize);

// What lstat() (interposed in FileLookupCounter.cpp) reports for `path` on the stand-in disk:
// `info` is its struct stat, changed in place when `result` is 0.
void afterLstat (int result, const char* path, void* info);

// Runs `hook` once, just before this process's next fsync() (a write's temporary file made
// durable, after the write checked its target and before it checks again and renames), or its next
// flock() (a step about to take its folder's lock): another program acting at that moment. The
// hook is disarmed before it runs, so it may make file calls of its own. Null disarms.
using CallHook = void (*)();
void runBeforeNextSync (CallHook hook);
void runBeforeNextLock (CallHook hook);

// While set, a rename() from outside `folder` into it fails with EXDEV, as between two volumes
// (a trash on another disk than the file); renames within the folder go on. Empty clears it.
void refuseRenamesInto (const char* folder);
} // namespace filehooks
