#pragma once
// What the built-in player tells the person watching: one line per milestone as it happens, and
// at the end how long each scene took, how often the player fell and how many tries it took.
#include <iosfwd>
#include <string>
#include <vector>

namespace lv::autoplay {

class Report {
public:
    explicit Report(std::ostream& out) : out_(out) {}

    // A scene began (or began again after a fall or a restart).
    void sceneStarted(int index, const std::string& name, double at);
    void milestone(const std::string& text, double at);
    void fell(double at) { ++current().falls, (void)at; }
    void retried() { ++current().retries; }
    // The summary, once the game is over or the player gave up.
    void summary(double at, bool finished, const std::string& why = "");

    int falls() const;
    int retries() const;
    const std::string& sceneName() const { return current().name; }

private:
    struct Scene {
        int index;
        std::string name;
        double first, last; // when it began, when it was last seen running
        int falls = 0, retries = 0;
    };
    Scene& current();
    const Scene& current() const { return const_cast<Report*>(this)->current(); }

    std::ostream& out_;
    std::vector<Scene> scenes_;
    int lastIndex_ = -1;
};

// The name a person reads for a scene of the build list ("RainbowValley" → "Rainbow valley").
std::string readableSceneName(const std::string& name);

} // namespace lv::autoplay

namespace lv::autoplay {
// "first try", "second try", ... for the milestones.
std::string nthTry(int tries);
} // namespace lv::autoplay
