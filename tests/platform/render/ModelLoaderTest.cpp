/*
 * Writes small glTF files to a temporary folder and loads them, checking the geometry of a good
 * one and the error text of bad ones. The good model is a single triangle built as JSON with its
 * buffer embedded in base64, and the broken ones are that model with one thing changed. A failed
 * load must return nothing and name the file, and for faults inside the JSON also the place.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "platform/render/ModelLoader.h"
#include "support/TempFolder.h"

namespace lv {
namespace {

// Packs three bytes into 24 bits and writes them as four characters of 6 bits each. A short last
// group is filled with zero bits and '='. The triangle's 44 bytes make 14 full groups and one of
// two bytes, so 60 characters ending in a single '='.
std::string base64(const std::vector<uint8_t>& bytes) {
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        uint32_t n = uint32_t(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= uint32_t(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) n |= bytes[i + 2];
        out += table[(n >> 18) & 63];
        out += table[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? table[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? table[n & 63] : '=';
    }
    return out;
}

// One triangle facing glTF's +Z (its front), under a node moved 2 m along glTF's +X.
nlohmann::json triangleModel(uint16_t lastIndex = 2) {
    const float positions[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    // The padding makes this 8 bytes, but the index view below covers 6, so the fourth value is
    // never part of the triangle.
    const uint16_t indices[4] = {0, 1, lastIndex, 0}; // padded to 4 bytes
    std::vector<uint8_t> bytes(sizeof positions + sizeof indices);
    std::memcpy(bytes.data(), positions, sizeof positions);
    std::memcpy(bytes.data() + sizeof positions, indices, sizeof indices);
    return {
        {"asset", {{"version", "2.0"}}},
        {"scene", 0},
        {"scenes", {{{"nodes", {0}}}}},
        {"nodes", {{{"mesh", 0}, {"translation", {2, 0, 0}}}}},
        {"materials", {{{"pbrMetallicRoughness", {{"baseColorFactor", {0.2, 0.4, 0.6, 1}}}}}}},
        {"meshes",
         {{{"primitives", {{{"attributes", {{"POSITION", 0}}}, {"indices", 1}, {"material", 0}}}}}}},
        {"buffers",
         {{{"byteLength", bytes.size()}, {"uri", "data:application/octet-stream;base64," + base64(bytes)}}}},
        {"bufferViews",
         {{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", 36}},
          {{"buffer", 0}, {"byteOffset", 36}, {"byteLength", 6}}}},
        {"accessors",
         {{{"bufferView", 0},
           {"componentType", 5126},
           {"count", 3},
           {"type", "VEC3"},
           {"min", {0, 0, 0}},
           {"max", {1, 1, 0}}},
          {{"bufferView", 1}, {"componentType", 5123}, {"count", 3}, {"type", "SCALAR"}}}},
    };
}

// The folder is declared before dir because dir is initialised from it.
struct ModelFiles : ::testing::Test {
    test::TempFolder folder{"lv-model"};
    std::filesystem::path dir = folder.path();
    std::filesystem::path write(const nlohmann::json& j) {
        const auto p = dir / "Model.gltf";
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before a test loads it. Every call overwrites the same file.
        std::ofstream(p) << j.dump();
        return p;
    }
};

TEST_F(ModelFiles, MirrorsIntoOurFrameAndKeepsTheFrontFacingForward) {
    std::string error;
    const auto model = loadModel(write(triangleModel()), error);
    ASSERT_TRUE(model) << error;
    ASSERT_EQ(model->parts.size(), 1u);
    const MeshData& m = model->parts[0];
    EXPECT_EQ(m.colour, glm::vec4(0.2f, 0.4f, 0.6f, 1));
    // The triangle spans x from 0 to 1 and the node moves it to 2 to 3. Negating x turns that into
    // -3 to -2, so the old maximum becomes the new minimum.
    EXPECT_EQ(model->bounds.min, glm::vec3(-3, 0, 0)); // glTF's +X is our -X, node offset included
    EXPECT_EQ(model->bounds.max, glm::vec3(-2, 1, 0));
    ASSERT_EQ(m.indices.size(), 3u);
    const glm::vec3 a = m.vertices[m.indices[0]].position, b = m.vertices[m.indices[1]].position,
                    c = m.vertices[m.indices[2]].position;
    // Mirroring one axis reverses the winding. With the file's order kept, the corners (-2,0,0),
    // (-3,0,0), (-2,1,0) would give a face along -Z, so the loader has to reverse the order of the
    // corners as well.
    const glm::vec3 face = glm::normalize(glm::cross(b - a, c - a));
    EXPECT_EQ(face, glm::vec3(0, 0, 1)) << "winding follows our rule after the mirror";
    EXPECT_EQ(m.vertices[0].normal, glm::vec3(0, 0, 1)) << "normals made from faces when the file has none";
}

TEST_F(ModelFiles, BadFilesNameTheFileAndThePlace) {
    nlohmann::json shortBuffer = triangleModel();
    // Thirty positions of 12 bytes need 360 bytes, while the view holds 36.
    shortBuffer["accessors"][0]["count"] = 30;
    nlohmann::json noPositions = triangleModel();
    noPositions["meshes"][0]["primitives"][0]["attributes"].erase("POSITION");
    // Normals take the place of the positions, so the primitive still has an attribute and the
    // error must come from the missing POSITION itself.
    noPositions["meshes"][0]["primitives"][0]["attributes"]["NORMAL"] = 0;

    struct Case {
        const char* what;
        nlohmann::json model;
        const char* expected;
    } cases[] = {
        {"accessor past the buffer", shortBuffer, "/meshes/0/primitives/0/attributes/POSITION"},
        {"no positions", noPositions, "/meshes/0/primitives/0: primitive has no POSITION"},
        {"index past the vertices", triangleModel(9), "/meshes/0/primitives/0/indices: index out of range"},
    };
    // Two parts of the message are looked for separately, the file's path and the place inside it,
    // so the wording between them is free to change.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const auto path = write(c.model);
        EXPECT_FALSE(loadModel(path, error));
        EXPECT_NE(error.find(path.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST_F(ModelFiles, MissingOrGarbledFileIsAnErrorNotACrash) {
    std::string error;
    EXPECT_FALSE(loadModel(dir / "Absent.gltf", error));
    EXPECT_NE(error.find("Absent.gltf"), std::string::npos);
    std::ofstream(dir / "Garbled.glb") << "not a binary gltf";
    // Emptied so that the next check reads the second load's message alone.
    error.clear();
    EXPECT_FALSE(loadModel(dir / "Garbled.glb", error));
    EXPECT_NE(error.find("Garbled.glb"), std::string::npos);
}

} // namespace
} // namespace lv
