/*
 * Defines link and renameat2 with C linkage so they run before the C library's. Each notes its
 * call with filehooks and refuses it while a ScopedNoHardLinks flag says so. Otherwise it maps
 * both paths through onCoarseDisk and forwards them to the real function found with
 * dlsym(RTLD_NEXT).
 */
#include "support/NoHardLinks.h"

#include "support/FileCallHooks.h"

#if defined(__linux__)
 #include <cerrno>
 #include <dlfcn.h>

std::atomic<bool> filefailures::ScopedNoHardLinks::linkRefused { false };
std::atomic<bool> filefailures::ScopedNoHardLinks::renameNoReplaceRefused { false };
std::atomic<void (*)()> filefailures::ScopedNoHardLinks::onRenameRefused { nullptr };

namespace
{
template <typename Function>
Function next (const char* name)
{
    return reinterpret_cast<Function> (::dlsym (RTLD_NEXT, name));
}
} // namespace

// The C library's declarations are not needed: only the symbol names matter, as in
// FileLookupCounter.cpp. Each call goes on to the real one unless a scope refuses it.
extern "C" int link (const char* from, const char* to)
{
    // Noted before any refusal, so a refused call still counts among the file calls filehooks
    // tallies.
    filehooks::noteFileCall();
    if (filefailures::ScopedNoHardLinks::linkRefused)
    {
        errno = EPERM;
        return -1;
    }
    // Each path gets its own buffer because both rewritten names must stay valid for the single
    // call below.
    char fromStorage[4096], toStorage[4096];
    using Function = int (*) (const char*, const char*);
    static const auto real = next<Function> ("link");
    return real (filehooks::onCoarseDisk (from, fromStorage, sizeof (fromStorage)),
                 filehooks::onCoarseDisk (to, toStorage, sizeof (toStorage)));
}

extern "C" int renameat2 (int fromDir, const char* from, int toDir, const char* to, unsigned int flags)
{
    filehooks::noteFileCall();
    // Only a rename with flags (such as RENAME_NOREPLACE) is refused; flags 0 behaves as a plain
    // rename and goes through.
    if (filefailures::ScopedNoHardLinks::renameNoReplaceRefused && flags != 0)
    {
        if (auto* hook = filefailures::ScopedNoHardLinks::onRenameRefused.load())
            hook();
        // Set after the hook, so file calls the hook makes cannot overwrite the errno the caller
        // sees.
        errno = EINVAL;
        return -1;
    }
    // Runs only for moves that go ahead, not for refused ones.
    filehooks::runRenameHook (from, to);
    char fromStorage[4096], toStorage[4096];
    using Function = int (*) (int, const char*, int, const char*, unsigned int);
    static const auto real = next<Function> ("renameat2");
    return real (fromDir, filehooks::onCoarseDisk (from, fromStorage, sizeof (fromStorage)), toDir,
                 filehooks::onCoarseDisk (to, toStorage, sizeof (toStorage)), flags);
}
#endif
