/*
 * Hosts the built plug-in through the raw VST3 interfaces instead of the framework's hosting. A
 * factory is loaded once for the whole process, and Instance creates, initializes and connects the
 * component and controller, then activates them. The host-side objects (MemoryStream, EventList,
 * ParameterChanges) are handed to process, getState and setState. Callers must call create, then
 * activate, then process; makeActive does the first two. MemoryStream can cap the bytes each read
 * returns and can hide its size interface, so tests can make state loading work with piecemeal or
 * sizeless streams.
 */
#include "host/RawVst3Host.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <dlfcn.h>

namespace rawvst3
{
using namespace Steinberg;

namespace
{
// The module stays loaded for the whole test run, entered once, as a host keeps a plug-in's
// module while any project uses it.
IPluginFactory* factory()
{
    // The lambda runs only on the first call, and a failure is cached as null too, so later calls
    // never retry and every caller sees the same factory or none.
    static IPluginFactory* const loaded = []() -> IPluginFactory*
    {
        const juce::File bundle (CORVANE_VST3_BUNDLE);
        // The library is looked up only in the bundle's x86_64-linux folder, under the bundle's
        // own name with a .so extension.
        const auto library = bundle.getChildFile ("Contents/x86_64-linux")
                                 .getChildFile (bundle.getFileNameWithoutExtension() + ".so");
        // RTLD_NOW resolves every symbol at load time, so an unresolved symbol fails here rather
        // than in the middle of a test.
        auto* handle = ::dlopen (library.getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr)
            return nullptr;

        using EntryProc = bool (*) (void*);
        using FactoryProc = IPluginFactory* (*)();
        auto entry = reinterpret_cast<EntryProc> (::dlsym (handle, "ModuleEntry"));
        auto getFactory = reinterpret_cast<FactoryProc> (::dlsym (handle, "GetPluginFactory"));
        // The entry function is given the handle before the factory is requested; a missing symbol
        // or a false return leaves the factory null.
        if (entry == nullptr || getFactory == nullptr || ! entry (handle))
            return nullptr;
        return getFactory();
    }();
    return loaded;
}

template <typename Interface>
Interface* queryFrom (FUnknown* object)
{
    void* result = nullptr;
    // A successful queryInterface adds a reference, so every non-null result must be released by
    // the caller; a null object or a refused interface gives null.
    if (object == nullptr || object->queryInterface (Interface::iid, &result) != kResultOk)
        return nullptr;
    return static_cast<Interface*> (result);
}
} // namespace

//==============================================================================
MemoryStream::MemoryStream (std::vector<char> bytesIn, int32 maxBytesPerReadIn, bool reportsSizeIn)
    : data (std::move (bytesIn)), maxBytesPerRead (maxBytesPerReadIn), reportsSize (reportsSizeIn)
{
}

tresult PLUGIN_API MemoryStream::queryInterface (const TUID iid, void** obj)
{
    // IBStream and FUnknown are always offered; ISizeableStream is offered only when reportsSize
    // is set, so a test can hand the plug-in a stream whose size it cannot ask for.
    if (FUnknownPrivate::iidEqual (iid, IBStream::iid) || FUnknownPrivate::iidEqual (iid, FUnknown::iid))
    {
        *obj = static_cast<IBStream*> (this);
        return kResultOk;
    }
    if (reportsSize && FUnknownPrivate::iidEqual (iid, ISizeableStream::iid))
    {
        *obj = static_cast<ISizeableStream*> (this);
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

tresult PLUGIN_API MemoryStream::read (void* buffer, int32 numBytes, int32* numBytesRead)
{
    ++numReads;
    // Each read delivers at most maxBytesPerRead bytes, and a negative request is treated as zero:
    // with a cap of 3, a 10-byte request returns 3 and the reader must call again.
    const auto wanted = (std::size_t) std::max (0, std::min (numBytes, maxBytesPerRead));
    // Clamping position to the size covers a seek past the end: nothing remains, n is 0, and the
    // read still reports success with zero bytes read.
    const auto n = std::min (wanted, data.size() - std::min (position, data.size()));
    if (n > 0)
        std::memcpy (buffer, data.data() + position, n);
    position += n;
    if (numBytesRead != nullptr)
        *numBytesRead = (int32) n;
    return kResultOk;
}

tresult PLUGIN_API MemoryStream::write (void* buffer, int32 numBytes, int32* numBytesWritten)
{
    if (numBytes < 0)
        return kInvalidArgument;
    const auto* bytes = static_cast<const char*> (buffer);
    // A write after seeking past the end first grows the data up to the position, so the gap is
    // zero-filled before the new bytes land.
    if (position > data.size())
        data.resize (position);
    const auto end = position + (std::size_t) numBytes;
    if (end > data.size())
        data.resize (end);
    std::copy (bytes, bytes + numBytes, data.begin() + (std::ptrdiff_t) position);
    position = end;
    if (numBytesWritten != nullptr)
        *numBytesWritten = numBytes;
    return kResultOk;
}

tresult PLUGIN_API MemoryStream::seek (int64 pos, int32 mode, int64* result)
{
    int64 base = 0;
    if (mode == kIBSeekCur)
        base = (int64) position;
    else if (mode == kIBSeekEnd)
        base = (int64) data.size();
    // Offsets count from the current position, from the end, or otherwise from zero. A target
    // before the start is refused and leaves position unchanged; a target past the end is
    // accepted.
    if (base + pos < 0)
        return kResultFalse;
    position = (std::size_t) (base + pos);
    if (result != nullptr)
        *result = (int64) position;
    return kResultOk;
}

tresult PLUGIN_API MemoryStream::tell (int64* pos)
{
    if (pos == nullptr)
        return kInvalidArgument;
    *pos = (int64) position;
    return kResultOk;
}

tresult PLUGIN_API MemoryStream::getStreamSize (int64& size)
{
    size = (int64) data.size();
    return kResultOk;
}

tresult PLUGIN_API MemoryStream::setStreamSize (int64 size)
{
    // A negative size empties the data. The position is not moved, so reads after a shrink below
    // it return nothing.
    data.resize ((std::size_t) std::max<int64> (0, size));
    return kResultOk;
}

//==============================================================================
tresult PLUGIN_API EventList::queryInterface (const TUID iid, void** obj)
{
    if (FUnknownPrivate::iidEqual (iid, Vst::IEventList::iid) || FUnknownPrivate::iidEqual (iid, FUnknown::iid))
    {
        *obj = static_cast<Vst::IEventList*> (this);
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

tresult PLUGIN_API EventList::getEvent (int32 index, Vst::Event& e)
{
    if (index < 0 || index >= (int32) events.size())
        return kInvalidArgument;
    e = events[(std::size_t) index];
    return kResultOk;
}

tresult PLUGIN_API EventList::addEvent (Vst::Event& e)
{
    events.push_back (e);
    return kResultOk;
}

void EventList::addNoteOn (int pitch, int sampleOffset, float velocity)
{
    Vst::Event e {};
    e.type = Vst::Event::kNoteOnEvent;
    e.sampleOffset = sampleOffset;
    // Every note goes on channel 0 with noteId -1, meaning no note ID, so the plug-in has to pair
    // note-offs with note-ons by pitch.
    e.noteOn.channel = 0;
    e.noteOn.pitch = (int16) pitch;
    e.noteOn.velocity = velocity;
    e.noteOn.noteId = -1;
    events.push_back (e);
}

void EventList::addNoteOff (int pitch, int sampleOffset)
{
    Vst::Event e {};
    e.type = Vst::Event::kNoteOffEvent;
    e.sampleOffset = sampleOffset;
    e.noteOff.channel = 0;
    e.noteOff.pitch = (int16) pitch;
    e.noteOff.noteId = -1;
    events.push_back (e);
}

void EventList::addData (const void* bytes, uint32 size, int sampleOffset)
{
    Vst::Event e {};
    e.type = Vst::Event::kDataEvent;
    e.sampleOffset = sampleOffset;
    e.data.type = Vst::DataEvent::kMidiSysEx;
    // Only the pointer is stored, not a copy of the bytes, so the caller's buffer must outlive any
    // process call that reads this list.
    e.data.bytes = static_cast<const uint8*> (bytes);
    e.data.size = size;
    events.push_back (e);
}

//==============================================================================
tresult PLUGIN_API ParamValueQueue::queryInterface (const TUID iid, void** obj)
{
    if (FUnknownPrivate::iidEqual (iid, Vst::IParamValueQueue::iid) || FUnknownPrivate::iidEqual (iid, FUnknown::iid))
    {
        *obj = static_cast<Vst::IParamValueQueue*> (this);
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

tresult PLUGIN_API ParamValueQueue::getPoint (int32 index, int32& sampleOffset, Vst::ParamValue& value)
{
    if (index < 0 || index >= (int32) points.size())
        return kInvalidArgument;
    sampleOffset = points[(std::size_t) index].first;
    value = points[(std::size_t) index].second;
    return kResultOk;
}

tresult PLUGIN_API ParamValueQueue::addPoint (int32 sampleOffset, Vst::ParamValue value, int32& index)
{
    // Points are appended in call order and are neither sorted nor merged; index reports where the
    // new point landed.
    index = (int32) points.size();
    points.emplace_back (sampleOffset, value);
    return kResultOk;
}

tresult PLUGIN_API ParameterChanges::queryInterface (const TUID iid, void** obj)
{
    if (FUnknownPrivate::iidEqual (iid, Vst::IParameterChanges::iid) || FUnknownPrivate::iidEqual (iid, FUnknown::iid))
    {
        *obj = static_cast<Vst::IParameterChanges*> (this);
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

Vst::IParamValueQueue* PLUGIN_API ParameterChanges::getParameterData (int32 index)
{
    return index >= 0 && index < (int32) queues.size() ? queues[(std::size_t) index].get() : nullptr;
}

Vst::IParamValueQueue* PLUGIN_API ParameterChanges::addParameterData (const Vst::ParamID& id, int32& index)
{
    // An ID that is already present returns its existing queue, so repeated adds for one parameter
    // gather in a single queue. Queues are owned through unique_ptr, so returned pointers stay
    // valid as the vector grows.
    for (std::size_t i = 0; i < queues.size(); ++i)
    {
        if (queues[i]->getParameterId() == id)
        {
            index = (int32) i;
            return queues[i].get();
        }
    }
    index = (int32) queues.size();
    queues.push_back (std::make_unique<ParamValueQueue> (id));
    return queues.back().get();
}

void ParameterChanges::add (Vst::ParamID id, int sampleOffset, double value)
{
    int32 index = 0;
    // index serves as the out-parameter for both calls, since neither result is used.
    addParameterData (id, index)->addPoint (sampleOffset, value, index);
}

//==============================================================================
std::unique_ptr<Instance> Instance::create()
{
    auto* pluginFactory = factory();
    if (pluginFactory == nullptr)
        return {};

    std::unique_ptr<Instance> instance (new Instance());
    // The loop stops at the first class in the audio effect category, whether or not its creation
    // succeeds, so a later class of that category is never tried.
    for (int32 i = 0; i < pluginFactory->countClasses(); ++i)
    {
        PClassInfo info {};
        if (pluginFactory->getClassInfo (i, &info) != kResultOk
            || std::strcmp (info.category, kVstAudioEffectClass) != 0)
            continue;

        void* object = nullptr;
        if (pluginFactory->createInstance (info.cid, Vst::IComponent::iid, &object) == kResultOk)
            instance->component = static_cast<Vst::IComponent*> (object);
        break;
    }
    // The component is initialized with no host context.
    if (instance->component == nullptr || instance->component->initialize (nullptr) != kResultOk)
        return {};

    // Without an audio processor interface, create still finishes wiring up the controller but
    // returns null at the end.
    instance->processor = queryFrom<Vst::IAudioProcessor> (instance->component);

    TUID controllerId {};
    void* object = nullptr;
    // The controller is created from the class ID the component reports, as a host does when
    // component and controller are separate.
    if (instance->component->getControllerClassId (controllerId) != kResultOk
        || pluginFactory->createInstance (controllerId, Vst::IEditController::iid, &object) != kResultOk)
        return {};
    instance->controller = static_cast<Vst::IEditController*> (object);
    if (instance->controller->initialize (nullptr) != kResultOk)
        return {};

    auto* componentPoint = queryFrom<Vst::IConnectionPoint> (instance->component);
    auto* controllerPoint = queryFrom<Vst::IConnectionPoint> (instance->controller);
    // The points are connected in both directions, and only when both objects expose a connection
    // point.
    if (componentPoint != nullptr && controllerPoint != nullptr)
    {
        componentPoint->connect (controllerPoint);
        controllerPoint->connect (componentPoint);
    }
    // Only the references added by queryFrom are released here; component and controller keep
    // their own.
    if (componentPoint != nullptr)
        componentPoint->release();
    if (controllerPoint != nullptr)
        controllerPoint->release();

    return instance->processor != nullptr ? std::move (instance) : nullptr;
}

Instance::~Instance()
{
    // Teardown reverses create and activate: it stops processing and deactivates, disconnects,
    // then terminates and releases the controller before the component.
    if (active)
    {
        processor->setProcessing (false);
        component->setActive (false);
    }

    auto* componentPoint = queryFrom<Vst::IConnectionPoint> (component);
    auto* controllerPoint = queryFrom<Vst::IConnectionPoint> (controller);
    if (componentPoint != nullptr && controllerPoint != nullptr)
    {
        componentPoint->disconnect (controllerPoint);
        controllerPoint->disconnect (componentPoint);
    }
    for (auto* point : { componentPoint, controllerPoint })
        if (point != nullptr)
            point->release();

    if (controller != nullptr)
    {
        controller->terminate();
        controller->release();
    }
    // The processor is a queried interface of the component, so it is only released, never
    // terminated.
    if (processor != nullptr)
        processor->release();
    if (component != nullptr)
    {
        component->terminate();
        component->release();
    }
}

bool Instance::activate (double sampleRate, int maxBlock)
{
    // Announces realtime 32-bit processing with maxBlock as the largest block process may be
    // given.
    Vst::ProcessSetup setup { Vst::kRealtime, Vst::kSample32, maxBlock, sampleRate };
    if (processor->setupProcessing (setup) != kResultOk)
        return false;
    // Only the first audio output bus and the first event input bus are switched on, and their
    // results are not checked.
    component->activateBus (Vst::kAudio, Vst::kOutput, 0, true);
    component->activateBus (Vst::kEvent, Vst::kInput, 0, true);
    if (component->setActive (true) != kResultOk)
        return false;
    // active is set as soon as setActive succeeds and before setProcessing, so the destructor
    // still deactivates when setProcessing fails.
    active = true;
    return processor->setProcessing (true) == kResultOk;
}

tresult Instance::process (int32 numSamples, float* const* outputs, int numChannels, EventList* events,
                           bool withOutputBus, ParameterChanges* changes)
{
    Vst::AudioBusBuffers output {};
    output.numChannels = numChannels;
    output.channelBuffers32 = const_cast<float**> (outputs);

    Vst::ProcessData data {};
    data.processMode = Vst::kRealtime;
    data.symbolicSampleSize = Vst::kSample32;
    data.numSamples = numSamples;
    data.numOutputs = 1;
    // With withOutputBus false, outputs is null while numOutputs stays 1, so a test can send that
    // combination.
    data.outputs = withOutputBus ? &output : nullptr;
    data.inputEvents = events;
    // events and changes may each be null, meaning nothing of that kind arrives in this block.
    data.inputParameterChanges = changes;
    return processor->process (data);
}

tresult Instance::process (Vst::ProcessData& data)
{
    // Passes a caller-built ProcessData through unchanged, for cases the other overload cannot
    // express.
    return processor->process (data);
}

std::vector<char> Instance::state()
{
    MemoryStream stream;
    // The result of getState is not checked, so a failed save returns whatever bytes were written,
    // possibly none.
    component->getState (&stream);
    return stream.bytes();
}

tresult Instance::setState (MemoryStream& stream)
{
    // The stream is borrowed by reference, so the caller still holds it, with its final position,
    // after the plug-in has read from it.
    return component->setState (&stream);
}

std::unique_ptr<Instance> makeActive (double sampleRate, int maxBlock)
{
    auto instance = Instance::create();
    // Returns null if either creation or activation fails.
    if (instance == nullptr || ! instance->activate (sampleRate, maxBlock))
        return {};
    return instance;
}

//==============================================================================
StereoBlock::StereoBlock (int numSamples, float fill)
    : left ((std::size_t) std::max (1, numSamples), fill), right ((std::size_t) std::max (1, numSamples), fill),
      channels { left.data(), right.data() }
{
}

// Scans both channels from `from` up to `to`, clamped to 0 and to each channel's length. For
// example, peak(0, 64) on a 32-sample block checks samples 0 to 31.
float StereoBlock::peak (int from, int to) const
{
    float result = 0.0f;
    for (const auto* channel : { &left, &right })
        for (auto i = (std::size_t) std::max (0, from); i < std::min ((std::size_t) to, channel->size()); ++i)
            result = std::max (result, std::abs ((*channel)[i]));
    return result;
}

bool StereoBlock::allFinite() const
{
    // Every stored sample is checked, including the single slot the constructor keeps for a
    // zero-length block.
    for (const auto* channel : { &left, &right })
        if (! std::all_of (channel->begin(), channel->end(), [] (float s) { return std::isfinite (s); }))
            return false;
    return true;
}
} // namespace rawvst3
