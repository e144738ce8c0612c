/*
 * Starts a headless session on a scene from the real content and gives tests the means to drive
 * it: stick pushes, taps, boxes and placing the player. The constructor sets up logging before it
 * starts the scene, then runs the settling time, so a test begins with a landed player. After
 * that, game time passes only when a test runs frames, directly or through helpers such as tap,
 * turnCamera and placePlayer. Lookups throw when their object is absent, while a scene that
 * doesn't start is recorded as a test failure.
 */
#include "player/TestGroundRun.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameComponents.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

namespace lv::test {

int testGroundIndex() {
    std::ifstream in(std::string(LV_CONTENT_DIR) + "/build.json");
    const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
    // Parsing is told not to throw, so an absent or broken file yields a value that is no object
    // and ends here as -1, which the constructor reports.
    if (!list.is_object() || !list["scenes"].is_array()) return -1;
    for (size_t i = 0; i < list["scenes"].size(); ++i)
        if (list["scenes"][i].value("name", "") == "TestGround") return int(i);
    return -1;
}

TestGroundRun::TestGroundRun(AppOptions options, int sceneIndex) : dt_(options.dt) {
    options.headless = true;
    options.contentDir = LV_CONTENT_DIR;
    options.scene = sceneIndex;
    // One folder per run: ctest runs tests side by side, and runs sharing a folder would race on
    // the save and preference files.
    if (options.dataDir.empty()) options.dataDir = (folder_ / "data").string();
    session_ = std::make_unique<Session>(options, registerGameComponents);
    session_->engine().log().keepHistory(10000);
    // The sink shares ownership of the list, so it can still write while the session shuts down,
    // whichever of the run's members goes first.
    session_->engine().log().addSink(
        [problems = problems_](LogLevel level, std::string_view text) {
            problems->push_back(std::string(logLevelName(level)) + ": " + std::string(text));
        },
        LogLevel::Warning);
    if (options.scene < 0)
        ADD_FAILURE() << "build.json has no scene named TestGround";
    else if (!session_->start())
        ADD_FAILURE() << "the test ground did not start";
    seconds(kSettleSeconds);
}

PlayerControl& TestGroundRun::player() const {
    PlayerControl* p = PlayerControl::Instance.get();
    if (!p) throw std::runtime_error("the scene has no player");
    return *p;
}

SceneObject& TestGroundRun::object(const std::string& path) const {
    SceneObject* o = session_->engine().findByPath(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
}

void TestGroundRun::frames(int count) {
    for (int i = 0; i < count; ++i)
        session_->frame(dt_);
}

void TestGroundRun::turnCamera(int steps, float direction) {
    // Counts physics steps because a frame may contain none: at 1/144 s most don't, and a count of
    // frames would turn the camera too little.
    const uint64_t until = engine().time().physicsSteps + uint64_t(steps);
    push("Camera", {direction, 0});
    while (engine().time().physicsSteps < until)
        frames(1);
    release("Camera");
}

void TestGroundRun::tap(float heightFraction, int heldFrames, float x) {
    tapAt({x, heightFraction * float(input().screenHeight())}, heldFrames);
}

void TestGroundRun::tapAt(glm::vec2 pixel, int heldFrames) {
    const float x = pixel.x, y = pixel.y;
    input().touchDown(0, x, y);
    // The finger is down for heldFrames plus the lifting frame: 5 gives 6 frames, 0.1 s at 1/60 s.
    frames(heldFrames);
    input().touchUp(0, x, y);
    frames(1);
}

void TestGroundRun::placePlayer(const glm::vec3& position) {
    playerObject().setPosition(position);
    // Without this, speed from a fall or walk would carry the player away from the new spot.
    if (auto* body = playerObject().getComponent<Rigidbody>()) body->setVelocity(glm::vec3(0));
    seconds(0.5);
}

SceneObject* TestGroundRun::addBox(const std::string& name, const glm::vec3& centre, const glm::vec3& size,
                                   const std::string& tag, bool trigger) {
    SceneObject* o = engine().createObject(name);
    o->setPosition(centre);
    if (!tag.empty()) o->setTag(tag);
    auto* box = o->addComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return o;
}

bool TestGroundRun::logged(const std::string& line) const {
    return countLogged(line) > 0;
}

int TestGroundRun::countLogged(const std::string& line) const {
    const auto& h = session_->engine().log().history();
    // Compares whole lines, so a text that is only part of a logged line counts as 0.
    return int(std::count(h.begin(), h.end(), line));
}

} // namespace lv::test
