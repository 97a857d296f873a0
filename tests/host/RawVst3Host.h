#pragma once

// A host built on the VST3 SDK's own interfaces, for what the framework's hosting never sends:
// it loads the built bundle's module itself, makes the component and its controller, connects
// them, and hands them streams, blocks and events of the test's making.
#include <juce_audio_processors/juce_audio_processors.h>

#ifndef JUCE_VST3HEADERS_INCLUDE_HEADERS_ONLY
 #define JUCE_VST3HEADERS_INCLUDE_HEADERS_ONLY 1
#endif
#include <juce_audio_processors/format_types/juce_VST3Headers.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace rawvst3
{
using Steinberg::int32;
using Steinberg::int64;
using Steinberg::tresult;

// An IBStream over bytes in memory. A host may hand over fewer bytes than asked for in a read;
// `maxBytesPerRead` does that, and `reportsSize` says whether the stream also tells its size.
class MemoryStream final : public Steinberg::IBStream, public Steinberg::ISizeableStream
{
public:
    explicit MemoryStream (std::vector<char> bytesIn = {}, int32 maxBytesPerReadIn = 0x7fffffff,
                           bool reportsSizeIn = true);
    virtual ~MemoryStream() = default;

    tresult PLUGIN_API queryInterface (const Steinberg::TUID iid, void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    tresult PLUGIN_API read (void* buffer, int32 numBytes, int32* numBytesRead) override;
    tresult PLUGIN_API write (void* buffer, int32 numBytes, int32* numBytesWritten) override;
    tresult PLUGIN_API seek (int64 pos, int32 mode, int64* result) override;
    tresult PLUGIN_API tell (int64* pos) override;
    tresult PLUGIN_API getStreamSize (int64& size) override;
    tresult PLUGIN_API setStreamSize (int64 size) override;

    const std::vector<char>& bytes() const { return data; }
    int reads() const { return numReads; }

private:
    std::vector<char> data;
    std::size_t position = 0;
    int32 maxBytesPerRead;
    bool reportsSize;
    int numReads = 0;
};

// The events of one block, as a host's event list holds them.
class EventList final : public Steinberg::Vst::IEventList
{
public:
    virtual ~EventList() = default;

    tresult PLUGIN_API queryInterface (const Steinberg::TUID iid, void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    int32 PLUGIN_API getEventCount() override { return (int32) events.size(); }
    tresult PLUGIN_API getEvent (int32 index, Steinberg::Vst::Event& e) override;
    tresult PLUGIN_API addEvent (Steinberg::Vst::Event& e) override;

    void addNoteOn (int pitch, int sampleOffset, float velocity = 0.8f);
    void addNoteOff (int pitch, int sampleOffset);
    void addData (const void* bytes, Steinberg::uint32 size, int sampleOffset);

    std::vector<Steinberg::Vst::Event> events;
};

// A host's parameter changes for one block: per parameter, points of a sample offset and a value.
class ParamValueQueue final : public Steinberg::Vst::IParamValueQueue
{
public:
    explicit ParamValueQueue (Steinberg::Vst::ParamID idIn) : id (idIn) {}
    virtual ~ParamValueQueue() = default;

    tresult PLUGIN_API queryInterface (const Steinberg::TUID iid, void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    Steinberg::Vst::ParamID PLUGIN_API getParameterId() override { return id; }
    int32 PLUGIN_API getPointCount() override { return (int32) points.size(); }
    tresult PLUGIN_API getPoint (int32 index, int32& sampleOffset, Steinberg::Vst::ParamValue& value) override;
    tresult PLUGIN_API addPoint (int32 sampleOffset, Steinberg::Vst::ParamValue value, int32& index) override;

private:
    Steinberg::Vst::ParamID id;
    std::vector<std::pair<int32, Steinberg::Vst::ParamValue>> points;
};

class ParameterChanges final : public Steinberg::Vst::IParameterChanges
{
public:
    virtual ~ParameterChanges() = default;

    tresult PLUGIN_API queryInterface (const Steinberg::TUID iid, void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    int32 PLUGIN_API getParameterCount() override { return (int32) queues.size(); }
    Steinberg::Vst::IParamValueQueue* PLUGIN_API getParameterData (int32 index) override;
    Steinberg::Vst::IParamValueQueue* PLUGIN_API addParameterData (const Steinberg::Vst::ParamID& id, int32& index) override;

    void add (Steinberg::Vst::ParamID id, int sampleOffset, double value);

private:
    std::vector<std::unique_ptr<ParamValueQueue>> queues;
};

// One instance of the plug-in, made, connected and torn down as a host does.
class Instance
{
public:
    // Null when the bundle cannot be loaded or made.
    static std::unique_ptr<Instance> create();
    ~Instance();

    // setupProcessing, buses on, setActive and setProcessing; false if any is refused.
    bool activate (double sampleRate, int maxBlock);

    // One block into `outputs` (one pointer per channel, at least `numSamples` each when
    // `numSamples` is positive). Without `withOutputBus` the block names one output bus but
    // hands no array of buses, as a broken host might.
    tresult process (int32 numSamples, float* const* outputs, int numChannels, EventList* events = nullptr,
                     bool withOutputBus = true, ParameterChanges* changes = nullptr);

    // A block exactly as the test made it, whatever its counts and pointers say.
    tresult process (Steinberg::Vst::ProcessData& data);

    std::vector<char> state();
    tresult setState (MemoryStream& stream);

    Steinberg::Vst::IComponent* component = nullptr;
    Steinberg::Vst::IAudioProcessor* processor = nullptr;
    Steinberg::Vst::IEditController* controller = nullptr;

private:
    Instance() = default;
    void* module = nullptr;
    bool active = false;
};

// A new instance, set up and activated for the rate and largest block; null if anything fails.
std::unique_ptr<Instance> makeActive (double sampleRate, int maxBlock);

// A stereo block of audio owned by the test, to process into.
struct StereoBlock
{
    explicit StereoBlock (int numSamples, float fill = 0.0f);
    float* const* pointers() { return channels; }
    float peak (int from, int to) const;
    bool allFinite() const;

    std::vector<float> left, right;
    float* channels[2];
};
} // namespace rawvst3
