#pragma once

// A fresh temporary folder for one test, set as TMPDIR with XDG_RUNTIME_DIR unset, so what the
// test writes stays apart from parallel tests and from the real runtime folder. Both variables
// come back on destruction.
#include <juce_core/juce_core.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace tempenv
{
class ScopedTempEnvironment
{
public:
    ScopedTempEnvironment()
        : savedTmp (read ("TMPDIR")), savedRuntime (read ("XDG_RUNTIME_DIR"))
    {
        root = juce::File::getSpecialLocation (juce::File::tempDirectory)
                   .getNonexistentChildFile ("env-" + juce::String (juce::Random::getSystemRandom().nextInt64()), {});
        root.createDirectory();
        tmp = root.getChildFile ("tmp");
        tmp.createDirectory();
        setenv ("TMPDIR", tmp.getFullPathName().toRawUTF8(), 1);
        unsetenv ("XDG_RUNTIME_DIR");
    }

    ~ScopedTempEnvironment()
    {
        restore ("TMPDIR", savedTmp);
        restore ("XDG_RUNTIME_DIR", savedRuntime);
        root.setReadOnly (false, true);
        root.deleteRecursively();
    }

    juce::File root; // scratch space beside the temporary folder
    juce::File tmp;  // what TMPDIR now names

private:
    static std::optional<std::string> read (const char* name)
    {
        if (const char* value = std::getenv (name))
            return std::string (value);
        return std::nullopt;
    }

    static void restore (const char* name, const std::optional<std::string>& value)
    {
        if (value.has_value())
            setenv (name, value->c_str(), 1);
        else
            unsetenv (name);
    }

    std::optional<std::string> savedTmp;
    std::optional<std::string> savedRuntime;
};
} // namespace tempenv
