// A scene or template file through the object builder, with the game's components and the real
// templates, into a scratch world (as the game checks a scene before it loads it).
#include <filesystem>
#include <map>

#include "GameComponents.h"
#include "platform/app/PlatformModules.h"
#include "platform/content/Content.h"
#include "platform/content/JsonFile.h"
#include "platform/content/ObjectBuilder.h"
#include "platform/content/Registry.h"

namespace {

// Builds scene objects from each input that parses, against components, content and templates that
// are loaded once and shared by later runs. Each such input gets its own scratch engine, filled in
// two steps: the builder makes the root objects, then resolve takes them all together.
struct World {
    lv::Engine engine;
    lv::ComponentRegistry registry;
    std::unique_ptr<lv::Content> content;
    std::map<std::string, nlohmann::json> templates;
    World() {
        lv::registerPlatformComponents(registry);
        lv::registerGameComponents(registry);
        content = std::make_unique<lv::Content>(engine, LV_CONTENT_DIR, registry);
        lv::addPlatformAssetKinds(*content);
        for (const std::string& name : content->assetNames("template")) {
            std::string error;
            // A template that cannot be read is left out, so a lookup of its name gives null.
            if (auto body = lv::readJsonFile(*content->assetPath("template", name), error))
                templates.emplace(name, std::move(*body));
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static World world;
    std::string error;
    auto body = lv::parseJsonText(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!body) return 0;
    // A fuzzed body stands in for the template "Fuzz" too, so it may copy itself.
    auto lookup = [&](const std::string& name, std::string& file) -> const nlohmann::json* {
        // Set before the search, so the caller gets a path even when the result is null.
        file = "templates/" + name + ".json";
        if (name == "Fuzz") return &*body;
        auto it = world.templates.find(name);
        return it == world.templates.end() ? nullptr : &it->second;
    };
    lv::Engine scratch;
    std::vector<lv::ContentProblem> problems;
    {
        lv::Engine::Construction scope(scratch);
        lv::ObjectBuilder builder(scratch, world.registry, world.content.get(), lookup, problems);
        std::vector<lv::SceneObject*> roots;
        // Only an array under "objects" is built as a scene; {"objects": 5} falls through to the
        // branch below and is built whole as a template.
        const nlohmann::json* objects =
            body->is_object() && body->contains("objects") ? &(*body)["objects"] : nullptr;
        if (objects && objects->is_array()) {
            for (size_t i = 0; i < objects->size(); ++i)
                if (lv::SceneObject* o = builder.build((*objects)[i], nullptr, "scenes/Fuzz.json",
                                                       lv::jsonPointerAppend("/objects", i), false))
                    roots.push_back(o);
        } else if (lv::SceneObject* o = builder.build(*body, nullptr, "templates/Fuzz.json", "", true)) {
            roots.push_back(o);
        }
        // Must follow the loop: roots is complete only then, and entries that built to null are
        // not in it.
        builder.resolve(roots);
    }
    return 0;
}
