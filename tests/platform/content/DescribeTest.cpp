/*
 * Registers component types that describe their own fields and checks what the registry then knows
 * and can do with them. Two lamp types share one base description, one adding fields and an
 * operation, the other only a different content name. Fields are then read and written through the
 * registry on an object it created.
 */
#include <gtest/gtest.h>

#include "platform/content/Registry.h"

namespace lv {
namespace {

struct NoContext : ReadContext {
    std::vector<std::string> errors;
    void error(std::string message) override { errors.push_back(std::move(message)); }
    void deferObject(std::string, std::function<std::string(SceneObject*)>) override {}
    bool hasAsset(std::string_view, std::string_view) override { return false; }
};

// Two lamps share the base's fields, as the colliders do.
class Lamp : public Component {
public:
    float brightness = 1;
    // T is the concrete type being registered, so the shared field lands in that type's own list,
    // while Self names the class that declares it.
    template <class T> static void describeShared(TypeBuilder<T>& type) {
        using Self = Lamp;
        type.LV_FIELD(brightness);
    }
};

class Lantern : public Lamp {
    LV_COMPONENT(Lantern)
    int wicks = 1;
    // Counts the calls of Light. It is not described, so it must not show up among the fields.
    int lit = 0;
    void Light() { ++lit; }

private:
    bool hooded_ = false;
};

void Lantern::describe(TypeBuilder<Lantern>& type) {
    // Called first because fields keep the order they are described in: brightness comes before
    // wicks and hooded.
    describeShared(type);
    // The private member is named by hand, as its content name lacks the trailing underscore. As a
    // member of the class, describe may take its address.
    type.LV_FIELD(wicks).field("hooded", &Self::hooded_).LV_OP(Light);
}

class StreetLamp : public Lamp {
    LV_COMPONENT_NAMED(StreetLamp, "Lamppost")
};

void StreetLamp::describe(TypeBuilder<StreetLamp>& type) {
    describeShared(type);
}

std::vector<std::string> fieldNames(const ComponentType& type) {
    std::vector<std::string> names;
    for (const FieldInfo& f : type.fields)
        names.push_back(f.name);
    return names;
}

TEST(Describe, TypesRegisterUnderTheirContentNameWithTheirFieldsInOrder) {
    ComponentRegistry registry;
    registry.add<Lantern>();
    registry.add<StreetLamp>();

    const ComponentType* lantern = registry.find("Lantern");
    ASSERT_TRUE(lantern);
    EXPECT_EQ(fieldNames(*lantern), (std::vector<std::string>{"brightness", "wicks", "hooded"}));
    EXPECT_EQ(lantern->field("hooded")->kind, "bool");
    ASSERT_TRUE(lantern->operation("Light"));

    // The C++ name finds nothing; only the name given to the macro is registered.
    EXPECT_FALSE(registry.find("StreetLamp"));
    const ComponentType* post = registry.find("Lamppost");
    ASSERT_TRUE(post);
    EXPECT_EQ(fieldNames(*post), std::vector<std::string>{"brightness"});
    EXPECT_EQ(post->create()->typeName(), "Lamppost");
}

TEST(Describe, FieldsReachBaseAndPrivateMembersOfTheRightObject) {
    ComponentRegistry registry;
    registry.add<Lantern>();
    const ComponentType* type = registry.find("Lantern");
    ASSERT_TRUE(type);
    std::unique_ptr<Component> made = type->create();
    // The registry hands out a base pointer. The cast holds because the type was looked up as
    // "Lantern".
    auto& lantern = static_cast<Lantern&>(*made);

    NoContext ctx;
    // Values arrive as JSON, and errors go to the context rather than being thrown, so one check
    // after the three reads covers them all.
    type->field("brightness")->read(lantern, 0.25, ctx);
    type->field("wicks")->read(lantern, 3, ctx);
    type->field("hooded")->read(lantern, true, ctx);
    EXPECT_TRUE(ctx.errors.empty());
    EXPECT_FLOAT_EQ(lantern.brightness, 0.25f);
    EXPECT_EQ(lantern.wicks, 3);
    EXPECT_EQ(type->field("hooded")->write(lantern), nlohmann::json(true));

    type->operation("Light")->call(lantern, nullptr);
    EXPECT_EQ(lantern.lit, 1);
}

} // namespace
} // namespace lv
