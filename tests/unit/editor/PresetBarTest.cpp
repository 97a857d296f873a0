/*
 * Checks the editor's preset box against the processor: the menu layout of factory categories,
 * artist styles and user packs, and the item ids that tie menu entries to programs and user
 * presets. It also covers stepping with wrap-around and how the box follows the processor's
 * selection. Factory programs use ids 1 to 216, user presets use 10000 plus their store index, and
 * 9999 is a disabled placeholder. tick() runs the editor's timer by hand, and that is when the box
 * rebuilds or resyncs, so tests call it after changing the processor directly.
 */
#include "presets/FactoryPreset.h"
#include "support/PresetBarRig.h"

using namespace presetbartest;

namespace
{
// Expected in this order at root entries 2 to 13, after the FACTORY header and Init.
const char* const topLevelCategories[] = { "BASS", "LEAD", "PAD", "KEYS", "BRASS & STRINGS", "PLUCKS & BELLS",
                                           "ARP & SEQUENCE", "MOTION", "CLASSIC WAVES", "FX", "NEW IN V11",
                                           "NEW IN V12 (ARP)" };

// Every item id under a menu, in menu order.
void collectIds (const juce::PopupMenu& menu, std::vector<int>& ids)
{
    // Recurses depth first, so ids come out in the order the menu reads; entries with id 0, such
    // as headers and separators, are skipped.
    for (const auto& entry : entriesOf (menu))
    {
        if (entry.subMenu != nullptr)
            collectIds (*entry.subMenu, ids);
        else if (entry.id != 0)
            ids.push_back (entry.id);
    }
}
} // namespace

using PresetBarTest = PresetBarRig;

TEST_F (PresetBarTest, MenuListsTheFactoryBankByCategoryAndAPlaceholderWithoutUserPresets)
{
    const auto root = entriesOf (*editor->presetBox.getRootMenu());
    ASSERT_GE (root.size(), 18u);

    EXPECT_TRUE (root[0].header);
    EXPECT_EQ (root[0].text, "FACTORY");
    EXPECT_EQ (root[1].text, "Init");
    EXPECT_EQ (root[1].id, 1);

    for (size_t i = 0; i < std::size (topLevelCategories); ++i)
    {
        EXPECT_EQ (root[2 + i].text, topLevelCategories[i]);
        EXPECT_NE (root[2 + i].subMenu, nullptr);
    }

    // Entry 14 follows the twelve categories at 2 to 13.
    const auto& artists = root[14];
    EXPECT_EQ (artists.text, "ARTISTS (in the style of)");
    ASSERT_NE (artists.subMenu, nullptr);
    const auto artistMenus = entriesOf (*artists.subMenu);
    ASSERT_EQ (artistMenus.size(), 15u);
    EXPECT_EQ (artistMenus.back().text, "Synthwave");
    // The first artist submenu is named from the part of the factory preset at index 120's
    // category after the slash.
    EXPECT_EQ (artistMenus.front().text,
               juce::String (getFactoryPresets()[120].category).fromFirstOccurrenceOf ("/", false, false));

    EXPECT_TRUE (root[15].separator);
    EXPECT_TRUE (root[16].header);
    EXPECT_EQ (root[16].text, "USER PACKS");
    ASSERT_EQ (root.size(), 18u);
    EXPECT_EQ (root[17].text, "(none yet: click SAVE)");
    EXPECT_EQ (root[17].id, 9999);
    EXPECT_FALSE (root[17].enabled);

    // Every program once, in program order, under its own name.
    std::vector<int> ids;
    collectIds (*editor->presetBox.getRootMenu(), ids);
    ids.pop_back(); // the placeholder
    // With no user presets, the placeholder was the last id collected, so exactly the 216 factory
    // ids remain.
    ASSERT_EQ (ids.size(), 216u);
    for (int i = 0; i < 216; ++i)
    {
        EXPECT_EQ (ids[(size_t) i], i + 1);
        EXPECT_EQ (editor->presetBox.getItemText (editor->presetBox.indexOfItemId (i + 1)), processor->getProgramName (i));
    }
}

TEST_F (PresetBarTest, UserPresetsAppearByPackWithTheirListIds)
{
    ASSERT_TRUE (processor->saveUserPreset ("Wide", "Pads"));
    ASSERT_TRUE (processor->saveUserPreset ("Deep", "Bass"));
    ASSERT_TRUE (processor->saveUserPreset ("Air", "Pads"));
    tick(); // the timer notices the new count and rebuilds

    const auto root = entriesOf (*editor->presetBox.getRootMenu());
    // The placeholder gives way to one submenu per pack, sorted by name, which adds one entry.
    ASSERT_EQ (root.size(), 19u);
    EXPECT_EQ (root[16].text, "USER PACKS");
    EXPECT_EQ (root[17].text, "Bass");
    EXPECT_EQ (root[18].text, "Pads");

    const auto pads = entriesOf (*root[18].subMenu);
    ASSERT_EQ (pads.size(), 2u);
    EXPECT_EQ (pads[0].text, "Air");
    // Presets are sorted by name within a pack, but their ids follow the store's list index, so
    // Air's id is looked up rather than assumed.
    EXPECT_EQ (pads[0].id, 10000 + indexOf ("Pads", "Air"));
    EXPECT_EQ (pads[1].id, 10000 + indexOf ("Pads", "Wide"));
    EXPECT_EQ (entriesOf (*root[17].subMenu)[0].id, 10000 + indexOf ("Bass", "Deep"));
}

TEST_F (PresetBarTest, StepsWrapAroundFactoryAndUserPresets)
{
    struct Case
    {
        int selected;
        int delta;
        bool withUserPresets;
        int expected;
    };

    // Selections 0 and 4711 name no preset and step as if program 1 were selected: +1 gives 2 and
    // -1 gives 216. With user presets, 216 +1 goes to 10000, and the last user id, 10001, +1 wraps
    // to 1.
    const Case cases[] = {
        { 0, +1, false, 2 },       { 0, -1, false, 216 },      { 216, +1, false, 1 },
        { 1, -1, false, 216 },     { 216, +1, true, 10000 },   { 10001, +1, true, 1 },
        { 1, -1, true, 10001 },    { 31, +1, false, 32 },      { 4711, +1, false, 2 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.selected) + (c.delta > 0 ? " >" : " <"));

        // Saved once, on the first case that needs them; the later cases without the flag keep
        // them, but their expected ids do not depend on that.
        if (c.withUserPresets && store().getNumPresets() == 0)
        {
            ASSERT_TRUE (processor->saveUserPreset ("One", "P"));
            ASSERT_TRUE (processor->saveUserPreset ("Two", "P"));
            tick();
        }

        processor->selectedPresetId = c.selected;
        // Lets the box pick up the new selection before stepping from it.
        tick();
        editor->stepPreset (c.delta);

        EXPECT_EQ (processor->selectedPresetId.load(), c.expected);
        EXPECT_EQ (editor->presetBox.getSelectedId(), c.expected);

        // Only factory ids map to a program number, which is the id minus one.
        if (c.expected <= 216)
        {
            EXPECT_EQ (processor->getCurrentProgram(), c.expected - 1);
        }
    }
}

TEST_F (PresetBarTest, ChoosingTheShownPresetAgainReloadsIt)
{
    // Acts as though the user chose id 2, which loads program index 1 even when it is already
    // shown.
    editor->presetBox.popupFinished (2);
    EXPECT_EQ (processor->getCurrentProgram(), 1);
    EXPECT_FLOAT_EQ (presettest::getReal (*processor, "CUTOFF"), 250.0f);

    presettest::setReal (*processor, "CUTOFF", 5000.0f);
    editor->presetBox.popupFinished (2);
    EXPECT_FLOAT_EQ (presettest::getReal (*processor, "CUTOFF"), 250.0f);

    // A dismissed menu changes nothing.
    presettest::setReal (*processor, "CUTOFF", 5000.0f);
    // Id 0 is a dismissed menu, so nothing reloads.
    editor->presetBox.popupFinished (0);
    EXPECT_FLOAT_EQ (presettest::getReal (*processor, "CUTOFF"), 5000.0f);
}

TEST_F (PresetBarTest, BoxFollowsTheProcessorsSelectionWithinOneTick)
{
    // Program index 60 shows as id 61.
    processor->setCurrentProgram (60);
    tick();
    EXPECT_EQ (editor->presetBox.getSelectedId(), 61);
    EXPECT_EQ (editor->presetBox.getText(), "Trance Gate");

    // Id 0 names nothing, so the box clears its text.
    processor->selectedPresetId = 0;
    tick();
    EXPECT_EQ (editor->presetBox.getSelectedId(), 0);
    EXPECT_EQ (editor->presetBox.getText(), "");
}

TEST_F (PresetBarTest, AFailedUserPresetLoadSnapsBackOnTheNextTick)
{
    ASSERT_TRUE (processor->saveUserPreset ("Broken", "P"));
    processor->loadFactoryPreset (4);
    tick();
    // Overwritten after saving, so loading id 10000 fails and the processor keeps factory id 5.
    ASSERT_TRUE (store().getPresets()[0].path.replaceWithText ("not a preset <"));

    editor->presetBox.popupFinished (10000);
    EXPECT_EQ (processor->selectedPresetId.load(), 5);

    tick();
    // Whatever the box showed after the failed pick, it is back at 5 by the next tick.
    EXPECT_EQ (editor->presetBox.getSelectedId(), 5);
}
