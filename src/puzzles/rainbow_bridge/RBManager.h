#pragma once
// The rainbow bridge's colour state and its seven indicators, one per colour in rainbow order.
//
// colorSwitchState is the colour last stepped on (Null before the first step and after a fall).
// Every frame the state is applied to the indicators: each colour switches its own on ("isOn"),
// Null switches all off, and purple, once per pass from red, switches its own on and all seven
// off 2 s later (ColorFade), even if a red step has lit red again meanwhile.
#include <cstdint>
#include <vector>

#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class Animator;

class RBManager : public Component {
    LV_COMPONENT(RBManager)
    enum class Colors : std::int32_t {
        Red = 0,
        Orange = 1,
        Yellow = 2,
        Green = 3,
        Blue = 4,
        Indigo = 5,
        Purple = 6,
        Null = 7
    };

    static constexpr int kIndicators = 7;
    static constexpr double kFadeSeconds = 2;

    static inline Handle<RBManager> Instance;

    std::vector<Handle<Animator>> anim = std::vector<Handle<Animator>>(kIndicators);
    Colors colorSwitchState = Colors::Null;
    bool isOn = false;

    void checkContent(ContentCheck& check) const;
    void onCreate() override;
    void onBegin() override;
    void onFrame() override;

    Sequence ColorFade();

private:
    void setIndicator(int index, bool on);
    void setAll(bool on);
};

const char* colorName(RBManager::Colors color);

} // namespace lv
