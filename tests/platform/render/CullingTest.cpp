// What the camera cannot see is not drawn, and what the light's map cannot hold casts nothing;
// anything whose body reaches into either is kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/DrawList.h"
#include "platform/render/MeshRenderer.h"

namespace lv {
namespace {

// 640 x 360 through a 60 degree camera at the origin looking along +Z: ten metres ahead the view
// reaches 10.26 m to either side and 5.77 m up and down.
constexpr glm::vec2 kCullScreen{640, 360};

struct Culling : ::testing::Test {
    Engine engine;
    Camera* camera = engine.createObject("Camera")->addComponent<Camera>();
    // A model two metres wide and four tall standing on its origin.
    MeshBounds tower{{-1, 0, -1}, {1, 4, 1}};
    DrawList list;

    Culling() {
        list.modelBounds = [this](const std::string& name) { return name == "Tower" ? &tower : nullptr; };
    }

    MeshRenderer* mesh(const char* name, glm::vec3 at, const char* model = "") {
        SceneObject* o = engine.createObject(name);
        o->setPosition(at);
        auto* m = o->addComponent<MeshRenderer>();
        m->model.name = model;
        return m;
    }
    // The x of every opaque instance drawn lit, or cast into the shadow map.
    std::vector<float> drawnX(bool casters) const {
        std::vector<float> xs;
        for (const MeshBatch& b : list.batches())
            for (const MeshInstance& i : casters ? b.casters : b.opaque)
                xs.push_back(i.model[3].x);
        std::sort(xs.begin(), xs.end());
        return xs;
    }
    void addSun() {
        SceneObject* sun = engine.createObject("Sun");
        sun->setEulerAngles({90, 0, 0}); // straight down
        sun->addComponent<DirectionalLight>();
    }
};

TEST_F(Culling, ShapesOutsideTheViewAreNotDrawnAndOnesAtTheEdgeAre) {
    mesh("Ahead", {0, 0, 10});
    mesh("AtTheEdge", {10.9f, 0, 10});   // centre outside, a corner inside
    mesh("JustOutside", {11.8f, 0, 10}); // the whole box beyond the edge
    mesh("Behind", {0, 0, -5});
    mesh("BeyondTheFarPlane", {2, 0, 1005});
    ASSERT_TRUE(list.build(engine, kCullScreen));
    EXPECT_EQ(drawnX(false), (std::vector<float>{0, 10.9f}));
    EXPECT_EQ(list.culledCount(), 3u);
}

TEST_F(Culling, ModelsAreCulledByTheirOwnBounds) {
    mesh("Ahead", {0, 0, 10}, "Tower");
    // Its origin is below the view but its top reaches into it.
    mesh("RisingIntoView", {3, -9, 10}, "Tower");
    mesh("Aside", {14, 0, 10}, "Tower");
    mesh("ScaledIntoView", {-16, 0, 10}, "Tower")->object().setLocalScale(glm::vec3(4));
    // Nothing is known of this one, so it is always drawn.
    mesh("Unknown", {50, 0, 10}, "Lost");
    ASSERT_TRUE(list.build(engine, kCullScreen));
    EXPECT_EQ(drawnX(false), (std::vector<float>{-16, 0, 3, 50}));
    EXPECT_EQ(list.culledCount(), 1u);
}

TEST_F(Culling, CastersOutsideTheLightsBoxAreLeftOutOfTheShadowMap) {
    addSun(); // the map covers 40 m square ahead of the camera: x from -20 to 20
    mesh("Ahead", {0, 0, 10});
    mesh("AtTheSide", {20.9f, 0, 20}); // centre outside, a corner inside
    mesh("Beyond", {22.5f, 0, 20});
    mesh("FarAhead", {1, 0, 80});
    mesh("UnknownModel", {60, 0, 20}, "Lost");
    ASSERT_TRUE(list.build(engine, kCullScreen));
    EXPECT_EQ(drawnX(true), (std::vector<float>{0, 20.9f, 60}));
    EXPECT_EQ(list.culledCasterCount(), 2u);
    EXPECT_TRUE(list.environment().shadows);
}

TEST_F(Culling, ShadowsAreOffWhenEveryCasterIsOutsideTheBox) {
    addSun();
    mesh("FarAway", {0, 0, 300});
    ASSERT_TRUE(list.build(engine, kCullScreen));
    EXPECT_EQ(list.culledCasterCount(), 1u);
    EXPECT_FALSE(list.environment().shadows);
    EXPECT_TRUE(drawnX(true).empty());
}

} // namespace
} // namespace lv
