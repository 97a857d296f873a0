// A preset or pack file's bytes become text without anything reading past them: the framework's
// decoder reads one byte past a buffer that holds a byte-order mark and nothing else.
#include "presets/PresetXmlFile.h"
#include "support/PresetTestRig.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#if JUCE_LINUX || JUCE_BSD
 #include <sys/mman.h>
 #include <unistd.h>
#endif

namespace
{
#if JUCE_LINUX || JUCE_BSD
// Bytes that end exactly where a page no one may read begins: a read past them stops the test.
class BytesBeforeAGuardPage
{
public:
    explicit BytesBeforeAGuardPage (const std::string& bytes)
    {
        pageSize = (size_t) ::sysconf (_SC_PAGESIZE);
        auto* mapped = ::mmap (nullptr, 2 * pageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED || bytes.size() > pageSize)
            return;
        pages = static_cast<char*> (mapped);
        guarded = ::mprotect (pages + pageSize, pageSize, PROT_NONE) == 0;
        data = pages + pageSize - bytes.size();
        std::memcpy (data, bytes.data(), bytes.size());
    }

    ~BytesBeforeAGuardPage()
    {
        if (pages != nullptr)
            ::munmap (pages, 2 * pageSize);
    }

    BytesBeforeAGuardPage (const BytesBeforeAGuardPage&) = delete;
    BytesBeforeAGuardPage& operator= (const BytesBeforeAGuardPage&) = delete;

    char* data = nullptr;
    bool guarded = false;

private:
    char* pages = nullptr;
    size_t pageSize = 0;
};
#endif

using presettest::presetText;
using ByteOrderMarkFileTest = presettest::PresetRig;
} // namespace

#if JUCE_LINUX || JUCE_BSD
TEST (FileTextDecodingTest, NothingReadsPastTheBytes)
{
    const std::string bom ("\xef\xbb\xbf");
    struct Case
    {
        const char* what;
        std::string bytes;
        const char* text; // UTF-8
    };
    const Case cases[] {
        { "a byte-order mark alone", bom, "" },
        { "two byte-order marks", bom + bom, "\xef\xbb\xbf" },
        { "a mark and a document", bom + "<a/>", "<a/>" },
        { "a document", "<a/>", "<a/>" },
        { "one byte", "<", "<" },
        { "a character cut short", "<a/>\xf0\x9f", nullptr },
        { "a mark and a character cut short", bom + "\xe6\x97", nullptr },
        { "a UTF-16 mark and one byte", "\xff\xfe<", "" },
        { "UTF-16", std::string ("\xff\xfe<\0a\0/\0>\0", 10), "<a/>" },
    };

    for (const auto& c : cases)
    {
        const BytesBeforeAGuardPage bytes (c.bytes);
        ASSERT_TRUE (bytes.guarded) << c.what;
        const auto text = presetfiles::decodeFileText (bytes.data, c.bytes.size());
        if (c.text != nullptr)
        {
            EXPECT_EQ (text, juce::String::fromUTF8 (c.text)) << c.what;
        }
    }
}
#endif

// As a whole file, the byte-order mark alone reads as no document: it is neither loaded, imported
// nor exported, and reading it changes nothing.
TEST_F (ByteOrderMarkFileTest, AFileOfAByteOrderMarkAloneIsNoPreset)
{
    const char bom[] { '\xef', '\xbb', '\xbf' };
    const auto listed = writeFile ("Marks/Mark.k74preset", {});
    ASSERT_TRUE (listed.replaceWithData (bom, sizeof (bom)));
    writeFile ("Marks/Plain.k74preset", presetText ({ { "CUTOFF", "900" } }));
    processor->rescanUserPresets();
    const auto outside = outsideFile ("Mark.k74pack", {});
    ASSERT_TRUE (outside.replaceWithData (bom, sizeof (bom)));

    presettest::setReal (*processor, "CUTOFF", 1234.0f);
    EXPECT_EQ (presetfiles::readXmlFile (listed, presetfiles::Format::preset), nullptr);
    EXPECT_EQ (presetfiles::readXmlFile (outside, presetfiles::Format::pack), nullptr);
    EXPECT_FALSE (processor->loadUserPreset (indexOf ("Marks", "Mark")));
    EXPECT_FLOAT_EQ (presettest::getReal (*processor, "CUTOFF"), 1234.0f);
    EXPECT_EQ (processor->importPresetFile (outside), 0);
    EXPECT_EQ (processor->importPresetFile (listed), 0);

    const auto pack = home.root.getChildFile ("Marks.k74pack");
    EXPECT_TRUE (store().exportPack ("Marks", pack));
    const auto exported = juce::parseXML (pack);
    ASSERT_NE (exported, nullptr);
    EXPECT_EQ (exported->getNumChildElements(), 1) << "only the readable preset";
}
