#include "support/FileCallHooks.h"

#if defined(__linux__)
 #include <cerrno>
 #include <csignal>
 #include <cstdarg>
 #include <cstring>
 #include <dlfcn.h>
 #include <string>
 #include <sys/stat.h>

namespace
{
// The flags and hooks are atomic; each string is changed only while its flag is off and becomes
// visible when the flag is set again.
std::atomic<bool> counting { false };
std::atomic<int> counted { 0 };
std::atomic<int> killAt { 0 };
std::atomic<filehooks::RenameHook> renameHook { nullptr };
std::string renameSuffix;
std::atomic<bool> locksRefused { false };
std::string refusedFolder;
std::atomic<bool> refusingRenames { false };
std::atomic<filehooks::CallHook> syncHook { nullptr };
std::atomic<filehooks::CallHook> lockHook { nullptr };

// exchange empties the slot before the hook runs, so each armed hook fires once, and a sync or
// lock that the hook itself makes doesn't run it again.
void runArmed (std::atomic<filehooks::CallHook>& armed)
{
    if (auto* hook = armed.exchange (nullptr))
        hook();
}

std::string coarseRoot;
std::atomic<bool> coarse { false };
bool coarseFoldsCase = false;

template <typename Function>
Function next (const char* name)
{
    // RTLD_NEXT finds the next definition in lookup order, the C library's, so a hook forwards
    // instead of calling itself.
    return reinterpret_cast<Function> (::dlsym (RTLD_NEXT, name));
}

void countCall()
{
    if (! counting.load (std::memory_order_relaxed))
        return;
    // Counted before the real call: with killAt at 3, the process dies at the third hooked call
    // before that call runs. killAt 0 never matches, since n starts at 1.
    const int n = ++counted;
    if (n == killAt.load())
        ::raise (SIGKILL);
}

bool endsWith (const char* text, const std::string& suffix)
{
    const auto length = std::strlen (text);
    return length >= suffix.size() && std::memcmp (text + length - suffix.size(), suffix.data(), suffix.size()) == 0;
}

// The flags that make open() read a mode argument (O_CREAT, O_TMPFILE) on Linux.
constexpr int createFlag = 0100;
constexpr int temporaryFileFlag = 020000000;
} // namespace

void filehooks::killBeforeCall (int n)
{
    counted = 0;
    killAt = n;
    counting = true;
}

void filehooks::countCalls()
{
    killBeforeCall (0);
}

void filehooks::refuseLocks (bool refuse)
{
    locksRefused = refuse;
}

void filehooks::noteFileCall()
{
    countCall();
}

int filehooks::callsCounted()
{
    return counted.load();
}

void filehooks::setRenameHook (const char* targetSuffix, RenameHook hook)
{
    renameSuffix = targetSuffix;
    renameHook = hook;
}

void filehooks::clearRenameHook()
{
    renameHook = nullptr;
}

void filehooks::runBeforeNextSync (CallHook hook)
{
    syncHook = hook;
}

void filehooks::runBeforeNextLock (CallHook hook)
{
    lockHook = hook;
}

void filehooks::runRenameHook (const char* from, const char* to)
{
    if (auto* hook = renameHook.load(); hook != nullptr && endsWith (to, renameSuffix))
        hook (from, to);
}

void filehooks::standInCoarseDisk (const char* root, bool foldCase)
{
    // The root must be longer than "/" to turn the disk on: "" and "/" leave it off, and "/tmp/x"
    // becomes "/tmp/x/" and turns it on.
    coarse = false;
    coarseRoot = root;
    if (! coarseRoot.empty() && coarseRoot.back() != '/')
        coarseRoot += '/';
    coarseFoldsCase = foldCase;
    coarse = coarseRoot.size() > 1;
}

const char* filehooks::onCoarseDisk (const char* path, char* storage, unsigned long storageSize)
{
    if (! coarse.load() || ! coarseFoldsCase || path == nullptr || std::strncmp (path, coarseRoot.c_str(), coarseRoot.size()) != 0)
        return path;
    const auto length = std::strlen (path);
    if (length + 1 > storageSize)
        return path;
    std::memcpy (storage, path, length + 1);
    const char* lastSlash = std::strrchr (storage, '/');
    // Only the last component is lowered, in ASCII: "/root/Dir/Preset.XML" becomes
    // "/root/Dir/preset.xml". The root ends in a slash, so lastSlash is found.
    for (auto* c = storage + (lastSlash - storage) + 1; *c != 0; ++c)
        if (*c >= 'A' && *c <= 'Z')
            *c = (char) (*c - 'A' + 'a');
    return storage;
}

void filehooks::refuseRenamesInto (const char* folder)
{
    refusingRenames = false;
    refusedFolder = folder;
    if (! refusedFolder.empty() && refusedFolder.back() != '/')
        refusedFolder += '/';
    refusingRenames = refusedFolder.size() > 1;
}

// Only the symbol names matter, as in FileLookupCounter.cpp; each call goes on to the real one.
extern "C" int open (const char* path, int flags, ...)
{
    unsigned int mode = 0;
    // Reading a variadic argument that was never passed is undefined, so the mode is read only
    // when a flag that carries one is set; otherwise 0 is forwarded.
    if ((flags & createFlag) != 0 || (flags & temporaryFileFlag) == temporaryFileFlag)
    {
        va_list arguments;
        va_start (arguments, flags);
        mode = va_arg (arguments, unsigned int);
        va_end (arguments);
    }
    countCall();
    char storage[4096];
    using Function = int (*) (const char*, int, ...);
    static const auto real = next<Function> ("open");
    return real (filehooks::onCoarseDisk (path, storage, sizeof (storage)), flags, mode);
}

// The number a file of this spelling gets on the stand-in disk: the same for every file of the name.
static unsigned long long numberOfName (const char* path)
{
    // Xors each byte in, then multiplies, so the number depends on every byte and its order; case
    // variants of a name get different numbers.
    unsigned long long hash = 1469598103934665603ull;
    for (const auto* c = path; *c != 0; ++c)
        hash = (hash ^ (unsigned char) *c) * 1099511628211ull;
    return hash;
}

template <typename Stat>
static int coarseStat (int result, const char* path, Stat* info)
{
    // Only successful results under the root are changed: the inode comes from the spelling, and
    // every file gets the same change and modification time.
    if (result == 0 && coarse.load() && std::strncmp (path, coarseRoot.c_str(), coarseRoot.size()) == 0)
    {
        info->st_ino = (decltype (info->st_ino)) numberOfName (path);
        info->st_ctim.tv_sec = info->st_mtim.tv_sec = 1700000000;
        info->st_ctim.tv_nsec = info->st_mtim.tv_nsec = 0;
    }
    return result;
}

void filehooks::afterLstat (int result, const char* path, void* info)
{
    coarseStat (result, path, static_cast<struct stat*> (info));
}

#define CORVANE_HOOKED_CALL(name, Parameters, arguments)    \
    extern "C" int name Parameters                          \
    {                                                       \
        countCall();                                        \
        using Function = int (*) Parameters;                \
        static const auto real = next<Function> (#name);    \
        return real arguments;                              \
    }

CORVANE_HOOKED_CALL (close, (int fd), (fd))
extern "C" int unlink (const char* path)
{
    countCall();
    char storage[4096];
    using Function = int (*) (const char*);
    static const auto real = next<Function> ("unlink");
    return real (filehooks::onCoarseDisk (path, storage, sizeof (storage)));
}

#undef CORVANE_HOOKED_CALL

extern "C" int fsync (int fd)
{
    countCall();
    runArmed (syncHook);
    using Function = int (*) (int);
    static const auto real = next<Function> ("fsync");
    return real (fd);
}

extern "C" int flock (int fd, int operation)
{
    countCall();
    runArmed (lockHook);
    // The armed hook runs even for a refused lock, and a refused lock never reaches the real
    // flock.
    if (locksRefused)
    {
        errno = 37; // ENOLCK
        return -1;
    }
    using Function = int (*) (int, int);
    static const auto real = next<Function> ("flock");
    return real (fd, operation);
}

extern "C" int rename (const char* from, const char* to)
{
    countCall();
    // Refused only when the target is in the folder and the source isn't: with folder "/f/",
    // "/out/a" to "/f/b" fails, while "/f/a" to "/f/b" goes through.
    if (refusingRenames && std::strncmp (to, refusedFolder.c_str(), refusedFolder.size()) == 0
        && std::strncmp (from, refusedFolder.c_str(), refusedFolder.size()) != 0)
    {
        errno = 18; // EXDEV
        return -1;
    }
    // The hook sees the paths as given, before their case is lowered.
    filehooks::runRenameHook (from, to);
    char fromStorage[4096], toStorage[4096];
    using Function = int (*) (const char*, const char*);
    static const auto real = next<Function> ("rename");
    return real (filehooks::onCoarseDisk (from, fromStorage, sizeof (fromStorage)),
                 filehooks::onCoarseDisk (to, toStorage, sizeof (toStorage)));
}
#endif
