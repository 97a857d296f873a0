#include "support/FileCallHooks.h"

#if defined(__linux__)
 #include <cerrno>
 #include <csignal>
 #include <cstdarg>
 #include <cstring>
 #include <dlfcn.h>
 #include <string>

namespace
{
std::atomic<bool> counting { false };
std::atomic<int> counted { 0 };
std::atomic<int> killAt { 0 };
std::atomic<filehooks::RenameHook> renameHook { nullptr };
std::string renameSuffix;
std::atomic<bool> locksRefused { false };
std::string refusedFolder;
std::atomic<bool> refusingRenames { false };

template <typename Function>
Function next (const char* name)
{
    return reinterpret_cast<Function> (::dlsym (RTLD_NEXT, name));
}

void countCall()
{
    if (! counting.load (std::memory_order_relaxed))
        return;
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
    if ((flags & createFlag) != 0 || (flags & temporaryFileFlag) == temporaryFileFlag)
    {
        va_list arguments;
        va_start (arguments, flags);
        mode = va_arg (arguments, unsigned int);
        va_end (arguments);
    }
    countCall();
    using Function = int (*) (const char*, int, ...);
    static const auto real = next<Function> ("open");
    return real (path, flags, mode);
}

extern "C" long write (int fd, const void* bytes, unsigned long size)
{
    countCall();
    using Function = long (*) (int, const void*, unsigned long);
    static const auto real = next<Function> ("write");
    return real (fd, bytes, size);
}

#define CORVANE_HOOKED_CALL(name, Parameters, arguments)    \
    extern "C" int name Parameters                          \
    {                                                       \
        countCall();                                        \
        using Function = int (*) Parameters;                \
        static const auto real = next<Function> (#name);    \
        return real arguments;                              \
    }

CORVANE_HOOKED_CALL (fsync, (int fd), (fd))
CORVANE_HOOKED_CALL (close, (int fd), (fd))
CORVANE_HOOKED_CALL (unlink, (const char* path), (path))

#undef CORVANE_HOOKED_CALL

extern "C" int flock (int fd, int operation)
{
    countCall();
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
    if (refusingRenames && std::strncmp (to, refusedFolder.c_str(), refusedFolder.size()) == 0
        && std::strncmp (from, refusedFolder.c_str(), refusedFolder.size()) != 0)
    {
        errno = 18; // EXDEV
        return -1;
    }
    if (auto* hook = renameHook.load(); hook != nullptr && endsWith (to, renameSuffix))
        hook (from, to);
    using Function = int (*) (const char*, const char*);
    static const auto real = next<Function> ("rename");
    return real (from, to);
}
#endif
