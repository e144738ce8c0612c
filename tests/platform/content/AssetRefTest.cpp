#include <gtest/gtest.h>

#include "platform/content/TemplateRef.h"

namespace lv {
namespace {

// Knows one template, "Lantern", and keeps the errors.
struct OneTemplate : ReadContext {
    std::vector<std::string> errors;
    void error(std::string message) override { errors.push_back(std::move(message)); }
    // Does nothing: an asset reference is settled by name at once through hasAsset and waits for
    // no scene object.
    void deferObject(std::string, std::function<std::string(SceneObject*)>) override {}
    bool hasAsset(std::string_view kind, std::string_view name) override {
        return kind == "template" && name == "Lantern";
    }
};

TEST(AssetRef, ReadsNamesTheContentHoldsAndKeepsTheOldNameOtherwise) {
    // Null and an empty string clear the reference, while a failed read leaves "Old" in place. An
    // empty error means that none is expected.
    struct Case {
        const char* what;
        nlohmann::json value;
        const char* name; // the field afterwards, starting from "Old"
        const char* error;
    } cases[] = {
        {"a known name", "Lantern", "Lantern", ""},
        {"null is none", nullptr, "", ""},
        {"an empty name is none", "", "", ""},
        {"an unknown name", "Lanter", "Old", "no template named 'Lanter'"},
        {"not a string", 3, "Old", "expected a template name, got a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OneTemplate ctx;
        TemplateRef ref{"Old"};
        FieldTraits<TemplateRef>::read(c.value, ref, ctx);
        EXPECT_EQ(ref.name, c.name);
        if (*c.error)
            EXPECT_EQ(ctx.errors, std::vector<std::string>{c.error});
        else
            EXPECT_TRUE(ctx.errors.empty());
    }
}

TEST(AssetRef, WritesNoneAsNull) {
    // A default json value is null, which reading turns back into no reference, so an unset field
    // survives a round trip.
    EXPECT_EQ(FieldTraits<TemplateRef>::write(TemplateRef{}), nlohmann::json());
    EXPECT_EQ(FieldTraits<TemplateRef>::write(TemplateRef{"Lantern"}), nlohmann::json("Lantern"));
    EXPECT_EQ(FieldTraits<TemplateRef>::kind(), "template");
}

} // namespace
} // namespace lv
