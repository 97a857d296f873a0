#pragma once

#include <juce_core/juce_core.h>

namespace platform
{
// The program and arguments that show `folder` in the system's file browser. The folder's path is
// one argument of its own, never text for a shell, so no folder name can run a command.
juce::StringArray getOpenFolderCommand (const juce::File& folder);

// Shows an existing folder in the system's file browser without waiting for it. False when the
// folder does not exist or the browser could not be started.
bool openFolderInFileBrowser (const juce::File& folder);
} // namespace platform
