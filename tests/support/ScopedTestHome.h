#pragma once

// A fresh, empty home folder for one test: HOME and the XDG folders (documents, config, data) and
// TMPDIR point into it while the object lives, and it is removed afterwards. Everything a preset
// test writes lands there, never in the real home.
#include <juce_core/juce_core.h>

#include <cstdlib>
#include <ftw.h>
#include <stdlib.h>
#include <string>
#include <utility>
#include <vector>

namespace testhome
{
class ScopedTestHome
{
public:
    ScopedTestHome()
    {
        // mkdtemp makes the folder and its unique name in one step: tests run in parallel.
        const auto temporary = juce::File::getSpecialLocation (juce::File::tempDirectory);
        temporary.createDirectory();
        auto pattern = temporary.getChildFile ("corvane-home-XXXXXX").getFullPathName().toStdString();
        if (::mkdtemp (pattern.data()) != nullptr)
            root = juce::File (juce::String::fromUTF8 (pattern.c_str()));
        documents = root.getChildFile ("Documents");
        documents.createDirectory();
        root.getChildFile ("tmp").createDirectory();

        set ("HOME", root);
        set ("XDG_CONFIG_HOME", root.getChildFile (".config"));
        set ("XDG_DATA_HOME", root.getChildFile (".local").getChildFile ("share"));
        set ("XDG_DOCUMENTS_DIR", documents);
        set ("TMPDIR", root.getChildFile ("tmp"));
    }

    ~ScopedTestHome()
    {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it)
        {
            if (it->second.first)
                ::setenv (it->first.c_str(), it->second.second.c_str(), 1);
            else
                ::unsetenv (it->first.c_str());
        }
        removeTree (root);
    }

    juce::File presetFolder() const { return documents.getChildFile ("CORVANE 74").getChildFile ("Presets"); }
    juce::File trashFolder() const { return root.getChildFile (".local").getChildFile ("share").getChildFile ("Trash"); }

    // Sets or clears one more variable for the lifetime of this home.
    void set (const char* name, const juce::String& value)
    {
        remember (name);
        ::setenv (name, value.toRawUTF8(), 1);
    }
    void set (const char* name, const juce::File& folder) { set (name, folder.getFullPathName()); }
    // Any bytes, also those that are not text.
    void setBytes (const char* name, const std::string& bytes)
    {
        remember (name);
        ::setenv (name, bytes.c_str(), 1);
    }
    void unset (const char* name)
    {
        remember (name);
        ::unsetenv (name);
    }

    juce::File root, documents;

    // Removes a folder and everything in it by the names' bytes, links not followed: a test may
    // leave names that are not text, which the framework's own listing cannot take.
    static void removeTree (const juce::File& folder)
    {
        if (folder.getFullPathName().isEmpty())
            return;
        ::nftw (folder.getFullPathName().toRawUTF8(),
                [] (const char* path, const struct stat*, int, struct FTW*) { ::remove (path); return 0; },
                16, FTW_DEPTH | FTW_PHYS);
    }

private:
    void remember (const char* name)
    {
        for (const auto& entry : saved)
            if (entry.first == name)
                return;
        const char* old = std::getenv (name);
        saved.push_back ({ name, { old != nullptr, old != nullptr ? old : "" } });
    }

    std::vector<std::pair<std::string, std::pair<bool, std::string>>> saved;
};
} // namespace testhome
