/*
 * Counts path lookups by defining access, stat, lstat and their relatives with C linkage, so the
 * executable's calls reach these definitions before the C library's. Each one adds to the shared
 * total while a FileLookupCounter scope has the flag raised, then forwards the call unchanged to
 * the next definition found with dlsym(RTLD_NEXT). The lstat pair also passes the path through
 * filehooks::onCoarseDisk and lets filehooks::afterLstat adjust the result. All scopes share the
 * two static atomics below.
 */
#include "support/FileLookupCounter.h"

#include "support/FileCallHooks.h"

#if defined(__linux__)
 #include <dlfcn.h>
#endif

std::atomic<bool> FileLookupCounter::counting { false };
std::atomic<std::size_t> FileLookupCounter::lookups { 0 };

FileLookupCounter::FileLookupCounter()
{
    // Zeroed before the flag is raised, so the total covers only lookups made after this scope
    // opened.
    lookups = 0;
    counting = true;
}

FileLookupCounter::~FileLookupCounter()
{
    counting = false;
}

std::size_t FileLookupCounter::count() const noexcept
{
    return lookups.load();
}

#if defined(__linux__)
namespace
{
// A null or empty path names no file: fstatat(fd, "", info, AT_EMPTY_PATH), for example, asks
// about an open descriptor and is not counted.
void countLookup (const char* path)
{
    // A relaxed load is enough: the flag only gates the increment, and the total itself is updated
    // atomically.
    if (FileLookupCounter::counting.load (std::memory_order_relaxed) && path != nullptr && path[0] != 0)
        ++FileLookupCounter::lookups;
}

template <typename Function>
Function next (const char* name)
{
    // RTLD_NEXT finds the next definition after this object in search order (the C library's), so
    // a wrapper never calls itself.
    return reinterpret_cast<Function> (::dlsym (RTLD_NEXT, name));
}
} // namespace

// The system headers are left out on purpose: only the symbol names matter here, and these
// definitions must not clash with the headers' declarations. Each passes its call on unchanged.
#define CORVANE_PASS_PATH_CALL(name, Parameters, arguments, pathArgument)       \
    extern "C" int name Parameters                                              \
    {                                                                           \
        countLookup (pathArgument);                                             \
        using Function = int (*) Parameters;                                    \
        static const auto real = next<Function> (#name);                        \
        return real arguments;                                                  \
    }

// Each wrapper resolves its real function once, on its first call, through a static local
// (initialised thread-safely), and counts before forwarding, so a lookup that fails is still
// counted.
CORVANE_PASS_PATH_CALL (access, (const char* path, int mode), (path, mode), path)
CORVANE_PASS_PATH_CALL (faccessat, (int dir, const char* path, int mode, int flags), (dir, path, mode, flags), path)
CORVANE_PASS_PATH_CALL (stat, (const char* path, void* info), (path, info), path)
CORVANE_PASS_PATH_CALL (stat64, (const char* path, void* info), (path, info), path)

// lstat also stands in for a disk with coarse file numbers and times, or that ignores case
// (filehooks::standInCoarseDisk).
#define CORVANE_COARSE_PATH_CALL(name)                                                          \
    extern "C" int name (const char* path, void* info)                                          \
    {                                                                                           \
        countLookup (path);                                                                     \
        char storage[4096];                                                                     \
        using Function = int (*) (const char*, void*);                                          \
        static const auto real = next<Function> (#name);                                        \
        const int result = real (filehooks::onCoarseDisk (path, storage, sizeof (storage)), info); \
        filehooks::afterLstat (result, path, info);                                             \
        return result;                                                                          \
    }

CORVANE_COARSE_PATH_CALL (lstat)
CORVANE_COARSE_PATH_CALL (lstat64)

#undef CORVANE_COARSE_PATH_CALL
CORVANE_PASS_PATH_CALL (fstatat, (int dir, const char* path, void* info, int flags), (dir, path, info, flags), path)
CORVANE_PASS_PATH_CALL (fstatat64, (int dir, const char* path, void* info, int flags), (dir, path, info, flags), path)
CORVANE_PASS_PATH_CALL (statx, (int dir, const char* path, int flags, unsigned int mask, void* info),
                        (dir, path, flags, mask, info), path)

#undef CORVANE_PASS_PATH_CALL
#endif
