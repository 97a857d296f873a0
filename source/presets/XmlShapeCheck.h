#pragma once

#include <juce_core/juce_core.h>

// The framework's XML parser recurses once per level of nesting, its time grows with the square
// of the depth and of the number of attributes of one element, and it keeps every distinct tag
// and attribute name in one sorted pool, inserted one by one: a crafted document of a few
// kilobytes overflows the stack, one of a few megabytes holds it for minutes. Every XML document
// that comes from outside (a host's state, a preset or pack file) passes this check before it
// reaches the parser, and every one the product writes passes it before it is written.
namespace xmlshape
{
// The formats write at most three attributes per element; this leaves a wide margin for
// documents edited by hand.
inline constexpr int maxAttributesPerElement = 32;
// A state or a preset holds about 370 elements and uses about fifteen names.
inline constexpr int maxNodesPerDocument = 4096;
inline constexpr int maxNamesPerDocument = 128;

// The parser grows an attribute value by exact-size copies at every entity it expands, so one
// value costs about (entities in it) x (its length). The writer escapes every character beyond
// ASCII, so a 128-character name costs up to 128 x 1,280. This budget for each value lets a name
// of several hundred such characters pass and keeps a whole document of crafted values to a
// bounded number of copies per byte of it.
inline constexpr juce::uint64 maxEntityCopyWorkPerValue = (juce::uint64) 1 << 22;

struct Limits
{
    int maxDepth = 1; // the root element is level 1
    int maxAttributes = maxAttributesPerElement;
    int maxNodes = maxNodesPerDocument; // elements, text runs and CDATA sections, as the parser makes them
    int maxNames = maxNamesPerDocument; // distinct tag and attribute names
    juce::uint64 maxEntityCopyWork = maxEntityCopyWorkPerValue; // for each attribute value, as above
};

// True when the bytes up to the first zero byte, or to `size`, are well-formed UTF-8: no stray
// continuation byte, no sequence cut short, no overlong form, surrogate or code above U+10FFFF.
// The framework's string steps over such bytes blindly, and its parser then reads what the check
// never saw, or past the end of the text.
bool isValidUtf8 (const char* bytes, size_t size);

// True when `text` may be handed to the framework's parser. One forward pass that walks the text
// exactly as that parser does, building nothing, and refuses a document that is not valid UTF-8,
// that nests deeper, holds more nodes or distinct names or gives an element more attributes than
// `limits` allow, or one with a value whose entities would cost the parser many copies of it. It
// also refuses what it cannot follow as the parser would: a DOCTYPE anywhere (no format of ours
// has one; its entities could name other files or expand into markup), an entity other than
// "&name;", "&#digits;" or "&#xhex;", markup the parser would stop at or read as an error; so
// every document it accepts is parsed as it walked it, in time linear in its length.
bool fitsLimits (const juce::String& text, const Limits& limits);

// The element an outside document holds, parsed by the framework only once it passes fitsLimits.
// Null when it is refused or damaged.
std::unique_ptr<juce::XmlElement> parseChecked (const juce::String& text, const Limits& limits);
} // namespace xmlshape
