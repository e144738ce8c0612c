// The models the game ships (content/models, made by tools/make_models.py): each must load, stay
// cheap enough for a software GL, and the ones that stand in for a built-in shape must fit that
// shape's frame, since their objects keep the shape's scale and collider.
#include <gtest/gtest.h>

#include <filesystem>
#include <glm/geometric.hpp>

#include "platform/render/ModelLoader.h"

namespace lv {
namespace {

const std::filesystem::path kModels = std::filesystem::path(LV_CONTENT_DIR) / "models";

ModelData load(const std::string& name) {
    std::string error;
    auto model = loadModel(kModels / (name + ".glb"), error);
    EXPECT_TRUE(model) << error;
    return model ? *model : ModelData{};
}

TEST(CommittedModels, EveryModelLoadsWithinItsTriangleBudget) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kModels)) {
        if (entry.path().extension() != ".glb") continue;
        ++count;
        std::string error;
        auto model = loadModel(entry.path(), error);
        ASSERT_TRUE(model) << error;
        size_t triangles = 0;
        for (const MeshData& part : model->parts)
            triangles += part.triangleCount();
        EXPECT_GT(triangles, 0u) << entry.path();
        EXPECT_LE(triangles, 400u) << entry.path() << " is too heavy for a low-poly model";
        EXPECT_LE(model->parts.size(), 6u) << entry.path() << ": every part is one more draw call";
    }
    EXPECT_GE(count, 15);
}

struct Frame {
    const char* model;
    glm::vec3 half; // half the size of the shape it replaces
};
void PrintTo(const Frame& f, std::ostream* os) {
    *os << f.model;
}

class StandIns : public testing::TestWithParam<Frame> {};

TEST_P(StandIns, FitTheShapeTheyReplace) {
    const ModelData model = load(GetParam().model);
    const glm::vec3 half = GetParam().half;
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_LE(model.bounds.max[axis], half[axis] + 0.01f) << "axis " << axis;
        EXPECT_GE(model.bounds.min[axis], -half[axis] - 0.01f) << "axis " << axis;
        // Filling at least most of it, so the drawn thing still matches its collider.
        EXPECT_GE(model.bounds.size()[axis], 1.6f * half[axis]) << "axis " << axis;
    }
}

INSTANTIATE_TEST_SUITE_P(
    CommittedModels, StandIns,
    testing::Values(Frame{"RockRound", {0.5f, 0.5f, 0.5f}}, Frame{"RockBlock", {0.5f, 0.5f, 0.5f}},
                    Frame{"SignPost", {0.5f, 0.5f, 0.5f}}, Frame{"Spire", {0.5f, 1.0f, 0.5f}},
                    Frame{"PlayerBody", {0.5f, 1.0f, 0.5f}}, Frame{"KeystoneCube", {0.5f, 0.5f, 0.5f}},
                    Frame{"HornTower", {0.5f, 1.0f, 0.5f}}, Frame{"StepStone", {0.5f, 0.5f, 0.5f}}),
    [](const testing::TestParamInfo<Frame>& info) { return std::string(info.param.model); });

// The whole chain (Blender's frame, the exporter, the loader's mirror) must leave a model's front
// along +Z and its right along +X, or the player would walk backwards and swap hands.
TEST(CommittedModels, ThePlayersFaceLooksForwardAndTheWingsKeepTheirSides) {
    const ModelData head = load("PlayerHead");
    bool eyes = false;
    for (const MeshData& part : head.parts) {
        if (glm::length(glm::vec3(part.colour)) > 0.4f) continue; // the eyes are the only dark part
        eyes = true;
        const MeshBounds b = boundsOf({part});
        EXPECT_GT(b.centre().z, 0.12f);
        EXPECT_LT(b.min.y, 0.05f);
    }
    EXPECT_TRUE(eyes);

    const MeshBounds boot = load("PlayerBoot").bounds;
    EXPECT_GT(boot.max.z, -boot.min.z + 0.02f) << "the toe points forward";

    EXPECT_LT(load("FairyWingLeft").bounds.centre().x, -0.03f);
    EXPECT_GT(load("FairyWingRight").bounds.centre().x, 0.03f);
}

} // namespace
} // namespace lv
