#pragma once
// The built-in player (--autoplay): plays a new game from the title to the ending and back to
// the title, scene by scene, with the player's own controls, and reports as it goes.
#include <iosfwd>
#include <memory>

#include "autoplay/Bot.h"
#include "autoplay/Plans.h"
#include "autoplay/Report.h"
#include "platform/app/Autopilot.h"
#include "platform/input/ObserverList.h"

namespace lv {
struct PlatformServices;
}

namespace lv::autoplay {

class Autoplay : public Autopilot {
public:
    Autoplay(Engine& engine, const PlatformServices& services, std::ostream& out);
    // 0 only when the game was played from the title to the ending and back.
    int exitStatus() const override { return state_ == State::Finished ? 0 : 1; }

private:
    void act();
    void begin(const SceneInfo& scene);
    void giveUp(const std::string& why);

    enum class State { Playing, Finished, GaveUp };
    Engine& engine_;
    Report report_;
    std::unique_ptr<Bot> bot_;
    Progress progress_;
    Task plan_;
    SceneInfo pendingScene_;
    bool sceneChanged_ = false;
    State state_ = State::Playing;
    Subscription feed_;
};

std::unique_ptr<Autopilot> makeAutoplay(Engine& engine, const PlatformServices& services);

} // namespace lv::autoplay
