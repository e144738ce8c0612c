#include "player/TestGroundRun.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameComponents.h"
#include "platform/physics/BoxCollider.h"
#include "support/HeadlessScene.h"

namespace lv::test {

int testGroundIndex() {
    std::ifstream in(std::string(LV_CONTENT_DIR) + "/build.json");
    const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
    if (!list.is_object() || !list["scenes"].is_array()) return -1;
    for (size_t i = 0; i < list["scenes"].size(); ++i)
        if (list["scenes"][i].value("name", "") == "TestGround") return int(i);
    return -1;
}

TestGroundRun::TestGroundRun(AppOptions options, int sceneIndex) : dt_(options.dt) {
    // One folder per run: ctest runs tests side by side, and runs sharing a folder would race on
    // the save and preference files.
    options = headlessOptions(sceneIndex, folder_ / "data", std::move(options));
    session_ = std::make_unique<Session>(options, registerGameComponents);
    session_->engine().log().keepHistory(10000);
    problems_ = gatherProblems(session_->engine().log());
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
    hands_.frames(count);
}

void TestGroundRun::turnCamera(int steps, float direction) {
    hands_.turnCamera(steps, direction);
}

void TestGroundRun::tap(float heightFraction, int heldFrames, float x) {
    hands_.tapLow(heightFraction, heldFrames, 1, x);
}

void TestGroundRun::tapAt(glm::vec2 pixel, int heldFrames) {
    hands_.tapAt(pixel, heldFrames, 1);
}

void TestGroundRun::placePlayer(const glm::vec3& position) {
    hands_.placePlayer(position);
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
    return lv::test::countLogged(session_->engine().log(), line);
}

} // namespace lv::test
