// The check every outside XML document passes before the framework's parser sees it: valid
// UTF-8, depth, nodes, distinct names and attributes per element within limits, entities that
// cost little, and only markup it follows as the parser does.
#include "presets/XmlShapeCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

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

// What the parser built: nodes (elements and text), distinct tag and attribute names, and the
// most attributes of one element.
struct Built
{
    int nodes = 0;
    std::set<juce::String> names;
    int attributes = 0;
};

void countBuilt (const juce::XmlElement& element, Built& built)
{
    ++built.nodes;
    if (element.isTextElement())
        return;
    built.names.insert (element.getTagName());
    built.attributes = juce::jmax (built.attributes, element.getNumAttributes());
    for (int i = 0; i < element.getNumAttributes(); ++i)
        built.names.insert (element.getAttributeName (i));
    for (const auto* child : element.getChildIterator())
        countBuilt (*child, built);
}

// Text from raw bytes as a state's text is made: the framework's string keeps them unchecked.
juce::String fromBytes (const std::string& bytes)
{
    return juce::String::fromUTF8 (bytes.data(), (int) bytes.size());
}

juce::String elements (int count, const juce::String& element)
{
    return "<r>" + juce::String::repeatedString (element, count - 1) + "</r>";
}

juce::String attributes (const char* prefix, int count)
{
    juce::String text;
    for (int i = 0; i < count; ++i)
        text << " " << prefix << i << "=\"1\"";
    return text;
}

// Four tags and 96 + `last` attribute names.
juce::String namesInAttributes (int last)
{
    return "<r" + attributes ("m", 32) + "><a" + attributes ("n", 32) + "/><b" + attributes ("o", 32) + "/><c"
           + attributes ("q", last) + "/></r>";
}

juce::String distinctNames (int count)
{
    juce::String text ("<r>");
    for (int i = 1; i < count; ++i)
        text << "<e" << i << "/>";
    return text + "</r>";
}

// The parser's result within the limits the check passed it with.
void expectWithin (const juce::String& text, const xmlshape::Limits& limits)
{
    const auto xml = juce::parseXML (text);
    if (xml == nullptr)
        return;
    Built built;
    countBuilt (*xml, built);
    EXPECT_LE (depthOf (*xml), limits.maxDepth) << text;
    EXPECT_LE (built.nodes, limits.maxNodes) << text;
    EXPECT_LE ((int) built.names.size(), limits.maxNames) << text;
    EXPECT_LE (built.attributes, limits.maxAttributes) << text;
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
        // The parser keeps every node and every distinct name; the formats need a few hundred of
        // the one and about fifteen of the other.
        { "4,096 nodes", elements (4096, "<p/>"), 2, true },
        { "4,097 nodes", elements (4097, "<p/>"), 2, false },
        { "text and CDATA count as nodes", elements (2049, "t<![CDATA[c]]>"), 2, false },
        { "128 distinct names", distinctNames (128), 2, true },
        { "129 distinct names", distinctNames (129), 2, false },
        { "128 names among tags and attributes", namesInAttributes (28), 2, true },
        { "129 names among tags and attributes", namesInAttributes (29), 2, false },
        { "valid UTF-8 in text and values", juce::String::fromUTF8 ("<a n=\"\xf0\x9f\x98\x80\xe6\x97\xa5\">\xd8\xb9\xc3\xa9</a>"), 1, true },
    };

    for (const auto& c : cases)
        EXPECT_EQ (xmlshape::fitsLimits (c.text, { c.maxDepth }), c.passes) << c.what;
}

// Bytes that are not UTF-8 make the framework's string step over what follows them, and its
// parser then reads another document than the check did, or runs past the end of the text.
TEST (XmlShapeCheckTest, RefusesWhatIsNotUtf8)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        bool valid;
    };
    const Case cases[] {
        { "ASCII", "<a b=\"c\"/>", true },
        { "two, three and four bytes", "\xc3\xa9\xe6\x97\xa5\xf0\x9f\x98\x80", true },
        { "a lone continuation byte after a quote", "<a b=\"\xbe<?p?>t\"/>", false },
        { "a four-byte lead cut short at the end", "<r a=\"xx\xf1", false },
        { "a lead followed by ASCII", "<a b=\"\xe6x\"/>", false },
        { "an overlong '<'", "<a>\xc0\xbc</a>", false },
        { "an overlong three-byte form", "\xe0\x80\xbc", false },
        { "a surrogate", "\xed\xa0\x80", false },
        { "beyond U+10FFFF", "\xf4\x90\x80\x80", false },
        { "a five-byte lead", "\xf8\x88\x80\x80\x80", false },
        { "0xFF", "\xff", false },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (xmlshape::isValidUtf8 (c.bytes.data(), c.bytes.size()), c.valid) << c.what;
        if (! c.valid)
        {
            EXPECT_FALSE (xmlshape::fitsLimits (fromBytes ("<a>" + c.bytes + "</a>"), { 4 })) << c.what;
        }
    }

    // Only the bytes it is given are read: a sequence the size cuts short is refused, however the
    // bytes beyond it go on; what follows a zero byte is no longer text.
    const std::string cut ("ab\xe6\x97\xa5");
    EXPECT_FALSE (xmlshape::isValidUtf8 (cut.data(), 4));
    EXPECT_TRUE (xmlshape::isValidUtf8 (cut.data(), 5));
    const std::string afterZero ("ab\0\xff", 4);
    EXPECT_TRUE (xmlshape::isValidUtf8 (afterZero.data(), afterZero.size()));
}

// The property the check exists for. Documents made of the pieces that trip parsers up, with
// arbitrary bytes (NUL, stray continuation bytes, leads without theirs) among them in every other
// round, cut short at the end in some: the check never reads past the text (run under
// AddressSanitizer to see it), and whatever passes is valid UTF-8 that the parser reads no deeper,
// and into no more nodes, names or attributes, than the limits allow.
TEST (XmlShapeCheckTest, WhatPassesParsesWithinTheLimits)
{
    const char* const pieces[] { "<a>", "</a>", "<b/>", "<c x=\"1\">", "<c x='&e;'>", " y=\"", "\"", "'", ";", "&", "&amp;", "&#",
                                 "&x", "<!--", "-->", "<?", "?>", "<![CDATA[", "]]>", "<!DOCTYPE", "text", " ", "=", ">", "/>", "<",
                                 "&<a>", "\xc3\xa9", "\xe6\x97\xa5", "\xf0\x9f\x98\x80" };
    const xmlshape::Limits limits { 3, 4, 16, 5 };
    juce::Random random (35);
    int passed[2] {};
    for (int round = 0; round < 40000; ++round)
    {
        const int arbitrary = round % 2;
        std::string bytes ("<r>");
        const int length = 1 + random.nextInt (30);
        for (int i = 0; i < length; ++i)
        {
            if (arbitrary != 0 && random.nextInt (4) == 0)
                bytes += (char) random.nextInt (256);
            else
                bytes += pieces[random.nextInt ((int) std::size (pieces))];
        }
        bytes += "</r>";
        if (arbitrary != 0)
            bytes.resize (bytes.size() - (size_t) random.nextInt (3));

        const auto text = fromBytes (bytes);
        if (! xmlshape::fitsLimits (text, limits))
            continue;
        ++passed[arbitrary];
        ASSERT_TRUE (xmlshape::isValidUtf8 (bytes.data(), bytes.size())) << bytes;
        expectWithin (text, limits);
    }
    EXPECT_GT (passed[0], 1000) << "the pieces alone make enough documents that pass";
    EXPECT_GT (passed[1], 200) << "so do the pieces among arbitrary bytes";
}
