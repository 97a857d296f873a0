#pragma once

// A second process for tests of files that two processes share (the Standalone app and a plug-in
// in a host write the same preset folder). Linux only.
#if defined(__linux__)
 #include <sys/wait.h>
 #include <unistd.h>

namespace childprocess
{
// Runs `work` in a forked copy of this process and returns its exit status (or 128 + the signal
// that ended it). The copy leaves through _exit, so nothing of this process is torn down twice.
template <typename Work>
int inChildProcess (Work&& work)
{
    const auto child = ::fork();
    if (child == 0)
        ::_exit (work());
    if (child < 0)
        return -1;
    int status = 0;
    ::waitpid (child, &status, 0);
    return WIFEXITED (status) ? WEXITSTATUS (status) : 128 + WTERMSIG (status);
}
} // namespace childprocess
#endif
