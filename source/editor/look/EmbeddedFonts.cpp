/*
 * Loads the three shipped sans-serif faces from embedded font data and maps a requested font onto
 * one of them by its bold and italic flags. SharedDefaultLook installs its own VazezizLook as the
 * framework's default look-and-feel for as long as it lives.
 */
#include "editor/look/EmbeddedFonts.h"

#include "editor/look/VazezizLook.h"

#include "CorvaneFonts.h"

EmbeddedFonts::EmbeddedFonts()
    : regular (juce::Typeface::createSystemTypefaceFor (CorvaneFonts::DejaVuSans_ttf,
                                                        (size_t) CorvaneFonts::DejaVuSans_ttfSize)),
      bold (juce::Typeface::createSystemTypefaceFor (CorvaneFonts::DejaVuSansBold_ttf,
                                                     (size_t) CorvaneFonts::DejaVuSansBold_ttfSize)),
      boldItalic (juce::Typeface::createSystemTypefaceFor (CorvaneFonts::DejaVuSansBoldOblique_ttf,
                                                           (size_t) CorvaneFonts::DejaVuSansBoldOblique_ttfSize))
{
}

juce::Typeface::Ptr EmbeddedFonts::getTypefaceFor (const juce::Font& font) const
{
    // Fonts naming any other typeface get an empty pointer, which lets the caller fall back to its
    // own lookup.
    if (font.getTypefaceName() != juce::Font::getDefaultSansSerifFontName())
        return {};

    if (font.isBold())
        return font.isItalic() ? boldItalic : bold;

    return regular;
}

SharedDefaultLook::SharedDefaultLook() : look (std::make_unique<VazezizLook>())
{
    juce::LookAndFeel::setDefaultLookAndFeel (look.get());
    // Faces resolved before through another look-and-feel would otherwise stay cached.
    juce::Typeface::clearTypefaceCache();
}

SharedDefaultLook::~SharedDefaultLook()
{
    // The default is cleared only while it is still this look, so a look-and-feel installed by
    // someone else in the meantime is left in place.
    if (&juce::LookAndFeel::getDefaultLookAndFeel() == look.get())
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);

    // Faces resolved through this look are dropped before the look itself is destroyed.
    juce::Typeface::clearTypefaceCache();
}
