#include "presets/XmlShapeCheck.h"

#include "platform/SystemText.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_set>

namespace xmlshape
{
namespace
{
using Pointer = juce::String::CharPointerType;

constexpr int maxHexEntityDigits = 8;
constexpr int maxDecimalEntityDigits = 12;

// The characters of a tag or attribute name, as the parser takes them.
bool isNameCharacter (juce::juce_wchar c)
{
    static const juce::uint32 asciiNameCharacters[] { 0, 0x7ff6000, 0x87fffffe, 0x7fffffe, 0 };
    constexpr int tableSize = 5 * 32;

    if (c >= 0 && (int) c < tableSize)
        return (asciiNameCharacters[c >> 5] & (1u << (c & 31))) != 0;
    return juce::CharacterFunctions::isLetterOrDigit (c) || c == '_' || c == '-' || c == ':' || c == '.';
}

bool isAsciiLetterOrDigit (juce::juce_wchar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

Pointer endOfName (Pointer p)
{
    while (isNameCharacter (*p))
        ++p;
    return p;
}

// Walks the text with the parser's own character steps (its pointer type, whitespace test and
// searches), so that both see the same characters even in text that is not valid UTF-8. The
// parser's recursion becomes a depth counter.
class Walker
{
public:
    // The text must be valid UTF-8 (isValidUtf8): only then do the pointer's steps stay inside it.
    Walker (const juce::String& text, const Limits& l) : p (text.getCharPointer()), limits (l) {}

    bool walk()
    {
        // A DOCTYPE stands here, after the declaration; no format of ours has one.
        if (! skipSpaceCommentsAndInstructions() || *p != '<')
            return false;

        for (;;)
        {
            if (! startElement())
                return false;
            if (depth == 0)
                return true; // the root closed itself; the parser reads nothing after it

            if (! walkContentUpToNextElement())
                return false;
            if (depth == 0)
                return true;
        }
    }

private:
    // As the parser's skipping between items: white space, comments and processing instructions
    // (the XML declaration among them). False when the text ends, or ends inside one of them.
    bool skipSpaceCommentsAndInstructions()
    {
        skippedInstruction = false;
        for (;;)
        {
            p.incrementToEndOfWhitespace();
            if (p.isEmpty())
                return false;

            if (*p != '<')
                return true;

            if (p[1] == '!' && p[2] == '-' && p[3] == '-')
            {
                p += 4;
                if (! skipPast (juce::CharPointer_ASCII ("-->"), 3))
                    return false;
            }
            else if (p[1] == '?')
            {
                p += 2;
                if (! skipPast (juce::CharPointer_ASCII ("?>"), 2))
                    return false;
                skippedInstruction = true;
            }
            else
            {
                return true;
            }
        }
    }

    bool skipPast (juce::CharPointer_ASCII end, int length)
    {
        const auto found = p.indexOf (end);
        if (found < 0)
            return false;
        p += found + length;
        return true;
    }

    // At "<": the tag name, its attributes and its end. Leaves depth one higher for an element
    // that has content, unchanged for an empty one ("/>").
    bool startElement()
    {
        ++p;
        auto nameEnd = endOfName (p);
        if (nameEnd == p)
        {
            // The parser allows a gap after the "<".
            if (! skipSpaceCommentsAndInstructions())
                return false;
            nameEnd = endOfName (p);
            if (nameEnd == p)
                return false;
        }
        if (! countName (p, nameEnd) || ! countNode())
            return false;
        p = nameEnd;

        if (++depth > limits.maxDepth)
            return false;

        for (int attributes = 0;;)
        {
            if (! skipSpaceCommentsAndInstructions())
                return false;

            const auto c = *p;
            if (c == '/' && p[1] == '>')
            {
                p += 2;
                --depth;
                return true;
            }
            if (c == '>')
            {
                ++p;
                return true;
            }
            if (! isNameCharacter (c) || ++attributes > limits.maxAttributes)
                return false;

            const auto attributeNameEnd = endOfName (p);
            if (! countName (p, attributeNameEnd))
                return false;
            p = attributeNameEnd;
            if (! skipSpaceCommentsAndInstructions() || p.getAndAdvance() != '=')
                return false;
            if (! skipSpaceCommentsAndInstructions() || ! skipQuotedValue())
                return false;
        }
    }

    bool skipQuotedValue()
    {
        const auto quote = *p;
        if (quote != '"' && quote != '\'')
            return false;

        const auto start = ++p;
        juce::uint64 entities = 0;
        for (;;)
        {
            const auto c = *p;
            if (c == 0)
                return false;
            if (c == quote)
            {
                const auto copyWork = entities * (juce::uint64) (p.getAddress() - start.getAddress());
                ++p;
                return copyWork <= limits.maxEntityCopyWork;
            }
            if (c == '&')
            {
                ++entities;
                if (! skipEntity())
                    return false;
            }
            else
            {
                ++p;
            }
        }
    }

    // At "&". Only the plain forms, which the parser reads to their ";" and no further; it reads
    // others past their end or expands them into markup.
    bool skipEntity()
    {
        ++p;
        if (*p == '#')
        {
            ++p;
            if (*p == 'x' || *p == 'X')
            {
                ++p;
                return skipDigitsAndSemicolon (maxHexEntityDigits, [] (juce::juce_wchar c)
                                               { return juce::CharacterFunctions::getHexDigitValue (c) >= 0; });
            }
            return skipDigitsAndSemicolon (maxDecimalEntityDigits, [] (juce::juce_wchar c) { return c >= '0' && c <= '9'; });
        }

        int length = 0;
        for (; isAsciiLetterOrDigit (*p); ++p)
            ++length;
        return length > 0 && p.getAndAdvance() == ';';
    }

    template <typename IsDigit>
    bool skipDigitsAndSemicolon (int maxDigits, IsDigit isDigit)
    {
        int digits = 0;
        for (; isDigit (*p); ++p)
            if (++digits > maxDigits)
                return false;
        return digits > 0 && p.getAndAdvance() == ';';
    }

    // Inside an element: text, comments, CDATA and end tags, up to the "<" of the next element
    // (true with depth above zero) or past the root's end tag (true with depth zero).
    bool walkContentUpToNextElement()
    {
        for (;;)
        {
            if (! skipSpaceCommentsAndInstructions())
                return false;

            if (*p != '<')
            {
                // The parser reads text from where its skipping began, up to the next "<" that
                // opens no comment: an instruction before the text would be met again and again.
                if (skippedInstruction || ! countNode() || ! skipText())
                    return false;
                continue;
            }

            if (p[1] == '/')
            {
                // The parser takes any end tag as the end of the open element.
                const auto end = p.indexOf ((juce::juce_wchar) '>');
                if (end < 0)
                    return false;
                p += end + 1;
                if (--depth == 0)
                    return true;
            }
            else if (p[1] == '!' && juce::CharacterFunctions::compareUpTo (p + 2, juce::CharPointer_ASCII ("[CDATA["), 7) == 0)
            {
                p += 9;
                if (! countNode() || ! skipPast (juce::CharPointer_ASCII ("]]>"), 3))
                    return false;
            }
            else
            {
                return true;
            }
        }
    }

    // Text up to the next "<"; its entities must be plain.
    bool skipText()
    {
        for (;;)
        {
            const auto c = *p;
            if (c == '<')
                return true;
            if (c == 0)
                return false;
            if (c == '&')
            {
                if (! skipEntity())
                    return false;
            }
            else
            {
                ++p;
            }
        }
    }

    bool countNode() { return ++nodes <= limits.maxNodes; }

    // The parser pools every distinct name once for the whole process; a set of views into the
    // text counts them here.
    bool countName (Pointer start, Pointer end)
    {
        names.emplace (start.getAddress(), (size_t) (end.getAddress() - start.getAddress()));
        return (int) names.size() <= limits.maxNames;
    }

    Pointer p;
    const Limits limits;
    int depth = 0;
    int nodes = 0;
    std::unordered_set<std::string_view> names;
    bool skippedInstruction = false;
};

// "<!DOCTYPE" in any case, anywhere in the text.
bool holdsDoctype (std::string_view text)
{
    constexpr std::string_view doctype ("DOCTYPE");
    for (auto at = text.find ("<!"); at != std::string_view::npos; at = text.find ("<!", at + 2))
    {
        const auto word = text.substr (at + 2, doctype.size());
        if (word.size() == doctype.size()
            && std::equal (word.begin(), word.end(), doctype.begin(), [] (char a, char b) { return (a & ~0x20) == b; }))
            return true;
    }
    return false;
}
} // namespace

bool isValidUtf8 (const char* bytes, size_t size)
{
    // A text ends at its first zero byte, as the framework's strings do.
    const auto* zero = static_cast<const char*> (std::memchr (bytes, 0, size));
    return platform::isWellFormedUtf8 (bytes, zero != nullptr ? (size_t) (zero - bytes) : size);
}

bool fitsLimits (const juce::String& text, const Limits& limits)
{
    const std::string_view raw (text.toRawUTF8());
    return isValidUtf8 (raw.data(), raw.size()) && ! holdsDoctype (raw) && Walker (text, limits).walk();
}

std::unique_ptr<juce::XmlElement> parseChecked (const juce::String& text, const Limits& limits)
{
    if (! fitsLimits (text, limits))
        return {};
    return juce::parseXML (text);
}
} // namespace xmlshape
