// What a host asks the controller with an index, channel, controller number or text out of range
// gets an error result (or the text of a clamped value), never an exception out of the plug-in,
// and nothing is read or written past what the host handed over.
#include "host/RawVst3Host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <exception>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace
{
using Steinberg::kResultOk;
using Steinberg::tresult;
using Steinberg::Vst::ParamID;
using Steinberg::Vst::ParameterInfo;
using Steinberg::Vst::TChar;

// `count` elements whose last is followed by a page the process may not touch: a read or a write
// past them stops the process there and then.
class GuardedChars
{
public:
    // Reserves whole pages and makes the last one inaccessible, then places `data` so that its
    // last element ends exactly where that page begins.
    explicit GuardedChars (std::size_t count)
    {
        pageSize = (std::size_t) ::sysconf (_SC_PAGESIZE);
        const auto bytes = count * sizeof (TChar);
        // The byte count is rounded up to whole pages, with one more page for the guard. For
        // example, 128 two-byte TChars are 256 bytes; with 4096-byte pages that gives (1 + 1) *
        // 4096 = 8192 bytes in all.
        total = ((bytes + pageSize - 1) / pageSize + 1) * pageSize;
        base = static_cast<char*> (::mmap (nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
        ::mprotect (base + total - pageSize, pageSize, PROT_NONE);
        // With the numbers above, `data` starts at base + 8192 - 4096 - 256 = base + 3840. Element
        // 127 then ends at the guard page's first byte, so index 128 is the first one that faults.
        data = reinterpret_cast<TChar*> (base + total - pageSize - bytes);
        // Filling every element with 'x' leaves no zero in the buffer, so a reader that looks for
        // a terminator runs into the guard page.
        for (std::size_t i = 0; i < count; ++i)
            data[i] = (TChar) 'x';
    }

    // One unmap releases both the usable pages and the guard page, because they came from a single
    // mapping.
    ~GuardedChars() { ::munmap (base, total); }

    TChar* data = nullptr;

private:
    char* base = nullptr;
    std::size_t total = 0, pageSize = 0;
};

// Copies UTF-16 units until a zero or `max` units, whichever comes first, and converts them
// through juce::String to UTF-8. The default of 128 matches the length of a host's String128.
std::string text (const TChar* s, std::size_t max = 128)
{
    std::u16string result;
    for (std::size_t i = 0; i < max && s[i] != 0; ++i)
        result += (char16_t) s[i];
    return juce::String (juce::CharPointer_UTF16 (reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (result.c_str())))
        .toStdString();
}

// Whether the call came back with a result; an exception thrown out of the plug-in fails.
template <typename Call>
tresult callOf (const std::string& what, Call&& call)
{
    // Exceptions are caught here so that a plug-in that throws records a test failure instead of
    // ending the test run.
    try
    {
        return call();
    }
    catch (const std::exception& e)
    {
        ADD_FAILURE() << what << ": threw " << e.what();
    }
    catch (...)
    {
        ADD_FAILURE() << what << ": threw";
    }
    // After a caught exception, the failure has already been recorded. Returning kResultOk also
    // makes any EXPECT_NE on the result fail.
    return kResultOk;
}

class Vst3ControllerCallTest : public ::testing::Test
{
protected:
    // Activates at 44100 Hz with blocks of 256, then walks every parameter index. It records each
    // title by id and picks out the program-change, bypass and first parameter ids. If no
    // parameter carries a flag, the matching id stays 0.
    void SetUp() override
    {
        instance = rawvst3::makeActive (44100.0, 256);
        ASSERT_NE (instance, nullptr);
        controller = instance->controller;
        count = controller->getParameterCount();
        for (Steinberg::int32 i = 0; i < count; ++i)
        {
            ParameterInfo info {};
            ASSERT_EQ (controller->getParameterInfo (i, info), kResultOk) << i;
            titles[info.id] = text (info.title);
            if ((info.flags & ParameterInfo::kIsProgramChange) != 0)
                programId = info.id;
            if ((info.flags & ParameterInfo::kIsBypass) != 0)
                bypassId = info.id;
            if (i == 0)
                firstId = info.id;
        }
        void* mapping = nullptr;
        // By the VST3 reference rules, a successful queryInterface adds a reference, and TearDown
        // releases it.
        ASSERT_EQ (controller->queryInterface (Steinberg::Vst::IMidiMapping::iid, &mapping), kResultOk);
        midiMapping = static_cast<Steinberg::Vst::IMidiMapping*> (mapping);
        // The mod wheel's parameter is taken to be whatever the controller assigns to bus 0,
        // channel 0, controller 1.
        ASSERT_EQ (midiMapping->getMidiControllerAssignment (0, 0, 1, modWheelId), kResultOk);
    }

    void TearDown() override
    {
        // The null check is needed because SetUp can stop at an earlier assertion before the
        // mapping is obtained.
        if (midiMapping != nullptr)
            midiMapping->release();
    }

    // The parameters of each kind the controller holds: the plug-in's own, the program list, the
    // wrapper's bypass and one standing for a MIDI controller.
    std::vector<std::pair<const char*, ParamID>> kinds() const
    {
        // Every value and text test below runs once for each of these four ids.
        return { { "the first parameter", firstId }, { "the program parameter", programId },
                 { "the bypass parameter", bypassId }, { "the mod wheel's parameter", modWheelId } };
    }

    std::unique_ptr<rawvst3::Instance> instance;
    Steinberg::Vst::IEditController* controller = nullptr;
    Steinberg::Vst::IMidiMapping* midiMapping = nullptr;
    Steinberg::int32 count = 0;
    std::map<ParamID, std::string> titles;
    ParamID firstId = 0, programId = 0, bypassId = 0, modWheelId = 0;
};
} // namespace

TEST_F (Vst3ControllerCallTest, ParameterIndicesOutsideTheListAreRefused)
{
    // `count` is one past the last valid index. The two extremes of int32 check that signed
    // arithmetic on the index does not wrap into the list.
    for (const auto index : { count, count + 1, -1, std::numeric_limits<Steinberg::int32>::max(),
                              std::numeric_limits<Steinberg::int32>::min() })
    {
        ParameterInfo info {};
        const auto what = "parameter index " + std::to_string (index);
        EXPECT_NE (callOf (what, [&] { return controller->getParameterInfo (index, info); }), kResultOk) << what;
    }
}

TEST_F (Vst3ControllerCallTest, MidiControllerAssignmentsOutsideTheChannelsAndControllersAreRefused)
{
    struct Case
    {
        Steinberg::int16 channel;
        Steinberg::Vst::CtrlNumber controllerNumber;
        const char* title; // the parameter it names, or null when refused
        Steinberg::int32 bus = 0; // the plug-in has one event input bus
    };
    // The accepted cases mark channel 15 and controller 129 as the highest that are mapped.
    // Controller numbers from 130, channels outside 0 to 15, and any bus but 0 are refused.
    const Case cases[] {
        { 0, 1, "MIDI CC 0|1" },
        { 15, 129, "MIDI CC 15|129" },
        { 3, 64, "MIDI CC 3|64" },
        { 0, 130, nullptr },
        { 0, 131, nullptr },
        { 0, 32767, nullptr },
        { 0, -1, nullptr },
        { -1, 1, nullptr },
        { 16, 1, nullptr },
        { 32767, 1, nullptr },
        { -32768, 1, nullptr },
        { 0, 1, nullptr, 1 },
        { 0, 1, nullptr, -1 },
        { 0, 1, nullptr, 0x7fffffff },
    };

    for (const auto& c : cases)
    {
        const auto what = "bus " + std::to_string (c.bus) + ", channel " + std::to_string (c.channel)
                        + ", controller " + std::to_string (c.controllerNumber);
        ParamID id = 0;
        const auto result = callOf (what, [&] { return midiMapping->getMidiControllerAssignment (c.bus, c.channel, c.controllerNumber, id); });
        if (c.title != nullptr)
        {
            EXPECT_EQ (result, kResultOk) << what;
            // Looking up an id that was never listed makes operator[] insert an empty title, so
            // the comparison fails instead of throwing.
            EXPECT_EQ (titles[id], c.title) << what;
        }
        else
        {
            EXPECT_NE (result, kResultOk) << what;
        }
    }
}

TEST_F (Vst3ControllerCallTest, ValueTextsStayInsideTheHostsString)
{
    // These values lie outside the normalized 0 to 1 range or are not finite; the 0.5 is the one
    // ordinary value.
    const double values[] { 1.0e300, -1.0e300, std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                            2.0, -1.0, 0.5 };

    for (const auto& [kind, id] : kinds())
    {
        for (const auto value : values)
        {
            const auto what = std::string (kind) + " at " + std::to_string (value);
            // A fresh guarded buffer for each call means that an overrun past 128 characters
            // faults at once.
            GuardedChars string (128);
            const auto result = callOf (what, [&] { return controller->getParamStringByValue (id, value, string.data); });
            EXPECT_EQ (result, kResultOk) << what;
            bool terminated = false;
            // The written text must end with a zero inside the 128 characters the host handed
            // over.
            for (int i = 0; i < 128 && ! terminated; ++i)
                terminated = string.data[i] == 0;
            EXPECT_TRUE (terminated) << what;
        }

        const auto what = std::string (kind) + " into no string";
        // A null string pointer must be refused for every kind of parameter.
        EXPECT_NE (callOf (what, [&] { return controller->getParamStringByValue (id, 0.5, nullptr); }), kResultOk) << what;
    }
}

TEST_F (Vst3ControllerCallTest, IllFormedOrUnendedTextsAreRefused)
{
    // High surrogates lie in 0xD800 to 0xDBFF and low ones in 0xDC00 to 0xDFFF. Each case breaks
    // the rule that they come in high-then-low pairs, while every text is still zero-terminated.
    const std::vector<std::pair<const char*, std::vector<TChar>>> illFormed {
        { "a lone high surrogate", { 0xd800, 0 } },
        { "a lone low surrogate", { 0xdc00, 0 } },
        { "a high surrogate before a digit", { 0xd800, '5', 0 } },
        { "a low surrogate after digits", { '0', '.', '5', 0xdfff, 0 } },
        { "a high surrogate at the end", { '1', 0xdbff, 0 } },
    };

    for (const auto& [kind, id] : kinds())
    {
        for (const auto& [problem, chars] : illFormed)
        {
            const auto what = std::string (kind) + ", " + problem;
            // A copy is made because getParamValueByString takes a non-const TChar pointer.
            auto copy = chars;
            Steinberg::Vst::ParamValue value = 0.0;
            EXPECT_NE (callOf (what, [&] { return controller->getParamValueByString (id, copy.data(), value); }), kResultOk)
                << what;
        }

        // 128 characters (all a host's string holds) and no end: nothing past them is read.
        GuardedChars unended (128);
        // The value is shared by the unended and null cases; only the result code is checked for
        // them.
        Steinberg::Vst::ParamValue value = 0.0;
        auto what = std::string (kind) + ", no end within 128 characters";
        EXPECT_NE (callOf (what, [&] { return controller->getParamValueByString (id, unended.data, value); }), kResultOk)
            << what;

        what = std::string (kind) + ", no text";
        EXPECT_NE (callOf (what, [&] { return controller->getParamValueByString (id, nullptr, value); }), kResultOk) << what;
    }

    // Well-formed texts still read: the controller's own text of a value reads back to it.
    for (const auto& [kind, id] : kinds())
    {
        // A zeroed String128 is used so that the text is terminated even if the controller writes
        // less than it holds.
        Steinberg::Vst::String128 written {};
        ASSERT_EQ (controller->getParamStringByValue (id, 1.0, written), kResultOk) << kind;
        Steinberg::Vst::ParamValue value = -1.0;
        EXPECT_EQ (controller->getParamValueByString (id, written, value), kResultOk) << kind << ": " << text (written);
        // The tolerance allows for text that rounds the value when it is formatted.
        EXPECT_NEAR (value, 1.0, 1.0e-3) << kind << ": " << text (written);
    }
}
