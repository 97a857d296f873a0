#pragma once

// A fresh home folder for a benchmark that writes presets, so a run never touches the user's own
// documents: HOME, the config folder and the documents folder all point inside it.
#include <juce_core/juce_core.h>

#include <cstdlib>

namespace benchhome
{
inline juce::File makeScratchHome (const char* prefix)
{
    const auto temporary = juce::File::getSpecialLocation (juce::File::tempDirectory);
    auto pattern = temporary.getChildFile (juce::String (prefix) + "-XXXXXX").getFullPathName().toStdString();
    if (::mkdtemp (pattern.data()) == nullptr)
        return {};
    return juce::File (juce::String::fromUTF8 (pattern.c_str()));
}

// Points the environment at `home`, whose documents folder it makes.
inline void useScratchHome (const juce::File& home)
{
    const auto documents = home.getChildFile ("Documents");
    documents.createDirectory();
    ::setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    ::setenv ("XDG_CONFIG_HOME", home.getChildFile (".config").getFullPathName().toRawUTF8(), 1);
    ::setenv ("XDG_DOCUMENTS_DIR", documents.getFullPathName().toRawUTF8(), 1);
}
} // namespace benchhome
