#pragma once
// The episode manager of a playable scene: the three-mark puzzle progress display and the
// episode's end.
//
// Progress display. The step is 0 to 3 and only the highest reached mark is remembered; the
// display's animator holds the marks cumulatively ("isOn_1" .. "isOn_3"). PuzzleUI_On advances
// one step (nothing at 3). PuzzleUI_Off steps back from 2 or 1; at 3 it leaves the full display
// up for 2 s and then clears it (AllOff), and a second call in that time clears it again later.
//
// Episode end. Finales set episodeComplete. From then on every frame starts one more fade of the
// music with a tiny step; the fades add up, so the music dies away ever faster (about 6 s at 60
// frames per second) and stays stopped.
#include "platform/content/Describe.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace lv {

class Animator;
class AudioSource;

class GameManager : public Component {
    LV_COMPONENT(GameManager)
    static constexpr float kMusicFadeStep = 0.0001f;
    static constexpr double kAllOffDelay = 2;

    static inline Handle<GameManager> Instance;

    Handle<Animator> PuzzleUIAnim;
    Handle<AudioSource> BGM;
    Handle<SceneObject> mainUI;
    bool episodeComplete = false;

    void onCreate() override;
    void onFrame() override;

    void PuzzleUI_On();
    void PuzzleUI_Off();
    void AllOff();

    // 0 when no mark is lit, else the highest lit mark.
    int step() const { return isOn_3 ? 3 : isOn_2 ? 2 : isOn_1 ? 1 : 0; }

private:
    bool isOn_1 = false, isOn_2 = false, isOn_3 = false;
};

} // namespace lv
