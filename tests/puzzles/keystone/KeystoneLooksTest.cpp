// What a player sees of the keystones in the real garden and hill: each colour has its own shape,
// on the piece and on the place it belongs, so no clue rests on colour alone; and a piece waiting
// on its stand shows above the stand instead of inside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "platform/render/MeshRenderer.h"
#include "platform/render/ModelLoader.h"
#include "support/GameRun.h"

namespace lv::test {
namespace {

struct SceneCase {
    const char* name;
    int scene;
};
void PrintTo(const SceneCase& c, std::ostream* os) {
    *os << c.name;
}

// What a renderer draws: its model's name, or the built-in shape's.
std::string drawnShape(SceneObject& o) {
    const MeshRenderer& r = *o.getComponent<MeshRenderer>();
    if (!r.model.name.empty()) return r.model.name;
    return r.shape == PrimitiveShape::Box ? "Box" : "another built-in shape";
}

// The highest point a renderer draws, in its object's own frame.
float drawnTop(const MeshRenderer& r) {
    if (r.model.name.empty()) return r.shape == PrimitiveShape::Cylinder ? 1.0f : 0.5f;
    std::string error;
    auto model = loadModel(std::filesystem::path(LV_CONTENT_DIR) / "models" / (r.model.name + ".glb"), error);
    EXPECT_TRUE(model) << error;
    return model ? model->bounds.max.y : 0.0f;
}

void forEachObject(const std::vector<SceneObject*>& objects, const std::function<void(SceneObject&)>& f) {
    for (SceneObject* o : objects) {
        f(*o);
        forEachObject(o->children(), f);
    }
}

class KeystoneLooks : public testing::TestWithParam<SceneCase> {
protected:
    GameRun run;
    void SetUp() override {
        run.start(GetParam().scene);
        run.runFor(1.5); // the items drop onto the ground and lie still
    }
};

TEST_P(KeystoneLooks, EachColourHasItsOwnShapeOnThePieceAndItsDais) {
    // A blue piece is a cube: the cut keystone, or a plain cube such as the garden's melody cubes,
    // which its blue platforms take too.
    const std::map<std::string, std::set<std::string>> shapeOf{
        {"Blue", {"KeystoneCube", "Box"}}, {"Purple", {"KeystoneMoon"}}, {"Yellow", {"KeystoneStar"}}};
    int pieces = 0;
    for (SceneObject* item : run.engine().findAllWithTag("Item"))
        for (const auto& [colour, shape] : shapeOf)
            if (item->name().find(colour) != std::string::npos) {
                ++pieces;
                EXPECT_TRUE(shape.contains(drawnShape(run.required(item->path() + "/Visual/Mesh"))))
                    << item->path();
            }
    EXPECT_GE(pieces, 3);

    int daises = 0;
    forEachObject(run.engine().roots(), [&](SceneObject& o) {
        for (const auto& [colour, shape] : shapeOf)
            if (o.name() == colour + "Keystone") {
                ++daises;
                EXPECT_TRUE(shape.contains(drawnShape(run.required(o.path() + "/Symbol")))) << o.path();
            }
    });
    if (SceneObject* moon = run.object("HornFinale/MoonStone/Crescent")) {
        ++daises;
        EXPECT_EQ(drawnShape(*moon), "KeystoneMoon");
    }
    EXPECT_GE(daises, 1);
}

TEST_P(KeystoneLooks, APieceWaitingOnItsStandShowsAboveIt) {
    int stands = 0;
    forEachObject(run.engine().roots(), [&](SceneObject& stand) {
        if (!stand.name().ends_with("Stand")) return;
        SceneObject& stone = run.required(stand.path() + "/Stone");
        const float top =
            stone.position().y + drawnTop(*stone.getComponent<MeshRenderer>()) * stone.lossyScale().y;
        for (SceneObject* item : run.engine().findAllWithTag("Item")) {
            const glm::vec3 d = item->position() - stand.position();
            if (std::abs(d.x) > 0.6f || std::abs(d.z) > 0.6f) continue;
            ++stands;
            // Its middle above the stand's top: at least half of it is in view from any side.
            EXPECT_GT(run.required(item->path() + "/Visual/Mesh").position().y, top)
                << item->path() << " sinks into " << stand.path();
        }
    });
    EXPECT_GE(stands, 2);
}

INSTANTIATE_TEST_SUITE_P(Scenes, KeystoneLooks,
                         testing::Values(SceneCase{"MusicGarden", 5}, SceneCase{"StarlitHill", 7}),
                         [](const testing::TestParamInfo<SceneCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace lv::test
