#include "autoplay/Bot.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptTargets.h"
#include "player/PlayerControl.h"

namespace lv::autoplay {

Bot::Bot(Engine& engine, Input& input, JoystickPushes& sticks, UiPresses& ui, Report& report)
    : engine_(engine), input_(input), sticks_(sticks), ui_(ui), report_(report) {
    if (auto* audio = engine.service<AudioSystem>()) {
        // Shared, so a sound that starts while the game shuts down finds the list still there.
        audio->addListener([heard = heard_, &engine](const SoundEvent& e) {
            if (e.kind != SoundEvent::Kind::Started || !e.clip) return;
            heard->push_back({e.clip->name, e.source ? e.source->object().path() : "", e.volume, e.oneShot,
                              engine.time().realTime});
        });
    }
}

Task Bot::seconds(double s) {
    const double end = now() + s;
    while (now() + 1e-9 < end)
        co_await nextFrame();
}

Task Bot::until(std::function<bool()> condition, double maxSeconds, std::string what) {
    const double end = now() + maxSeconds;
    while (!condition()) {
        if (now() > end) throw Stuck("waited " + std::to_string(int(maxSeconds)) + " s in vain for " + what);
        co_await nextFrame();
    }
}

SceneObject& Bot::object(const std::string& path) const {
    SceneObject* o = find(path);
    if (!o) throw Stuck("cannot see " + path);
    return *o;
}

glm::vec3 Bot::where(const std::string& path) const {
    return object(path).position();
}

bool Bot::shows(const std::string& path) const {
    SceneObject* o = find(path);
    return o && o->activeInHierarchy();
}

PlayerControl& Bot::player() const {
    PlayerControl* p = PlayerControl::Instance.get();
    if (!p) throw Stuck("there is no player in this scene");
    return *p;
}

glm::vec3 Bot::playerAt() const {
    return player().object().position();
}

bool Bot::frozen() const {
    return player().pausePlayer;
}

bool Bot::inReach() const {
    return player().nearItem;
}

bool Bot::inReachOf(const SceneObject* item) const {
    return item && player().nearItem && player().currentNearItem.get() == item;
}

bool Bot::carrying() const {
    return player().holdingItem;
}

int Bot::heardSince(size_t mark, const std::string& clip) const {
    const auto& h = *heard_;
    return int(std::count_if(h.begin() + std::ptrdiff_t(std::min(mark, h.size())), h.end(),
                             [&](const Heard& s) { return s.clip == clip; }));
}

void Bot::steer(glm::vec3 d, float strength) {
    d.y = 0;
    if (glm::length(d) < 1e-4f) return release();
    const SceneObject* anchor = player().cameraAnchor.get();
    const glm::quat view = anchor ? anchor->rotation() : glm::quat(1, 0, 0, 0);
    const glm::vec3 local = glm::inverse(view) * glm::normalize(d);
    glm::vec2 stick(local.x, local.z);
    if (glm::length(stick) < 1e-4f) return release();
    sticks_.push("Movement", glm::normalize(stick) * std::clamp(strength, 0.0f, 1.0f));
}

void Bot::release() {
    sticks_.release("Movement");
}

Task Bot::walkTo(glm::vec3 target, float near, double maxSeconds, std::function<bool()> stopWhen) {
    const double end = now() + maxSeconds;
    // The game walks the stride of a push in the frame after it: where the last push will still
    // carry the player. In slow frames that stride is long enough to step onto a trap.
    glm::vec3 committed(0);
    for (;;) {
        if (stopWhen && stopWhen()) break;
        glm::vec3 d = target - (playerAt() + committed);
        d.y = 0;
        const float left = glm::length(d);
        // Any push walks at full speed, so one frame's stride is as fine as a thumb can place the
        // player: a point closer than half a stride is one it can only step over.
        const float stride = player().walkSpeed * float(engine_.time().scaledDelta);
        if (left < std::max(near, 0.55f * stride)) break;
        if (now() > end) {
            release();
            const glm::vec3 p = playerAt();
            throw Stuck("could not walk to (" + std::to_string(target.x) + ", " + std::to_string(target.z) +
                        "): stopped at (" + std::to_string(p.x) + ", " + std::to_string(p.z) + ")");
        }
        // Slows down near the point, as a thumb eases off, so it stops where it means to.
        steer(d, std::clamp(left * 1.5f, 0.3f, 1.0f));
        committed = d / left * stride;
        co_await nextFrame();
    }
    release();
    co_await nextFrame();
}

Task Bot::walkThrough(std::vector<glm::vec3> points, float near) {
    for (const glm::vec3& p : points)
        co_await walkTo(p, near, 30);
}

Task Bot::tap() {
    const float x = 0.5f * float(input_.screenWidth()), y = 0.2f * float(input_.screenHeight());
    // A hand's quick tap: the finger is up again 3.5 frames' time later by the hand's own clock,
    // however long the game's frames take meanwhile.
    constexpr double kHeld = 3.5 / 60;
    const double down = now();
    input_.post(InputEvent::touch(InputEvent::Type::TouchDown, 0, {x, y}, down));
    co_await seconds(kHeld);
    input_.post(InputEvent::touch(InputEvent::Type::TouchUp, 0, {x, y}, down + kHeld));
    co_await seconds(kHeld);
    // The game acts on a tap in the frame after the finger lifts and forgets it only in a frame
    // without a finger: a finger back down before that makes the same tap act twice (an item set
    // down and lifted again). In slow frames the wait above may be a single frame.
    co_await nextFrame();
    co_await nextFrame();
}

void Bot::press(const UiPress& p, const std::string& what) {
    const std::string failed = ui_.press(p);
    if (!failed.empty()) throw Stuck("cannot press " + what + ": " + failed);
}

void Bot::pressPath(const std::string& path) {
    press(UiPress{path, "", std::nullopt}, path);
}

void Bot::pressOperation(const std::string& operation, std::optional<float> value) {
    press(UiPress{"", operation, value}, operation);
}

} // namespace lv::autoplay

namespace lv::autoplay {

bool Bot::tryPressPath(const std::string& path) {
    return ui_.press(UiPress{path, "", std::nullopt}).empty();
}

bool Bot::tryPressOperation(const std::string& operation) {
    return ui_.press(UiPress{"", operation, std::nullopt}).empty();
}

Task Bot::pressWhenShown(const std::string& path, double maxSeconds) {
    co_await until([&] { return shows(path); }, maxSeconds, path + " to show");
    co_await seconds(0.3); // the time it takes to see it and reach for it
    pressPath(path);
}

} // namespace lv::autoplay
