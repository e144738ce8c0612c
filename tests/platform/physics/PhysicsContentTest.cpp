#include <nlohmann/json.hpp>

#include "PhysicsFixture.h"
#include "platform/content/ObjectBuilder.h"
#include "platform/content/Registry.h"
#include "platform/physics/PhysicsComponents.h"
#include "support/CaseNames.h"

namespace lv::test {
namespace {

class PhysicsContent : public PhysicsTest {
protected:
    ComponentRegistry registry;
    // load() adds to this list and never clears it; each test gets a fresh fixture, so it starts
    // empty.
    std::vector<ContentProblem> problems;

    void SetUp() override { registerPhysicsComponents(registry); }

    // Takes the JSON of one object, not of a whole scene, and it must be well-formed, since
    // parse() throws otherwise. The file name and "/objects/0" passed below come back in a
    // problem's file and jsonPath.
    SceneObject* load(const char* json) {
        ObjectBuilder builder(engine, registry, nullptr, {}, problems);
        SceneObject* root = nullptr;
        {
            // Building and resolving both run while this object lives; its scope closes before
            // wake(), so the object wakes only once it is complete.
            Engine::Construction quiet(engine);
            root =
                builder.build(nlohmann::json::parse(json), nullptr, "scenes/Test.json", "/objects/0", false);
            builder.resolve({root});
        }
        engine.wake({root});
        return root;
    }
};

TEST_F(PhysicsContent, SceneFilesDescribeBodiesAndColliders) {
    SceneObject* player = load(R"({"name": "Player", "position": [0, 3, 0], "components": [
        {"type": "Rigidbody", "mass": 70, "rotationLock": "YawOnly", "drag": 0.5, "angularDrag": 1},
        {"type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.3, "height": 1.8, "axis": "Z",
         "friction": 0.2, "bounciness": 0.1}],
      "children": [{"name": "Reach", "components": [
        {"type": "SphereCollider", "isTrigger": true, "radius": 0.5},
        {"type": "BoxCollider", "size": [1, 2, 3], "enabled": false}]}]})");
    ASSERT_TRUE(problems.empty()) << problems.front().text();
    auto* rb = player->getComponent<Rigidbody>();
    EXPECT_EQ(rb->mass, 70.0f);
    EXPECT_EQ(rb->rotationLock, RotationLock::YawOnly);
    EXPECT_EQ(rb->drag, 0.5f);
    EXPECT_EQ(rb->angularDrag, 1.0f);
    auto* capsule = player->getComponent<CapsuleCollider>();
    EXPECT_EQ(capsule->center, glm::vec3(0, 0.9f, 0));
    EXPECT_EQ(capsule->axis, CapsuleAxis::Z);
    EXPECT_EQ(capsule->height, 1.8f);
    EXPECT_EQ(capsule->friction, 0.2f);
    EXPECT_EQ(capsule->bounciness, 0.1f);
    SceneObject* reach = player->findChild("Reach");
    EXPECT_TRUE(reach->getComponent<SphereCollider>()->isTrigger);
    EXPECT_EQ(reach->getComponent<BoxCollider>()->size, glm::vec3(1, 2, 3));
    EXPECT_FALSE(reach->getComponent<BoxCollider>()->enabled());
    EXPECT_EQ(reach->getComponent<SphereCollider>()->attachedRigidbody(), rb);
    steps(5);
    EXPECT_LT(player->position().y, 3.0f) << "a loaded body takes part in the world";
}

struct BadInput {
    const char* json;
    const char* path;
    // Text that must occur somewhere in the reason, not the whole message.
    const char* says;
};

class PhysicsContentErrors : public PhysicsContent, public ::testing::WithParamInterface<BadInput> {};

TEST_P(PhysicsContentErrors, NameTheFileTheFieldAndTheChoices) {
    load(GetParam().json);
    // One mistake must give one problem, and the entry must exist before it is indexed below.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].file, "scenes/Test.json");
    EXPECT_EQ(problems[0].jsonPath, GetParam().path);
    EXPECT_NE(problems[0].reason.find(GetParam().says), std::string::npos) << problems[0].reason;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsContentErrors,
    ::testing::Values(
        BadInput{R"({"name": "A", "components": [{"type": "Rigidbody", "rotationLock": "Sideways"}]})",
                 "/objects/0/components/0/rotationLock", "None, YawOnly, All"},
        BadInput{R"({"name": "A", "components": [{"type": "CapsuleCollider", "axis": "W"}]})",
                 "/objects/0/components/0/axis", "X, Y, Z"},
        BadInput{R"({"name": "A", "components": [{"type": "BoxCollider", "bounce": 1}]})",
                 "/objects/0/components/0/bounce", "center, isTrigger, friction, bounciness, size"},
        BadInput{R"({"name": "A", "components": [{"type": "SphereCollider", "radius": "big"}]})",
                 "/objects/0/components/0/radius", "number"}),
    lv::test::caseNames([](const BadInput& c) {
        // Names a case after the last part of its path: "/objects/0/components/0/axis" gives
        // "axis".
        const std::string_view p = c.path;
        return std::string(p.substr(p.rfind('/') + 1));
    }));

TEST_F(PhysicsContent, OutOfRangeSizesAreReportedWithTheObject) {
    // Comes before load(), so that messages from loading as well as from the step can be kept.
    engine.log().keepHistory(10);
    load(R"({"name": "Pebble", "components": [{"type": "SphereCollider", "radius": -1}]})");
    steps(1);
    ASSERT_FALSE(engine.log().history().empty());
    EXPECT_NE(engine.log().history().back().find("Pebble (SphereCollider)"), std::string::npos);
}

} // namespace
} // namespace lv::test
