#pragma once
// The tutorial meadow (scene 3) run headless the way the command line runs it: the real content,
// an input script of timed touches, joystick pushes and presses, and a fixed frame delta. Tests
// step it to points in time and look at what a player would see there.
#include <memory>
#include <string>

#include "platform/app/Session.h"
#include "player/PlayerControl.h"
#include "support/TempFolder.h"

namespace lv::test {

class MeadowRun {
public:
    static constexpr int kMeadowScene = 3;
    static constexpr double kFrame = 1.0 / 60;

    // script: input-script lines; the tutorial pages are clicked away at 5.3 to 5.9 s first. The
    // device speaks systemLanguage, which a first start takes for the game's language.
    explicit MeadowRun(const std::string& script, const std::string& systemLanguage = "English");
    ~MeadowRun();

    Session& session() { return *session_; }
    Engine& engine() { return session_->engine(); }
    PlayerControl& player() const;
    SceneObject& object(const std::string& path) const;
    template <class T> T& component(const std::string& path) const {
        T* t = object(path).getComponent<T>();
        if (!t) throw std::runtime_error(path + " has no such component");
        return *t;
    }

    // Runs frames until the run's clock reaches t seconds.
    void runTo(double t);
    double now() const { return session_->engine().time().realTime; }
    int countLogged(const std::string& line) const;
    // Warnings and errors of the run.
    const std::vector<std::string>& problems() const { return *problems_; }

private:
    TempFolder folder_{"lv-meadow"}; // before the session, so it goes after it
    std::string scriptFile_;
    std::unique_ptr<Session> session_;
    std::shared_ptr<std::vector<std::string>> problems_ = std::make_shared<std::vector<std::string>>();
};

} // namespace lv::test
