// Reading a file that comes from outside: only a regular file is read, and opening anything else
// has no lasting effect on the process.
#include "platform/FileKinds.h"

#include <gtest/gtest.h>

#if JUCE_LINUX || JUCE_BSD
 #include <fcntl.h>
 #include <stdlib.h>
 #include <sys/wait.h>
 #include <unistd.h>

// A terminal picked in a file dialog is refused as a preset; opening it must not make it the
// terminal of a process that has none (a plug-in's host often has none), which would tie the
// host to it. A fresh session without a terminal opens one and then asks for its own.
TEST (FileKindsTest, ATerminalIsRefusedAndNeverBecomesTheProcessTerminal)
{
    const int master = ::posix_openpt (O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt (master) != 0 || ::unlockpt (master) != 0)
        GTEST_SKIP() << "no pseudo-terminal on this system";
    const juce::File terminal (juce::String (::ptsname (master)));
    juce::MemoryBlock contents;

    const auto child = ::fork();
    ASSERT_GE (child, 0);
    if (child == 0)
    {
        ::setsid();
        const bool read = platform::readRegularFile (terminal, 1024, contents);
        const int own = ::open ("/dev/tty", O_RDONLY | O_NOCTTY);
        ::_exit ((read ? 1 : 0) + (own >= 0 ? 2 : 0));
    }

    int status = 0;
    ASSERT_EQ (::waitpid (child, &status, 0), child);
    ::close (master);
    ASSERT_TRUE (WIFEXITED (status));
    EXPECT_EQ (WEXITSTATUS (status) & 1, 0) << "a terminal was read as a file";
    EXPECT_EQ (WEXITSTATUS (status) & 2, 0) << "the terminal became the process's own";
}
#endif
