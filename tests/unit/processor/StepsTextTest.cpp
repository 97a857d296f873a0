// The saved "steps" text read back: one pass from the start that stops after the 64th piece, so a
// text of any length costs no more than the pieces it uses.
#include "processor/sequencer/StepsText.h"

#include <gtest/gtest.h>

namespace
{
// Counts each character the reader looks at or steps over.
class CountingPointer
{
public:
    CountingPointer (juce::String::CharPointerType start, std::size_t& counter) : p (start), count (&counter) {}

    juce::juce_wchar operator*() const { return (++*count, *p); }
    CountingPointer& operator++() { ++*count; ++p; return *this; }
    juce::juce_wchar getAndAdvance() { ++*count; return p.getAndAdvance(); }
    bool isWhitespace() const { return (++*count, p.isWhitespace()); }
    bool isDigit() const { return (++*count, p.isDigit()); }
    bool operator!= (const CountingPointer& other) const { return p != other.p; }

private:
    juce::String::CharPointerType p;
    std::size_t* count;
};

constexpr int megabyte = 1024 * 1024;
} // namespace

TEST (StepsTextTest, AMegabyteCostsOnlyThePiecesUsed)
{
    juce::StringArray pieces;
    for (int i = 0; i < stepstext::numSteps; ++i)
        pieces.add (juce::String (40 + i) + ":" + juce::String (60 + i));
    const auto sixtyFour = pieces.joinIntoString (",");

    struct Case
    {
        const char* what;
        juce::String text;
        int usedLength;   // characters of the pieces the 64 steps read
        int firstNote, firstVelocity, lastNote, lastVelocity;
    };
    const Case cases[] {
        { "64 pieces and a megabyte of commas", sixtyFour + juce::String::repeatedString (",", megabyte), sixtyFour.length(), 40, 60, 103, 123 },
        { "64 pieces and a megabyte of pairs", sixtyFour + juce::String::repeatedString (",1:1", megabyte / 4), sixtyFour.length(), 40, 60, 103, 123 },
        { "a first piece of a megabyte of colons", "61:90" + juce::String::repeatedString (":", megabyte), megabyte + 5, 61, 90, -1, 100 },
        { "a first piece of a megabyte of digits", "  7:" + juce::String::repeatedString ("9", megabyte), megabyte + 4, 7, 127, -1, 100 },
        { "a megabyte of commas", juce::String::repeatedString (",", megabyte), 64, -1, 100, -1, 100 },
    };

    for (const auto& c : cases)
    {
        std::size_t count = 0;
        const auto steps = stepstext::read (CountingPointer (c.text.getCharPointer(), count));
        EXPECT_EQ (steps.front().note, c.firstNote) << c.what;
        EXPECT_EQ (steps.front().velocity, c.firstVelocity) << c.what;
        EXPECT_EQ (steps.back().note, c.lastNote) << c.what;
        EXPECT_EQ (steps.back().velocity, c.lastVelocity) << c.what;
        // A few looks at each character of the pieces used, none at the rest.
        EXPECT_LE (count, 8u * (std::size_t) c.usedLength + 8u * stepstext::numSteps) << c.what;
    }
}
