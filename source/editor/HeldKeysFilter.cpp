#include "editor/HeldKeysFilter.h"

#include <algorithm>

namespace
{
// Every key a dialog reacts to: the printable ones (a letter by its lower case, which is the key
// itself) and the keys that edit, move or answer.
const std::vector<int>& dialogKeys()
{
    static const std::vector<int> keys = []
    {
        std::vector<int> list;
        for (int c = 0x20; c < 0x7f; ++c)
            if (c < 'A' || c > 'Z')
                list.push_back (c);

        for (auto code : { juce::KeyPress::returnKey, juce::KeyPress::escapeKey, juce::KeyPress::tabKey,
                           juce::KeyPress::backspaceKey, juce::KeyPress::deleteKey, juce::KeyPress::insertKey,
                           juce::KeyPress::leftKey, juce::KeyPress::rightKey, juce::KeyPress::upKey,
                           juce::KeyPress::downKey, juce::KeyPress::homeKey, juce::KeyPress::endKey,
                           juce::KeyPress::pageUpKey, juce::KeyPress::pageDownKey })
            list.push_back (code);
        return list;
    }();
    return keys;
}

std::vector<int> keysDownNow()
{
    std::vector<int> keys;
    for (auto key : dialogKeys())
        if (juce::KeyPress::isKeyCurrentlyDown (key))
            keys.push_back (key);
    return keys;
}

int keyOf (const juce::KeyPress& press)
{
    const auto code = press.getKeyCode();
    return code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code;
}

bool contains (const std::vector<int>& keys, int key)
{
    return std::find (keys.begin(), keys.end(), key) != keys.end();
}

void watch (juce::Component& component, juce::KeyListener& listener, std::vector<juce::Component::SafePointer<juce::Component>>& watched)
{
    component.addKeyListener (&listener);
    watched.emplace_back (&component);
    for (auto* child : component.getChildren())
        watch (*child, listener, watched);
}
} // namespace

HeldKeysFilter::HeldKeysFilter (juce::Component& dialogToWatch)
    : dialog (&dialogToWatch), heldSinceOpening (keysDownNow()), down (heldSinceOpening)
{
    // On every component: the one with the keyboard focus hears of a key before anything else does.
    watch (dialogToWatch, *this, watched);
}

HeldKeysFilter::~HeldKeysFilter()
{
    for (auto& component : watched)
        if (component != nullptr)
            component->removeKeyListener (this);
}

void HeldKeysFilter::forgetKeysLetGo()
{
    heldSinceOpening.erase (std::remove_if (heldSinceOpening.begin(), heldSinceOpening.end(),
                                            [] (int key) { return ! juce::KeyPress::isKeyCurrentlyDown (key); }),
                            heldSinceOpening.end());
}

bool HeldKeysFilter::keyPressed (const juce::KeyPress& press, juce::Component*)
{
    forgetKeysLetGo();
    return contains (heldSinceOpening, keyOf (press));
}

bool HeldKeysFilter::keyStateChanged (bool, juce::Component* originatingComponent)
{
    // A key-state change is offered to each component from the focused one up to the dialog, and
    // `down` must follow each change once: where the dialog itself hears it, just before the
    // buttons' shortcuts (they listen on the dialog's window) do. Were the first component's call
    // to record a release, the dialog's would see only held keys down and keep the release of an
    // answering key from its button.
    if (originatingComponent != dialog.getComponent())
        return false;

    const auto heldBefore = heldSinceOpening;
    forgetKeysLetGo();
    const auto now = keysDownNow();

    // Whatever changed concerns only keys held since the opening: their repeats, their releases,
    // or a change of nothing while only they are down. A button answering to one of them must not
    // see it down, or its release would press it.
    const auto onlyHeldDown = std::all_of (now.begin(), now.end(), [this] (int key) { return contains (heldSinceOpening, key); });
    bool anyLetGo = false, onlyHeldLetGo = true;
    for (auto key : down)
    {
        if (! contains (now, key))
        {
            anyLetGo = true;
            onlyHeldLetGo = onlyHeldLetGo && contains (heldBefore, key);
        }
    }

    down = now;
    return onlyHeldDown && onlyHeldLetGo && (anyLetGo || ! now.empty());
}
