#include "processor/ZentrikAudioProcessor.h"

#include "presets/FactoryPreset.h"
#include "presets/XmlShapeCheck.h"
#include "engine/parameters/SingleLayerUpgrade.h"

#include <cmath>
#include <set>

namespace
{
constexpr juce::uint32 binaryXmlMagic = 0x21324356; // "VC2!" as the framework writes it
constexpr int headerBytes = 8;
// The root, then PARAM and SEQUENCE elements, with nothing inside them.
constexpr xmlshape::Limits stateShape { 2 };

constexpr int restNote = -1;
constexpr int maxNote = 127;
constexpr int minVelocity = 1;
constexpr int maxVelocity = 127;
constexpr int velocityWithoutValue = 100;
constexpr int defaultGridBase = 36;
constexpr int minGridBase = 0;
constexpr int maxGridBase = 96;
constexpr int defaultGridOctaves = 3;
constexpr int minGridOctaves = 3;
constexpr int maxGridOctaves = 4;

const juce::Identifier programProperty ("program");
const juce::Identifier userPresetProperty ("userPreset");
const juce::Identifier sequenceType ("SEQUENCE");
const juce::Identifier stepsProperty ("steps");
const juce::Identifier gridBaseProperty ("gridBase");
const juce::Identifier gridOctavesProperty ("gridOctaves");
const juce::Identifier parameterType ("PARAM");
const juce::Identifier idProperty ("id");
const juce::Identifier valueProperty ("value");

// Splits at every separator; empty pieces count, an empty text gives none.
juce::StringArray splitKeepingEmpty (const juce::String& text, juce::juce_wchar separator)
{
    juce::StringArray pieces;
    if (text.isEmpty())
        return pieces;

    int start = 0;
    for (;;)
    {
        const int next = text.indexOfChar (start, separator);
        pieces.add (text.substring (start, next < 0 ? text.length() : next));
        if (next < 0)
            return pieces;
        start = next + 1;
    }
}

// The leading decimal integer: white space and a sign may lead, no digits give 0. Limited far
// beyond every range it is clamped to afterwards, so it cannot overflow.
int leadingInteger (const juce::String& text)
{
    constexpr juce::int64 limit = 1000000;
    auto p = text.getCharPointer();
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

juce::String makeStepsText (const ZentrikAudioProcessor& processor)
{
    juce::StringArray pairs;
    for (int i = 0; i < ZentrikAudioProcessor::numSteps; ++i)
        pairs.add (juce::String (processor.stepNotes[(size_t) i].load()) + ":"
                   + juce::String (processor.stepVelocities[(size_t) i].load()));
    return pairs.joinIntoString (",");
}

// The framework's binary XML wrapper, read as getXmlFromBinary does, except that a document with
// a DOCTYPE, one shorter than its length field says or one nested deeper than a state is refused:
// a saved state never has a DOCTYPE, and its entities would be expanded.
std::unique_ptr<juce::XmlElement> readStateXml (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= headerBytes
        || juce::ByteOrder::littleEndianInt (data) != binaryXmlMagic)
        return {};

    // A chunk cut short must not count: its first few bytes can still parse as an element
    // without parameters, which would reset every one of them.
    const auto length = (int) juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4));
    if (length <= 0 || sizeInBytes - headerBytes < length)
        return {};

    const auto text = juce::String::fromUTF8 (static_cast<const char*> (data) + headerBytes, length);
    if (text.containsIgnoreCase ("<!DOCTYPE") || ! xmlshape::fitsLimits (text, stateShape))
        return {};
    return juce::parseXML (text);
}

// A stored value that is not a finite number counts as missing, so the parameter takes its
// default instead of reaching the parameter's range conversion as NaN or infinity.
void dropNonFiniteValues (juce::ValueTree& tree)
{
    for (auto child : tree)
    {
        if (! child.hasProperty (valueProperty))
            continue;
        const auto value = (float) child.getProperty (valueProperty).toString().getDoubleValue();
        if (! std::isfinite (value))
            child.removeProperty (valueProperty, nullptr);
    }
}

// A saved relative path, taken piece by piece: a piece that could lead elsewhere (".", "..", a
// root or a drive) makes it name nothing. "~" and ":" are ordinary characters of a file name here;
// the framework would read a leading "~" as a home folder, so pieces are appended as text.
juce::File resolveInsideFolder (const juce::File& folder, const juce::String& relativePath)
{
    if (folder == juce::File() || relativePath.isEmpty())
        return {};

    auto path = folder.getFullPathName();
    for (const auto& piece : juce::StringArray::fromTokens (relativePath, "/\\", ""))
    {
        const bool leadsToARoot = piece.isEmpty() || (juce::File::isAbsolutePath (piece) && ! piece.startsWithChar ('~'));
        if (leadsToARoot || piece == "." || piece == "..")
            return {};
        path = juce::File::addTrailingSeparator (path) + piece;
    }

    const juce::File file (path);
    return file.isAChildOf (folder) ? file : juce::File();
}

bool holdsRoute (const juce::ValueTree& tree)
{
    for (const auto& child : tree)
        if (child.getProperty (idProperty).toString() == "O2_ROUTE")
            return true;
    return false;
}

// The tree gives a parameter without a child its default; a state that does not name a parameter
// leaves it as it is, so it gets a child holding its current value.
void addCurrentValuesOfMissingParameters (juce::ValueTree& tree, const juce::AudioProcessorValueTreeState& parameters)
{
    std::set<juce::String> named;
    for (const auto& child : tree)
        named.insert (child.getProperty (idProperty).toString());

    for (auto* parameter : parameters.processor.getParameters())
    {
        const auto* ranged = dynamic_cast<const juce::RangedAudioParameter*> (parameter);
        if (ranged == nullptr || named.count (ranged->getParameterID()) != 0)
            continue;

        juce::ValueTree child (parameterType);
        child.setProperty (idProperty, ranged->getParameterID(), nullptr);
        child.setProperty (valueProperty, ranged->convertFrom0to1 (ranged->getValue()), nullptr);
        tree.appendChild (child, nullptr);
    }
}

// The tree leaves a parameter alone when its value, read in its own units, already equals the
// stored one. A switch keeps the raw value a host gave it, so 0.41 (off) stayed 0.41 through a
// restore of "off". Each stepped parameter not reporting what the stored value gives it is set to
// that. A continuous one already matches but for rounding, which setting it again would only move.
void matchParametersToTree (juce::AudioProcessorValueTreeState& parameters)
{
    for (auto* parameter : parameters.processor.getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
        if (ranged == nullptr || ranged->getNormalisableRange().interval <= 0.0f)
            continue;

        const auto stored = parameters.getParameterAsValue (ranged->getParameterID()).getValue();
        const float normalised = stored.isVoid() ? ranged->getDefaultValue() : ranged->convertTo0to1 ((float) stored);
        // What the parameter reports once set to the stored value: on its own grid.
        const float target = ranged->convertTo0to1 (ranged->convertFrom0to1 (normalised));
        if (ranged->getValue() != target)
            ranged->setValueNotifyingHost (target);
    }
}
} // namespace

void ZentrikAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    auto tree = parameters.copyState();
    tree.setProperty (programProperty, currentProgram, nullptr);

    juce::String userPreset;
    const auto folder = UserPresetStore::getPresetFolder();
    if (selectedPresetId.load() >= firstUserPresetId && folder != juce::File()
        && currentUserPresetFile.isAChildOf (folder))
        userPreset = currentUserPresetFile.getRelativePathFrom (folder);
    tree.setProperty (userPresetProperty, userPreset, nullptr);

    juce::ValueTree sequence (sequenceType);
    sequence.setProperty (stepsProperty, makeStepsText (*this), nullptr);
    sequence.setProperty (gridBaseProperty, gridBase.load(), nullptr);
    sequence.setProperty (gridOctavesProperty, gridOctaves.load(), nullptr);
    tree.appendChild (sequence, nullptr);

    destData.reset();
    if (const auto xml = tree.createXml())
        copyXmlToBinary (*xml, destData);
}

void ZentrikAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto xml = readStateXml (data, sizeInBytes);
    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (parameters.state.getType().toString()))
        return;

    // The tree keeps the state type's own spelling, whatever case the root had.
    juce::ValueTree tree (parameters.state.getType());
    tree.copyPropertiesAndChildrenFrom (juce::ValueTree::fromXml (*xml), nullptr);

    // Only programs the host has may come back, so getCurrentProgram never names another.
    const int program = (int) tree.getProperty (programProperty, 0);
    currentProgram = juce::isPositiveAndBelow (program, (int) getFactoryPresets().size()) ? program : 0;
    const auto userPresetPath = tree.getProperty (userPresetProperty).toString();

    auto sequence = tree.getChildWithName (sequenceType);
    if (sequence.isValid())
    {
        const auto pieces = splitKeepingEmpty (sequence.getProperty (stepsProperty).toString(), ',');
        for (int i = 0; i < numSteps; ++i)
        {
            const auto parts = splitKeepingEmpty (pieces[i], ':');
            const int note = parts.isEmpty() || parts[0].isEmpty() ? restNote
                                                                   : juce::jlimit (restNote, maxNote, leadingInteger (parts[0]));
            const int velocity = parts.size() < 2 ? velocityWithoutValue
                                                  : juce::jlimit (minVelocity, maxVelocity, leadingInteger (parts[1]));
            stepNotes[(size_t) i].exchange (note);
            stepVelocities[(size_t) i].exchange (velocity);
        }

        const int octaves = juce::jlimit (minGridOctaves, maxGridOctaves,
                                          (int) sequence.getProperty (gridOctavesProperty, defaultGridOctaves));
        // The grid's top row must stay a MIDI note, whatever an older or edited state says.
        const int base = juce::jlimit (minGridBase, maxGridBase, (int) sequence.getProperty (gridBaseProperty, defaultGridBase));
        gridOctaves.exchange (octaves);
        gridBase.exchange (limitGridBase (base, octaves));
    }
    // Only the first one counts; another left in the tree would be saved ahead of the next
    // save's own and win every later restore.
    for (auto stale = tree.getChildWithName (sequenceType); stale.isValid(); stale = tree.getChildWithName (sequenceType))
        tree.removeChild (stale, nullptr);

    dropNonFiniteValues (tree);
    const bool hasRoute = holdsRoute (tree);
    addCurrentValuesOfMissingParameters (tree, parameters);

    parameters.replaceState (tree); // takes the tree's own lock
    // Before the upgrade, which sets values the tree has not taken in yet.
    matchParametersToTree (parameters);

    if (! hasRoute)
        migrateSingleLayerState (parameters);

    const auto file = resolveInsideFolder (UserPresetStore::getPresetFolder(), userPresetPath);
    if (file != juce::File())
    {
        currentUserPresetFile = file;
        syncUserPresetSelection();
    }
    else
    {
        currentUserPresetFile = juce::File();
        selectedPresetId.exchange (currentProgram + 1);
    }
}
