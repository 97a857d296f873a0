// The check every outside XML document passes before the framework's parser sees it: depth and
// attributes per element within limits, and only markup it follows as the parser does.
#include "presets/XmlShapeCheck.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
juce::String nested (int levels)
{
    return juce::String::repeatedString ("<a>", levels) + juce::String::repeatedString ("</a>", levels);
}

juce::String withAttributes (int count)
{
    juce::String text ("<a");
    for (int i = 0; i < count; ++i)
        text << " n" << i << "=\"" << i << "\"";
    return text + "/>";
}

juce::String valueWithEntities (int entities, int plainBetween)
{
    const auto piece = "&amp;" + juce::String::repeatedString ("x", plainBetween);
    return "<a v=\"" + juce::String::repeatedString (piece, entities) + "\"/>";
}

int depthOf (const juce::XmlElement& element)
{
    int deepest = 0;
    for (const auto* child : element.getChildIterator())
        if (! child->isTextElement())
            deepest = juce::jmax (deepest, depthOf (*child));
    return 1 + deepest;
}
} // namespace

TEST (XmlShapeCheckTest, PassesWhatFitsAndRefusesTheRest)
{
    struct Case
    {
        const char* what;
        juce::String text;
        int maxDepth;
        bool passes;
    };
    const Case cases[] {
        { "one empty root", "<a/>", 1, true },
        { "a child below a one-level limit", "<a><b/></a>", 1, false },
        { "a child within two levels", "<a><b/></a>", 2, true },
        { "the deepest branch counts", "<a><b></b><b><c/></b></a>", 2, false },
        { "declaration, comments, instructions, blanks", "<?xml version=\"1.0\"?>\r\n<!-- x --><?pi a?>\n<a>\n <!-- <b><c> -->\n</a>", 1, true },
        { "text, entities and CDATA", "<a>t &amp; &LT;b&gt; &#60;c&#x3E; &unknown; <![CDATA[<b><c>]]></a>", 1, true },
        { "markup inside attribute values", "<a x='<b>' y=\"</a>&quot;\" z = \"1\"/>", 1, true },
        { "a gap after the opening bracket", "< a/>", 1, true },
        { "end tags close whatever is open", "<a><b></x><b></y></a>", 2, true },
        { "nothing after the root is read", "<a/><b><c><d>", 1, true },
        { "32 attributes", withAttributes (32), 1, true },
        { "33 attributes", withAttributes (33), 1, false },
        { "30000 levels", nested (30000), 4, false },
        { "4 levels", nested (4), 4, true },
        { "5 levels", nested (5), 4, false },
        { "empty text", "", 4, false },
        { "no markup", "not xml", 4, false },
        { "a DOCTYPE", "<!DOCTYPE a [ <!ENTITY e \"<b>\"> ]><a/>", 4, false },
        { "a root left open", "<a><b/>", 4, false },
        { "an end tag cut short", "<a></a", 4, false },
        { "an unterminated comment", "<a><!-- </a>", 4, false },
        { "an unterminated CDATA", "<a><![CDATA[ </a>", 4, false },
        { "an unterminated attribute", "<a x=\"1/>", 4, false },
        { "an attribute without quotes", "<a x=1/>", 4, false },
        { "an attribute without value", "<a x/>", 4, false },
        { "a bare ampersand", "<a>fish & chips</a>", 4, false },
        // The parser reads an entity's name to the next ";" wherever it is, and parses a name
        // that starts with "<" as markup.
        { "an entity running past its quote", "<a x=\"&e\";\"><b><c><d><e/></d></c></b></a>", 1, false },
        { "an entity holding markup", "<a>&<b><c><d/></c></b>;</a>", 1, false },
        { "a number entity without digits", "<a x=\"&#;\"/>", 4, false },
        { "a hex entity too long", "<a x=\"&#x123456789;\"/>", 4, false },
        { "a character the parser stops at", "<a/b>", 4, false },
        // The parser would read these for ever.
        { "text after an instruction", "<a><?pi?>text</a>", 4, false },
        { "text after an instruction and a comment", "<a> <?pi?><!-- c -->text</a>", 4, false },
        { "an instruction before markup", "<a>text<?pi?><b/><?pi?></a>", 4, true },
        // The parser copies a value anew at each entity: a long value full of them costs seconds.
        { "a name with a few entities", valueWithEntities (8, 20), 1, true },
        { "1 MB of entities in one value", valueWithEntities (200000, 0), 1, false },
        { "a few entities in a 1 MB value", valueWithEntities (64, 16000), 1, false },
        { "a 1 MB value without entities", "<a v=\"" + juce::String::repeatedString ("0,", 500000) + "\"/>", 1, true },
        // The budget holds per value: a thousand long names written with every character escaped.
        { "1,000 values of 128 escaped characters", "<r>" + juce::String::repeatedString ("<p n=\"" + juce::String::repeatedString ("&#128512;", 128) + "\"/>", 1000) + "</r>", 2, true },
        { "a DOCTYPE inside a value", "<a v=\"<!DOCTYPE\"/>", 4, false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (xmlshape::fitsLimits (c.text, { c.maxDepth }), c.passes) << c.what;
}

// Documents made of the pieces that trip parsers up: whatever the check passes, the parser reads
// no deeper than the limit.
TEST (XmlShapeCheckTest, WhatPassesNeverParsesDeeper)
{
    const char* const pieces[] { "<a>", "</a>", "<b/>", "<c x=\"1\">", "<c x='&e;'>", " y=\"", "\"", "'", ";", "&", "&amp;",
                                 "&x", "<!--", "-->", "<?", "?>", "<![CDATA[", "]]>", "text", " ", "=", ">", "/>", "<", "&<a>" };
    constexpr int limit = 3;
    juce::Random random (28);
    int passed = 0;
    for (int round = 0; round < 20000; ++round)
    {
        juce::String text ("<r>");
        const int length = 1 + random.nextInt (30);
        for (int i = 0; i < length; ++i)
            text << pieces[random.nextInt ((int) std::size (pieces))];
        text << "</r>";

        if (! xmlshape::fitsLimits (text, { limit }))
            continue;
        ++passed;
        if (const auto xml = juce::parseXML (text))
        {
            ASSERT_LE (depthOf (*xml), limit) << text;
        }
    }
    EXPECT_GT (passed, 1000) << "the pieces make enough documents that pass";
}
