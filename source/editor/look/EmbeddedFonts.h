#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The sans-serif faces the editor ships with, so its text looks the same on every machine,
// including one without any system font. Shared by every look-and-feel of the module and kept
// while one of them exists.
class EmbeddedFonts
{
public:
    EmbeddedFonts();

    // The shipped face for a font of the default sans-serif typeface, by its bold and italic
    // flags (plain italic falls back to the upright face); null for any other typeface name.
    juce::Typeface::Ptr getTypefaceFor (const juce::Font& font) const;

private:
    juce::Typeface::Ptr regular, bold, boldItalic;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EmbeddedFonts)
};

// The framework resolves every font through the module's default look-and-feel, not through
// the component's own. While any editor is open, this makes one shared VazezizLook the default,
// so the shipped faces serve all text of the editor (menus, tooltips and dialogs included);
// the last editor to close restores the framework's default.
class SharedDefaultLook
{
public:
    SharedDefaultLook();
    ~SharedDefaultLook();

private:
    std::unique_ptr<juce::LookAndFeel> look;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SharedDefaultLook)
};
