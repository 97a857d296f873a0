#include "platform/AtomicFileReplace.h"

#if JUCE_WINDOWS
 #include <windows.h>
#else
 #include <cstdio>
#endif

namespace platform
{
bool replaceFileAtomically (const juce::File& replacement, const juce::File& target)
{
    // juce::File::moveFileTo deletes the target first and replaceFileIn falls back to copying
    // over it, so either can lose the old file when the move then fails.
   #if JUCE_WINDOWS
    return MoveFileExW (replacement.getFullPathName().toWideCharPointer(),
                        target.getFullPathName().toWideCharPointer(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
   #else
    return std::rename (replacement.getFullPathName().toRawUTF8(), target.getFullPathName().toRawUTF8()) == 0;
   #endif
}
} // namespace platform
