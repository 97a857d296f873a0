#pragma once

#include <juce_core/juce_core.h>

#include <array>

// The step pattern as the saved state writes it: each step's note and velocity as "note:velocity",
// the pairs joined by commas; a rest has note -1.
namespace stepstext
{
inline constexpr int numSteps = 64;

struct Step
{
    int note;
    int velocity;
};

namespace detail
{
inline constexpr int restNote = -1;
inline constexpr int maxNote = 127;
inline constexpr int minVelocity = 1;
inline constexpr int maxVelocity = 127;
inline constexpr int velocityWithoutValue = 100;

// Limited far beyond every range it is clamped to afterwards, so it cannot overflow.
template <typename CharPointer>
int leadingInteger (CharPointer p)
{
    constexpr juce::int64 limit = 1000000;
    while (p.isWhitespace())
        ++p;

    bool negative = false;
    if (*p == '-' || *p == '+')
        negative = (p.getAndAdvance() == '-');

    juce::int64 value = 0;
    while (p.isDigit())
        value = juce::jmin (limit, value * 10 + (p.getAndAdvance() - '0'));
    return (int) (negative ? -value : value);
}

inline bool endsPiece (juce::juce_wchar c) { return c == ',' || c == 0; }
} // namespace detail

// The steps a saved text gives, read in one pass from its start that stops after the last piece
// used, however long the text is. Piece i (the text between commas; an empty text has no pieces,
// and a step beyond the last piece reads an empty one) gives step i: its note is -1 when the piece
// is empty or starts with a colon, else the leading integer before the first colon (white space and
// a sign may lead; no digits give 0) limited to -1..127; its velocity is 100 without a colon, else
// the leading integer after the first colon limited to 1..127.
template <typename CharPointer>
std::array<Step, numSteps> read (CharPointer p)
{
    using namespace detail;
    std::array<Step, numSteps> steps;
    bool piecesLeft = *p != 0;

    for (auto& step : steps)
    {
        step = { restNote, velocityWithoutValue };
        if (! piecesLeft)
            continue;

        const auto piece = p;
        while (! endsPiece (*p) && *p != ':')
            ++p;

        if (p != piece)
            step.note = juce::jlimit (restNote, maxNote, leadingInteger (piece));
        if (*p == ':')
        {
            ++p;
            step.velocity = juce::jlimit (minVelocity, maxVelocity, leadingInteger (p));
        }

        while (! endsPiece (*p))
            ++p;
        piecesLeft = *p == ',';
        if (piecesLeft)
            ++p;
    }
    return steps;
}

inline std::array<Step, numSteps> read (const juce::String& text) { return read (text.getCharPointer()); }
} // namespace stepstext
