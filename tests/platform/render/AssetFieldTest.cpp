/*
 * Feeds JSON values to component fields looked up by name in the registry and compares the exact
 * error text that comes back. The table's rows run in order against one shared renderer and one
 * shared effect, while each row gets its own context. The checks after the loop therefore depend
 * on row order: they show what a run of good and bad values leaves behind.
 */
#include <gtest/gtest.h>

#include "platform/content/Registry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderComponents.h"

namespace lv {
namespace {

// Stands in for the loader: knows one picture and one model, and keeps the errors.
struct FakeContext : ReadContext {
    std::vector<std::string> errors;
    void error(std::string message) override { errors.push_back(std::move(message)); }
    void deferObject(std::string, std::function<std::string(SceneObject*)>) override {}
    bool hasAsset(std::string_view kind, std::string_view name) override {
        return (kind == "picture" && name == "Glow") || (kind == "model" && name == "Lantern");
    }
};

TEST(RenderFields, AssetNamesAreCheckedAgainstContent) {
    ComponentRegistry registry;
    registerRenderComponents(registry);
    const ComponentType* mesh = registry.find("MeshRenderer");
    const ComponentType* fx = registry.find("ParticleEffect");
    ASSERT_TRUE(mesh && fx);
    MeshRenderer renderer;
    ParticleEffect effect;
    struct Case {
        const ComponentType* type;
        Component* target;
        const char* field;
        nlohmann::json value;
        const char* error; // empty when it should read cleanly
    } cases[] = {
        {mesh, &renderer, "model", "Lantern", ""},
        {mesh, &renderer, "model", "Lanter", "no model named 'Lanter'"},
        {mesh, &renderer, "model", 3, "expected a model name, got a number"},
        {mesh, &renderer, "shape", "Capsule", ""},
        {mesh, &renderer, "shape", "Cone",
         "'Cone' is not one of Box, Sphere, Capsule, Cylinder, Plane, Quad"},
        {fx, &effect, "picture", "Glow", ""},
        {fx, &effect, "picture", "Missing", "no picture named 'Missing'"},
        {fx, &effect, "picture", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
        // A fresh context per row, so an error kept from one row cannot fail or satisfy the next.
        FakeContext ctx;
        const FieldInfo* f = c.type->field(c.field);
        ASSERT_TRUE(f);
        f->read(*c.target, c.value, ctx);
        if (*c.error)
            EXPECT_EQ(ctx.errors, std::vector<std::string>{c.error});
        else
            EXPECT_TRUE(ctx.errors.empty());
    }
    // The rejected 'Lanter' and 3 were read after 'Lantern', so this shows that a failed read
    // leaves the earlier value in place.
    EXPECT_EQ(renderer.model.name, "Lantern");
    EXPECT_EQ(renderer.shape, PrimitiveShape::Capsule);
    // The null row comes last, after 'Glow' was accepted, so an empty name here means null clears
    // the field.
    EXPECT_TRUE(effect.picture.empty());
}

} // namespace
} // namespace lv
