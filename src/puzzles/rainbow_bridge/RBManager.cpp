/*
 * Turns one shared value, colorSwitchState, into seven animator flags. Tiles and the bridge's end
 * write the state through Instance; onFrame polls it and applies it through setIndicator, so those
 * writers need no animator. Purple is handled once per pass: it starts ColorFade and then stays
 * idle until red rearms it through isOn.
 */
#include "puzzles/rainbow_bridge/RBManager.h"

#include "platform/animation/Animator.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/Registry.h"

namespace lv {

void RBManager::describe(TypeBuilder<RBManager>& type) {
    type.LV_FIELD(anim).LV_FIELD(colorSwitchState).LV_FIELD(isOn).check(&Self::checkContent);
}

void RBManager::checkContent(ContentCheck& check) const {
    if (anim.size() != size_t(kIndicators))
        check.problem("anim", "holds " + std::to_string(anim.size()) +
                                  " indicators; the bridge has one per colour, " +
                                  std::to_string(kIndicators));
    for (size_t i = 0; i < anim.size(); ++i)
        if (!anim[i])
            check.problem("anim/" + std::to_string(i),
                          std::string("no indicator (an Animator) for ") + colorName(Colors(i)));
}

const char* colorName(RBManager::Colors color) {
    static const char* const names[] = {"Red",  "Orange", "Yellow", "Green",
                                        "Blue", "Indigo", "Purple", "Null"};
    const auto i = static_cast<std::int32_t>(color);
    // Values outside 0 to 7 fall back to Null: 4 gives Blue, 9 or -1 gives Null.
    return i >= 0 && i <= 7 ? names[i] : "Null";
}

void RBManager::onCreate() {
    if (!Instance) Instance = this;
}

void RBManager::onBegin() {
    colorSwitchState = Colors::Null;
}

void RBManager::onFrame() {
    switch (colorSwitchState) {
    case Colors::Red:
        // Rearms purple: isOn stays true after a purple step, so without this a second pass would
        // neither light purple nor fade.
        isOn = false;
        setIndicator(0, true);
        break;
    case Colors::Orange:
    case Colors::Yellow:
    case Colors::Green:
    case Colors::Blue:
    case Colors::Indigo:
        setIndicator(static_cast<int>(colorSwitchState), true);
        break;
    case Colors::Purple:
        // This case runs every frame while the state stays purple. Without the guard each frame
        // would start another fade and relight purple after ColorFade had cleared it.
        if (!isOn) {
            setIndicator(6, true);
            startSequence("ColorFade", ColorFade());
            isOn = true;
        }
        break;
    case Colors::Null:
        setAll(false);
        break;
    }
}

Sequence RBManager::ColorFade() {
    co_await waitSeconds(kFadeSeconds);
    setAll(false);
}

void RBManager::setIndicator(int index, bool on) {
    // setAll asks for 0 to 6 whatever the length of anim, so with five entries 5 and 6 are
    // skipped.
    if (index < 0 || index >= int(anim.size())) return;
    if (Animator* a = anim[std::size_t(index)].get()) a->setBool("isOn", on);
}

void RBManager::setAll(bool on) {
    for (int i = 0; i < kIndicators; ++i)
        setIndicator(i, on);
}

} // namespace lv
