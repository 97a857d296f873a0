#include "platform/FolderBrowser.h"

#include "platform/SystemText.h"

#if ! JUCE_WINDOWS
 #include <fcntl.h>
 #include <sys/stat.h>
 #include <sys/wait.h>
 #include <unistd.h>

 #include <cerrno>
 #include <cstdlib>
 #include <string>
 #include <vector>
#endif

namespace platform
{
juce::StringArray getOpenFolderCommand (const juce::File& folder)
{
   #if JUCE_WINDOWS
    return { "explorer.exe", folder.getFullPathName() };
   #elif JUCE_MAC
    return { "open", folder.getFullPathName() };
   #else
    // An absolute path never starts with "-", so it cannot be taken for an option.
    return { "xdg-open", folder.getFullPathName() };
   #endif
}

#if ! JUCE_WINDOWS
namespace
{
// The program's file as execvp would find it: a name with a slash as it is, else the first
// executable of that name along PATH (the system's default search path when PATH is unset).
// Found before the fork, because the search allocates, which a forked child of a host with other
// threads must not do.
std::string findProgram (const juce::String& name)
{
    if (name.isEmpty())
        return {};
    if (name.containsChar ('/'))
        return name.toStdString();

    const auto folders = juce::StringArray::fromTokens (getEnvironmentText ("PATH").value_or ("/bin:/usr/bin"), ":", {});
    for (const auto& folder : folders)
    {
        // An empty entry means the current folder, as in every shell.
        const auto candidate = (folder.isEmpty() ? juce::String (".") : folder) + "/" + name;
        struct stat info {};
        if (stat (candidate.toRawUTF8(), &info) == 0 && S_ISREG (info.st_mode)
            && access (candidate.toRawUTF8(), X_OK) == 0)
            return candidate.toStdString();
    }
    return {};
}

// Starts the command detached (its own session, stdio on /dev/null) through a short-lived middle
// process that is reaped at once, so the browser leaves no zombie behind in the host. True once
// the program itself has started: the exec's success is reported through a close-on-exec pipe.
bool startDetached (const juce::StringArray& command)
{
    if (command.isEmpty())
        return false;

    const auto program = findProgram (command[0]);
    if (program.empty())
        return false;

    std::vector<std::string> storage;
    for (const auto& argument : command)
        storage.push_back (argument.toStdString());

    std::vector<char*> argv;
    for (auto& argument : storage)
        argv.push_back (argument.data());
    argv.push_back (nullptr);

    int status[2];
    if (pipe2 (status, O_CLOEXEC) != 0)
        return false;

    const auto middle = fork();
    if (middle < 0)
    {
        close (status[0]);
        close (status[1]);
        return false;
    }

    if (middle == 0)
    {
        // Only async-signal-safe calls from here on: the host may run other threads.
        close (status[0]);
        setsid();

        const auto child = fork();
        if (child == 0)
        {
            const int devNull = open ("/dev/null", O_RDWR);
            if (devNull >= 0)
            {
                dup2 (devNull, STDIN_FILENO);
                dup2 (devNull, STDOUT_FILENO);
                dup2 (devNull, STDERR_FILENO);
            }

            execv (program.c_str(), argv.data());
            const int error = errno;
            [[maybe_unused]] auto written = write (status[1], &error, sizeof (error));
            _exit (127);
        }

        if (child < 0)
        {
            const int error = errno;
            [[maybe_unused]] auto written = write (status[1], &error, sizeof (error));
        }

        _exit (0);
    }

    close (status[1]);
    int reaped = 0;
    while (waitpid (middle, &reaped, 0) < 0 && errno == EINTR) {}

    int execError = 0;
    ssize_t got = 0;
    while ((got = read (status[0], &execError, sizeof (execError))) < 0 && errno == EINTR) {}
    close (status[0]);

    return got == 0; // nothing written: the exec succeeded and closed the pipe
}
} // namespace
#endif

bool openFolderInFileBrowser (const juce::File& folder)
{
    if (folder == juce::File() || ! folder.isDirectory())
        return false;

   #if JUCE_WINDOWS
    return folder.startAsProcess();
   #else
    return startDetached (getOpenFolderCommand (folder));
   #endif
}
} // namespace platform
