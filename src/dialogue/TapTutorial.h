#pragma once
// A spot where a tap does something: it plays the dialogue manager's tap prompt ("isNear") when
// the right part of the player comes in. A plain ledge spot answers the ledge detector
// ("LedgeTrigger"), a platform spot the body ("Player") while an item is carried, a cube spot the
// item sensor ("ItemTrigger"), and a forest spot anything at all, switching the prompt's text to
// "TUT1". The first case that matches wins; the prompt plays on every such entry.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class MyUiText;

class TapTutorial : public Component {
    LV_COMPONENT(TapTutorial)
    static constexpr const char* kForestText = "TUT1";

    Handle<MyUiText> text;
    bool isPlatform = false;
    bool isCube = false;
    bool isForest = false;

    void onTriggerEnter(Collider& other) override;

private:
    enum class Spot { None, Ledge, Platform, Cube, Forest };
    Spot matchingSpot(const Collider& other) const;
};

} // namespace lv
