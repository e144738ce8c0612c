/*
 * Checks the mapping between screen pixels and world rays in both directions, then which camera is
 * picked as main and as current. Pixels count from the bottom left with y going up, so {0, 0} is
 * the lower left corner of the view. The ray tests share a fixture with one camera, unturned at
 * the origin until a test moves it; the selection tests build their own engines.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

namespace lv {
namespace {

constexpr glm::vec2 kScreen{1280, 720};

void expectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Members initialise in the order written: the engine must exist before the object, and the object
// before its camera.
struct CameraRays : ::testing::Test {
    Engine engine;
    SceneObject* object = engine.createObject("Camera");
    Camera* camera = object->addComponent<Camera>();
};

TEST_F(CameraRays, CentreOfScreenGoesAlongForwardFromTheNearPlane) {
    object->setPosition({1, 2, 3});
    object->setEulerAngles({20, 130, 0});
    const ScreenRay ray = camera->screenPointToRay(kScreen * 0.5f, kScreen);
    expectNear(ray.direction, object->forward());
    // The ray starts on the near plane and not at the camera's position; at the centre of the
    // screen that is exactly nearClip along forward.
    expectNear(ray.origin, object->position() + object->forward() * camera->nearClip);
}

TEST_F(CameraRays, CornersLieOnTheFrustumEdges) {
    camera->fieldOfView = 60;
    // The field of view is the vertical angle, so half of 60 degrees gives 0.577 up at one metre
    // ahead, and the aspect of 1.778 widens that to 1.026 sideways.
    const float tanHalf = std::tan(glm::radians(30.0f));
    const float aspect = kScreen.x / kScreen.y;
    struct Case {
        glm::vec2 pixel;
        glm::vec3 expected; // camera looking along +Z from the origin: +X right, +Y up
    } cases[] = {
        {{0, 0}, {-tanHalf * aspect, -tanHalf, 1}},        {{kScreen.x, 0}, {tanHalf * aspect, -tanHalf, 1}},
        {{0, kScreen.y}, {-tanHalf * aspect, tanHalf, 1}}, {kScreen, {tanHalf * aspect, tanHalf, 1}},
        {{kScreen.x * 0.5f, kScreen.y}, {0, tanHalf, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixel.x << "," << c.pixel.y);
        expectNear(camera->screenPointToRay(c.pixel, kScreen).direction, glm::normalize(c.expected));
    }
}

TEST_F(CameraRays, TurnedCameraRightEdgeFollowsItsRightAxis) {
    object->setEulerAngles({0, 90, 0}); // yaw right: forward is now +X, right is -Z
    expectNear(object->forward(), {1, 0, 0});
    const ScreenRay ray = camera->screenPointToRay({kScreen.x, kScreen.y * 0.5f}, kScreen);
    EXPECT_GT(ray.direction.x, 0.5f);
    EXPECT_LT(ray.direction.z, -0.5f);
}

TEST_F(CameraRays, WorldToScreenInvertsTheRay) {
    object->setPosition({-4, 1.5f, 2});
    object->setEulerAngles({15, -40, 5});
    for (glm::vec2 pixel : {glm::vec2(100, 650), glm::vec2(640, 360), glm::vec2(1200, 30)}) {
        const ScreenRay ray = camera->screenPointToRay(pixel, kScreen);
        // A point on the ray must land on the pixel the ray came from; 25 is just a distance well
        // past the near plane.
        const glm::vec3 world = ray.pointAt(25);
        const glm::vec3 screen = camera->worldToScreenPoint(world, kScreen);
        EXPECT_NEAR(screen.x, pixel.x, 0.05f);
        EXPECT_NEAR(screen.y, pixel.y, 0.05f);
        // The z of a screen point is the depth along forward, not the straight distance to the
        // camera; the two differ for pixels away from the centre.
        EXPECT_NEAR(screen.z, glm::dot(world - object->position(), object->forward()), 1e-3f);
    }
}

TEST_F(CameraRays, PointBehindTheCameraHasNegativeDepth) {
    EXPECT_LT(camera->worldToScreenPoint({0, 0, -5}, kScreen).z, 0);
}

TEST_F(CameraRays, EmptyScreenGivesTheForwardRayInsteadOfNaN) {
    // With no width or height the aspect would be 0 / 0, and the NaN would spread into the
    // direction.
    const ScreenRay ray = camera->screenPointToRay({10, 10}, {0, 0});
    expectNear(ray.direction, {0, 0, 1});
}

TEST(CameraSelection, MainIsTheActiveTaggedCameraAndCurrentHasTheHighestDepth) {
    Engine engine;
    auto addCamera = [&](const char* name, const char* tag, float depth) {
        SceneObject* o = engine.createObject(name);
        o->setTag(tag);
        Camera* c = o->addComponent<Camera>();
        c->depth = depth;
        return c;
    };
    EXPECT_EQ(Camera::main(engine), nullptr);
    EXPECT_EQ(Camera::current(engine), nullptr);

    Camera* main = addCamera("Main", "MainCamera", 0);
    // This one has the highest depth but its object is switched off next, so it must not be chosen
    // until it is active again.
    Camera* closing = addCamera("Closing", "Untagged", 5);
    closing->object().setActive(false);
    Camera* low = addCamera("Low", "Untagged", -1);
    EXPECT_EQ(Camera::main(engine), main);
    EXPECT_EQ(Camera::current(engine), main);

    // The finale switches its camera on and it takes over; the main camera stays the main one.
    closing->object().setActive(true);
    EXPECT_EQ(Camera::current(engine), closing);
    EXPECT_EQ(Camera::main(engine), main);

    // Covers both ways of switching off, the component alone and the whole object. Low is then the
    // one camera left: it becomes current in spite of its depth of -1, but without the tag it is
    // not main.
    closing->setEnabled(false);
    main->object().setActive(false);
    EXPECT_EQ(Camera::main(engine), nullptr);
    EXPECT_EQ(Camera::current(engine), low);
}

TEST(CameraSelection, EqualDepthsGoToTheFirstInSceneOrder) {
    Engine engine;
    Camera* first = engine.createObject("A")->addComponent<Camera>();
    engine.createObject("B")->addComponent<Camera>();
    // On a tie the later camera does not take over; that would need a greater depth.
    EXPECT_EQ(Camera::current(engine), first);
}

} // namespace
} // namespace lv
