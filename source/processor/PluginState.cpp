#include "processor/ZentrikAudioProcessor.h"

#include "presets/FactoryPreset.h"
#include "presets/PresetParameters.h"
#include "presets/PresetXmlFile.h"
#include "presets/XmlShapeCheck.h"
#include "processor/sequencer/StepsText.h"
#include "engine/parameters/SingleLayerUpgrade.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace
{
constexpr juce::uint32 binaryXmlMagic = 0x21324356; // "VC2!" as the framework writes it
constexpr int headerBytes = 8;
// The longest path Linux opens (PATH_MAX, its terminating zero included); the store cannot list a
// preset deeper than that.
constexpr juce::uint64 longestPathBytes = 4096;
// The framework writes a '"' of a path as "&quot;", the most text any one byte of it can become.
constexpr juce::uint64 longestEscapeOfOneByte = 6;
// The root, then PARAM and SEQUENCE elements, with nothing inside them; about 370 of them. Any
// user preset path the store lists must read back, escaped as the framework writes it: a path of
// 4,096 quotes, so the budget cannot be lower. A document of 16 MB of values crafted to it holds
// the host's thread for about 0.5 s with four-byte entities ("&#9;") and 1.2 to 1.4 s with the
// shortest the parser takes (three bytes, "&a;"), where one crafted to the budget of names takes
// 0.2 s and a real state 2 ms (bench_OutsideDocumentBench, on an 8-core machine under load; a
// slower one takes up to about 3 s).
constexpr xmlshape::Limits stateShape { 2, xmlshape::maxAttributesPerElement, xmlshape::maxNodesPerDocument,
                                        xmlshape::maxNamesPerDocument,
                                        longestPathBytes * longestPathBytes * longestEscapeOfOneByte };

// No system opens a path of more characters than Windows' longest (32,767, through its long-path
// prefix; Linux opens 4,095 bytes): a longer saved path names nothing the store lists, and taking
// it apart piece by piece would cost a copy of it per piece: half a minute for a state of 1 MB.
constexpr int longestOpenedPathCharacters = 32767;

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
const juce::Identifier parameterType (presetfiles::parameterTag);
const juce::Identifier idProperty (presetfiles::idAttribute);
const juce::Identifier valueProperty (presetfiles::valueAttribute);

juce::String makeStepsText (const ZentrikAudioProcessor& processor)
{
    juce::StringArray pairs;
    for (int i = 0; i < ZentrikAudioProcessor::numSteps; ++i)
        pairs.add (juce::String (processor.stepNotes[(size_t) i].load()) + ":"
                   + juce::String (processor.stepVelocities[(size_t) i].load()));
    return pairs.joinIntoString (",");
}

// The framework's binary XML wrapper, read as getXmlFromBinary does, except that a document
// shorter than its length field says, one that is not valid UTF-8 (the states we write are
// ASCII) or one the shape check refuses (a DOCTYPE, more depth, elements or names than a state
// has) is refused.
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

    // The framework's string takes the bytes as they are and steps over invalid ones blindly, so
    // they are tested before anything reads them.
    const auto* text = static_cast<const char*> (data) + headerBytes;
    if (! xmlshape::isValidUtf8 (text, (size_t) length))
        return {};
    return xmlshape::parseChecked (juce::String::fromUTF8 (text, length), stateShape);
}

// The XML text of a state as copyXmlToBinary writes it, when readStateXml takes it back.
std::optional<juce::String> stateTextThatReadsBack (const juce::ValueTree& tree)
{
    const auto xml = tree.createXml();
    if (xml == nullptr)
        return {};
    auto text = xml->toString (juce::XmlElement::TextFormat().singleLine());
    if (! xmlshape::fitsLimits (text, stateShape))
        return {};
    return text;
}

// The framework's wrapper around a state's text: magic, length, the text and a zero byte.
void writeStateBinary (const juce::String& text, juce::MemoryBlock& destData)
{
    const auto bytes = text.getNumBytesAsUTF8();
    juce::MemoryOutputStream out (destData, false);
    out.writeInt ((int) binaryXmlMagic);
    out.writeInt ((int) bytes);
    out.write (text.toRawUTF8(), bytes);
    out.writeByte (0);
}

// A state's elements as a tree of text. The framework's own conversion takes an attribute named
// "base64:..." for binary data of the size its text names, so a state of a few bytes could ask for
// gigabytes; here every attribute is a string property, whatever its name, and the first of two
// with one name counts, as for the framework's XML reads. A state has two levels (the shape check
// refuses more), so the root's children are the whole of it.
juce::ValueTree treeOfText (const juce::XmlElement& root, const juce::Identifier& type)
{
    const auto withAttributes = [] (juce::ValueTree tree, const juce::XmlElement& element)
    {
        for (int i = 0; i < element.getNumAttributes(); ++i)
            if (const juce::Identifier name (element.getAttributeName (i)); ! tree.hasProperty (name))
                tree.setProperty (name, element.getAttributeValue (i), nullptr);
        return tree;
    };

    auto tree = withAttributes (juce::ValueTree (type), root);
    for (const auto* child : root.getChildIterator())
        if (! child->isTextElement())
            tree.appendChild (withAttributes (juce::ValueTree (child->getTagName()), *child), nullptr);
    return tree;
}

// A saved relative path, taken piece by piece: a piece that could lead elsewhere (".", "..", a
// root or a drive), or a path no system opens, makes it name nothing. "~" and ":" are ordinary
// characters of a file name here; the framework would read a leading "~" as a home folder, so
// pieces are appended as text.
juce::File resolveInsideFolder (const juce::File& folder, const juce::String& relativePath, const char* separators)
{
    if (folder == juce::File() || relativePath.isEmpty() || relativePath.length() > longestOpenedPathCharacters)
        return {};

    auto path = folder.getFullPathName();
    for (const auto& piece : juce::StringArray::fromTokens (relativePath, separators, ""))
    {
        const bool leadsToARoot = piece.isEmpty() || (juce::File::isAbsolutePath (piece) && ! piece.startsWithChar ('~'));
        if (leadsToARoot || piece == "." || piece == "..")
            return {};
        path = juce::File::addTrailingSeparator (path) + piece;
    }

    const juce::File file (path);
    return file.isAChildOf (folder) ? file : juce::File();
}

// The saved user preset. A state saved on Windows separates its folders with backslashes, which
// elsewhere are ordinary characters of a name: a listed file whose folder or name holds one is
// found by its exact path first.
juce::File findSavedPreset (const juce::File& folder, const juce::String& relativePath)
{
   #if ! JUCE_WINDOWS
    if (const auto exact = resolveInsideFolder (folder, relativePath, "/"); exact.existsAsFile())
        return exact;
   #endif
    return resolveInsideFolder (folder, relativePath, "/\\");
}

// A stored value as a preset's is read (text that is no number reads as 0, a number beyond the
// range, infinities included, as the range's end), and, for a stepped parameter, put on its grid.
// A missing value, or NaN, gives the default, as the tree would without one.
float cleanValue (const juce::RangedAudioParameter& parameter, const juce::var& stored)
{
    const auto value = stored.isVoid() ? std::optional<double>() : presetfiles::readValueText (stored.toString());
    if (! value.has_value())
        return parameter.convertFrom0to1 (parameter.getDefaultValue());
    return parameter.getNormalisableRange().snapToLegalValue (presetparams::limitToRange (parameter, *value));
}

using RestoredValues = std::vector<std::pair<juce::RangedAudioParameter*, float>>;

// The value each parameter takes from a restored tree: that of its first stored parameter, as a
// preset's load reads it (presetfiles::parameterTag), each value clean; then every parameter the
// state does not name, with its current value. The framework's own tree would take any child
// naming a parameter and let the last of an id win; the product never writes either.
RestoredValues restoredValues (const juce::ValueTree& restored, juce::AudioProcessorValueTreeState& parameters)
{
    std::set<juce::String> named;
    RestoredValues values;
    for (const auto& child : restored)
    {
        if (! child.getType().toString().equalsIgnoreCase (presetfiles::parameterTag))
            continue;
        const auto id = child.getProperty (idProperty).toString();
        if (auto* parameter = parameters.getParameter (id); parameter != nullptr && named.insert (id).second)
            values.emplace_back (parameter, cleanValue (*parameter, child.getProperty (valueProperty)));
    }

    for (auto* parameter : parameters.processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter); ranged != nullptr && named.count (ranged->getParameterID()) == 0)
            values.emplace_back (ranged, ranged->convertFrom0to1 (ranged->getValue()));
    return values;
}

// The tree the parameters take over: one child per parameter and, of the root's properties, only the
// program and the user preset path. The framework keeps the tree it is given and writes back only
// values that change, so anything else a state brought in would come back in every later save.
juce::ValueTree parameterTreeFor (const juce::ValueTree& restored, const RestoredValues& values)
{
    juce::ValueTree tree (restored.getType());
    for (const auto& property : { programProperty, userPresetProperty })
        if (restored.hasProperty (property))
            tree.setProperty (property, restored.getProperty (property), nullptr);

    for (const auto& [parameter, value] : values)
    {
        juce::ValueTree child (parameterType);
        child.setProperty (idProperty, parameter->getParameterID(), nullptr);
        child.setProperty (valueProperty, value, nullptr);
        tree.appendChild (child, nullptr);
    }
    return tree;
}

// The tree leaves a parameter alone when its value, read in its own units, already equals the
// stored one. A switch keeps the raw value a host gave it, so 0.41 (off) stayed 0.41 through a
// restore of "off". Each stepped parameter not reporting what the stored value gives it is set to
// that. A continuous one already matches but for rounding, which setting it again would only move.
// The values come from the restore itself: the tree's own copy may already hold what the framework
// wrote back into it from its timer.
void matchParametersTo (RestoredValues values)
{
    // In the host's parameter order, as the host hears of the changes.
    std::sort (values.begin(), values.end(), [] (const auto& a, const auto& b)
               { return a.first->getParameterIndex() < b.first->getParameterIndex(); });

    for (const auto& [parameter, stored] : values)
    {
        if (parameter->getNormalisableRange().interval <= 0.0f)
            continue;

        // What the parameter reports once set to the stored value: on its own grid.
        const float target = parameter->convertTo0to1 (parameter->convertFrom0to1 (parameter->convertTo0to1 (stored)));
        if (parameter->getValue() != target)
            parameter->setValueNotifyingHost (target);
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

    // What is written must pass the restore's whole check. Only a preset path can fail it (one
    // longer than the platform's paths here, which Windows' long paths can be): the selection is
    // then left out, and every value still restores.
    auto text = stateTextThatReadsBack (tree);
    if (! text.has_value() && userPreset.isNotEmpty())
    {
        tree.setProperty (userPresetProperty, juce::String(), nullptr);
        text = stateTextThatReadsBack (tree);
    }

    destData.reset();
    if (text.has_value())
        writeStateBinary (*text, destData);
}

void ZentrikAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto xml = readStateXml (data, sizeInBytes);
    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (parameters.state.getType().toString()))
        return;

    // The tree keeps the state type's own spelling, whatever case the root had.
    const auto tree = treeOfText (*xml, parameters.state.getType());

    // Only programs the host has may come back, so getCurrentProgram never names another.
    const int program = (int) tree.getProperty (programProperty, 0);
    currentProgram = juce::isPositiveAndBelow (program, (int) getFactoryPresets().size()) ? program : 0;
    const auto userPresetPath = tree.getProperty (userPresetProperty).toString();

    // Only the first SEQUENCE counts. The tree the parameters take over is built afresh and holds
    // none, so no other can come back with a later save.
    auto sequence = tree.getChildWithName (sequenceType);
    if (sequence.isValid())
    {
        static_assert (stepstext::numSteps == numSteps);
        const auto steps = stepstext::read (sequence.getProperty (stepsProperty).toString());
        for (size_t i = 0; i < steps.size(); ++i)
        {
            stepNotes[i].exchange (steps[i].note);
            stepVelocities[i].exchange (steps[i].velocity);
        }

        const int octaves = juce::jlimit (minGridOctaves, maxGridOctaves,
                                          (int) sequence.getProperty (gridOctavesProperty, defaultGridOctaves));
        // The grid's top row must stay a MIDI note, whatever an older or edited state says.
        const int base = juce::jlimit (minGridBase, maxGridBase, (int) sequence.getProperty (gridBaseProperty, defaultGridBase));
        gridOctaves.exchange (octaves);
        gridBase.exchange (limitGridBase (base, octaves));
    }
    const bool hasRoute = presetfiles::holdsRoute (*xml);
    const auto values = restoredValues (tree, parameters);
    parameters.replaceState (parameterTreeFor (tree, values)); // takes the tree's own lock
    // Before the upgrade, which sets values the tree has not taken in yet.
    matchParametersTo (values);

    if (! hasRoute)
        migrateSingleLayerState (parameters);

    const auto file = findSavedPreset (UserPresetStore::getPresetFolder(), userPresetPath);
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
