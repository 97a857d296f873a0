// What the system hands over as bytes (file names, environment values) becomes text only when it
// is well-formed UTF-8, and then exactly as it was; everything else is left alone, never read as
// text.
#include "platform/SystemText.h"
#include "support/ScopedTestHome.h"

#include <gtest/gtest.h>

#include <string>

using testhome::ScopedTestHome;

// Each case pairs bytes with whether the check must accept them; the description prints only for a
// failing case, and EXPECT lets the remaining cases run.
TEST (SystemTextTest, WellFormedUtf8IsExactlyWhatTheStandardAllows)
{
    struct Case
    {
        std::string bytes;
        bool wellFormed;
        const char* what;
    };
    // The last case is built with an explicit length of 3, since the bare literal would stop at
    // its NUL and leave a single byte.
    const Case cases[] {
        { "plain", true, "ASCII" },
        { "\xc2\x80", true, "the first two-byte form" },
        { "\xe0\xa0\x80", true, "the first three-byte form" },
        { "\xe6\x97\xa5\xe6\x9c\xac", true, "CJK" },
        { "\xed\x9f\xbf", true, "just below the surrogates" },
        { "\xee\x80\x80", true, "just above them" },
        { "\xf0\x9f\x8e\xb9", true, "an emoji" },
        { "\xf4\x8f\xbf\xbf", true, "the last code point" },
        { "", true, "nothing" },
        { "\x80", false, "a stray continuation byte" },
        { "Caf\xe9", false, "Latin-1" },
        { "\xc0\x80", false, "an overlong NUL" },
        { "\xc1\xbf", false, "an overlong two-byte form" },
        { "\xe0\x9f\xbf", false, "an overlong three-byte form" },
        { "\xf0\x8f\xbf\xbf", false, "an overlong four-byte form" },
        { "\xed\xa0\x80", false, "a high surrogate" },
        { "\xed\xbf\xbf", false, "a low surrogate" },
        { "\xf4\x90\x80\x80", false, "past U+10FFFF" },
        { "\xf5\x80\x80\x80", false, "lead byte F5" },
        { "\xf8\x88\x80\x80\x80", false, "a five-byte form" },
        { "\xfe\xff", false, "FE and FF" },
        { "ok\xe6\x97", false, "cut short at the end" },
        { "\xe6\x41\xa5", false, "interrupted" },
        { std::string ("a\0b", 3), false, "a NUL inside" },
    };
    // Passing size() instead of relying on a terminator lets the empty and embedded-NUL cases
    // reach the check whole.
    for (const auto& c : cases)
        EXPECT_EQ (platform::isWellFormedUtf8 (c.bytes.data(), c.bytes.size()), c.wellFormed) << c.what;
}

// The guard stands in front of the framework's string: whatever it passes, the string holds byte
// for byte, made from a terminated text (the form that overruns on anything else) or a counted
// one; and every character the framework writes passes it.
TEST (SystemTextTest, WhatPassesReadsBackExactlyAndEveryEncodedCharacterPasses)
{
    // The fixed seed makes every run draw the same strings, so a failure reproduces.
    juce::Random random (74);
    // Each byte comes, with even odds, from this fixed list or uniformly from 0 to 255.
    const unsigned char interesting[] { 0x00, 0x41, 0x7f, 0x80, 0x8f, 0x90, 0x9f, 0xa0, 0xbf, 0xc0, 0xc1, 0xc2,
                                        0xdf, 0xe0, 0xe1, 0xec, 0xed, 0xee, 0xef, 0xf0, 0xf1, 0xf3, 0xf4, 0xf5, 0xff };
    int passed = 0;
    for (int round = 0; round < 200000; ++round)
    {
        std::string bytes;
        // nextInt(8) gives 0 to 7, so strings are 1 to 8 bytes long.
        const int length = 1 + random.nextInt (8);
        for (int i = 0; i < length; ++i)
            bytes += (char) (random.nextBool() ? interesting[random.nextInt ((int) sizeof (interesting))]
                                               : (unsigned char) random.nextInt (256));
        // Only strings the check accepts must round-trip; the rest are skipped.
        if (! platform::isWellFormedUtf8 (bytes.data(), bytes.size()))
            continue;

        ++passed;
        // This form is given no length and reads to the terminator that c_str() supplies.
        const juce::String terminated (juce::CharPointer_UTF8 (bytes.c_str()));
        const auto counted = juce::String::fromUTF8 (bytes.data(), (int) bytes.size());
        ASSERT_EQ (terminated.toStdString(), bytes);
        ASSERT_EQ (counted.toStdString(), bytes);
        // The byte count must match as well, so no trailing bytes are read past the text.
        ASSERT_EQ (terminated.getNumBytesAsUTF8(), bytes.size());
    }
    // At least 1000 of the 200000 draws must pass, or the round-trip loop would have checked too
    // little.
    EXPECT_GT (passed, 1000) << "the draw reaches well-formed text often enough";

    for (int round = 0; round < 100000; ++round)
    {
        // 1 + nextInt(0x10ffff) spans 1 to 0x10FFFF, so code 0 is never drawn.
        auto code = (juce::juce_wchar) (1 + random.nextInt (0x10ffff));
        // Surrogate codes are skipped, matching the rejected surrogate cases in the first test.
        if (code >= 0xd800 && code <= 0xdfff)
            continue;
        const auto text = juce::String::charToString (code);
        // getNumBytesAsUTF8 excludes the terminator, so exactly the encoded bytes are checked.
        ASSERT_TRUE (platform::isWellFormedUtf8 (text.toRawUTF8(), text.getNumBytesAsUTF8())) << (int) code;
    }
}

#if JUCE_LINUX || JUCE_BSD
namespace
{
// The folder's full path as bytes, used to build a HOME value.
std::string bytesOf (const juce::File& file) { return file.getFullPathName().toStdString(); }
} // namespace

TEST (SystemTextTest, EnvironmentValuesThatAreNotTextAreUnset)
{
    ScopedTestHome home;
    home.setBytes ("CORVANE_TEST_VALUE", "/tmp/a\x80" "b");
    // A value the check rejects gives no value at all, never partial text.
    EXPECT_FALSE (platform::getEnvironmentText ("CORVANE_TEST_VALUE").has_value());
    home.setBytes ("CORVANE_TEST_VALUE", "/tmp/\xc3\x9cn\xc3\xaf");
    EXPECT_EQ (platform::getEnvironmentText ("CORVANE_TEST_VALUE"), juce::String::fromUTF8 ("/tmp/\xc3\x9cn\xc3\xaf"));
    home.unset ("CORVANE_TEST_VALUE");
    // Unset also gives no value, so a caller cannot tell an unset variable from one that is not
    // text.
    EXPECT_FALSE (platform::getEnvironmentText ("CORVANE_TEST_VALUE").has_value());

    // While the guard lives, the home folder reads as its root.
    EXPECT_EQ (platform::getHomeFolder(), home.root);
    // Appending bytes the check rejects to a path that worked makes getHomeFolder return an empty
    // File.
    home.setBytes ("HOME", bytesOf (home.root) + "\xc0\xaf");
    EXPECT_EQ (platform::getHomeFolder(), juce::File());
}
#endif
