/*
 * Implements the rhythm and degree tools. It builds the PATTERNS and DEGREES popup menus from the
 * ArpRhythmTables data, and turns a chosen menu id or a random draw into writes to the pattern
 * view's step-type, length, transpose or degree values. Menu ids and table indices are tied
 * together: factory rhythms use index + 1, Euclidean rhythms use firstEuclideanMenuId + index, and
 * degree items 1..8 index degreeFillForMenuItem. Reordering a table therefore changes what each
 * menu item does.
 */
#include "editor/pages/ArpPatternTools.h"

#include "editor/pages/ArpRhythmTables.h"

namespace ArpPatternTools
{
namespace
{
// Step kinds are written as floats into the view's step-type parameters.
constexpr int rest = 0;
constexpr int note = 1;
constexpr int accent = 2;
constexpr int tie = 3;

// Writes every step kind, then the length, and repaints only once at the end.
void writeStepKinds (ArpPatternView& view, const std::array<int, ArpPatternView::numSteps>& kinds, int length)
{
    for (size_t i = 0; i < kinds.size(); ++i)
        ArpPatternView::writeParameter (view.stepTypeParams[i], (float) kinds[i]);

    ArpPatternView::writeParameter (view.lengthParam, (float) length);
    view.repaint();
}
} // namespace

int stepKindForLetter (juce::juce_wchar letter) noexcept
{
    switch (letter)
    {
        case 'X': return note;
        case 'A': return accent;
        case 'T': return tie;
        default:  return rest;
    }
}

// For 3 hits in 8 steps, (3 × i) mod 8 is below 3 at i = 0, 3 and 6, giving A..X..X. on steps 0 to
// 7. Steps 8 and up become notes.
std::array<int, ArpPatternView::numSteps> euclideanStepKinds (int hits, int steps) noexcept
{
    std::array<int, ArpPatternView::numSteps> kinds {};
    bool firstHit = true;

    for (int i = 0; i < ArpPatternView::numSteps; ++i)
    {
        // When steps is zero or less, every step is a note, so the modulo never divides by zero.
        if (i >= steps || steps <= 0)
        {
            kinds[(size_t) i] = note;
        }
        else if ((hits * i) % steps < hits)
        {
            kinds[(size_t) i] = firstHit ? accent : note;
            firstHit = false;
        }
        else
        {
            kinds[(size_t) i] = rest;
        }
    }

    return kinds;
}

juce::PopupMenu makePatternsMenu()
{
    juce::PopupMenu menu;
    menu.addSectionHeader ("RHYTHMS");

    const auto& patterns = factoryRhythmPatterns();
    // Ids start at 1, so the 0 a dismissed menu returns matches no pattern.
    for (size_t i = 0; i < patterns.size(); ++i)
        menu.addItem ((int) i + 1, patterns[i].name);

    menu.addSeparator();
    menu.addSectionHeader ("EUCLIDEAN (hits / steps)");

    // Euclidean ids start at 100 and stay apart from the factory ids while there are fewer than 99
    // factory patterns (there are 13).
    for (size_t i = 0; i < euclideanRhythms.size(); ++i)
        menu.addItem (firstEuclideanMenuId + (int) i,
                      juce::String (euclideanRhythms[i].hits) + " / " + juce::String (euclideanRhythms[i].steps));

    return menu;
}

juce::PopupMenu makeDegreesMenu()
{
    juce::PopupMenu menu;
    menu.addSectionHeader ("FILL THE DEGREE LANE");
    // Ids 1..8 must follow the order of degreeFillForMenuItem, because applyDegreesMenuItem uses
    // id − 1 as the index.
    menu.addItem (1, "Rising  (0 1 2 3 ...)");
    menu.addItem (2, "Falling  (15 14 13 ...)");
    menu.addItem (3, "Up and down");
    menu.addItem (4, "Thirds  (0 2 1 3 2 4 ...)");
    menu.addItem (5, "Root between the notes  (0 1 0 2 0 3 ...)");
    menu.addItem (6, "Random");
    menu.addItem (7, "Random walk");
    menu.addSeparator();
    menu.addItem (8, "All on the root");
    return menu;
}

bool applyPatternMenuItem (ArpPatternView& view, int menuId)
{
    const auto& patterns = factoryRhythmPatterns();

    if (menuId >= 1 && menuId <= (int) patterns.size())
    {
        // Letter i sets step i. A factory rhythm always sets the length to the full step count.
        const auto& letters = patterns[(size_t) menuId - 1].steps;
        std::array<int, ArpPatternView::numSteps> kinds {};
        for (int i = 0; i < ArpPatternView::numSteps; ++i)
            kinds[(size_t) i] = stepKindForLetter (letters[i]);

        writeStepKinds (view, kinds, ArpPatternView::numSteps);
        return true;
    }

    // For example, id 103 gives index 3, which is 3 hits in 16 steps, and the length is set to 16.
    const auto euclidean = menuId - firstEuclideanMenuId;
    if (juce::isPositiveAndBelow (euclidean, (int) euclideanRhythms.size()))
    {
        const auto& rhythm = euclideanRhythms[(size_t) euclidean];
        writeStepKinds (view, euclideanStepKinds (rhythm.hits, rhythm.steps), rhythm.steps);
        return true;
    }

    return false;
}

void randomiseRhythm (ArpPatternView& view, juce::Random& random)
{
    // Starting from note means the rest rule can only change steps after the first.
    int previous = note;

    for (int i = 0; i < ArpPatternView::numSteps; ++i)
    {
        const auto u = random.nextFloat();
        // The thresholds give note 55 %, accent 17 %, rest 16 % and tie 12 %.
        auto kind = u < 0.55f ? note : (u < 0.72f ? accent : (u < 0.88f ? rest : tie));

        // A pattern that starts silent or tied to nothing sounds broken; so does a tie after a rest.
        if (i == 0 && (kind == rest || kind == tie))
            kind = accent;
        else if (kind == tie && previous == rest)
            kind = note;

        // The length parameter is never touched here.
        ArpPatternView::writeParameter (view.stepTypeParams[(size_t) i], (float) kind);
        previous = kind;
    }

    view.repaint();
}

void randomiseTransposition (ArpPatternView& view, juce::Random& random)
{
    // Step 1 is always set to 0, whatever it held before.
    ArpPatternView::writeParameter (view.transposeParams[0], 0.0f);

    for (size_t i = 1; i < view.transposeParams.size(); ++i)
        ArpPatternView::writeParameter (view.transposeParams[i],
                                        (float) randomTransposeChoices[(size_t) random.nextInt ((int) randomTransposeChoices.size())]);

    view.repaint();
}

bool applyDegreesMenuItem (ArpPatternView& view, int menuId)
{
    if (menuId < 1 || menuId > (int) degreeFillForMenuItem.size())
        return false;

    // The menu id is mapped to its DegreeFill, which is passed to the view as an int.
    view.fillDegrees ((int) degreeFillForMenuItem[(size_t) menuId - 1]);

    // Show the lane just filled.
    if (view.valueTab != ArpPatternView::degreeTab)
    {
        // Switching the tab here makes the filled DEGREE lane the visible one.
        view.valueTab = ArpPatternView::degreeTab;
        view.repaint();
    }

    return true;
}
} // namespace ArpPatternTools
