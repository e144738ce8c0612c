#pragma once
// The game's content folder as the engine sees it: build.json (scenes by index), scene and
// template files, named assets (sounds, pictures, animation clips, ...) and text resources.
// It is the engine's scene source and the service through which components copy templates.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/content/TemplateRef.h"
#include "platform/core/Engine.h"

namespace lv {

class ComponentRegistry;

// One problem found in content: the file, the JSON pointer inside it (empty for a file that is
// not JSON at all: the reason then gives the line and column), and what is wrong.
struct ContentProblem {
    std::string file;
    std::string jsonPath;
    std::string reason;
    std::string text() const; // "scenes/Title.json: /objects/2/components/0/speed: expected a number"
};

class Content : public EngineService, public SceneSource {
public:
    Content(Engine& engine, std::filesystem::path root, const ComponentRegistry& registry);
    ~Content() override;

    const std::filesystem::path& root() const { return root_; }
    const ComponentRegistry& registry() const { return registry_; }

    // --- Named assets: a kind lives in one folder under the root; the name is the file name
    // without extension ("sounds/Footstep.json" is the clip "Footstep").
    void addAssetKind(std::string kind, std::string folder, std::vector<std::string> extensions);
    std::optional<std::filesystem::path> assetPath(std::string_view kind, std::string_view name) const;
    bool hasAsset(std::string_view kind, std::string_view name) const;
    std::vector<std::string> assetNames(std::string_view kind) const;

    // --- Text resources by name from text/ ("LanguageData" reads text/LanguageData.csv).
    std::optional<std::string> readText(std::string_view name) const;

    // --- Templates. A copy keeps the template's local placement under the parent; references
    // inside the template point into the copy. Objects created during a hook wake at once.
    SceneObject* instantiate(const TemplateRef& ref, SceneObject* parent = nullptr);
    SceneObject* instantiate(const TemplateRef& ref, const glm::vec3& position, const glm::quat& rotation,
                             SceneObject* parent = nullptr);
    // A copy of a live object and its descendants, field values included; references into the
    // original's subtree point into the copy, others are kept.
    SceneObject* clone(SceneObject& original, SceneObject* parent = nullptr);

    // --- Scenes (SceneSource).
    int sceneCount() const override;
    std::string sceneName(int index) const;
    std::shared_ptr<PreparedScene> prepare(int index, std::string& error) override;
    void build(Engine& engine, const PreparedScene& scene) override;
    std::shared_ptr<PreparedScene> prepareFirst(int index, std::string& error) override;
    bool buildUnchecked(Engine& engine, const PreparedScene& scene, std::string& error) override;

    // Checks build.json, every scene and every template without running anything.
    std::vector<ContentProblem> validateAll();

private:
    const nlohmann::json* templateBody(const std::string& name, std::string& file,
                                       std::vector<ContentProblem>& problems);
    SceneObject* buildTemplate(const nlohmann::json& body, const std::string& file, SceneObject* parent);
    // The scene's objects, built into target without waking them, and every problem found.
    std::vector<ContentProblem> buildScene(Engine& target, const nlohmann::json& body,
                                           const std::string& file, std::vector<SceneObject*>& roots);
    // Every problem of a scene, found by building it into a scratch world.
    std::vector<ContentProblem> checkScene(const nlohmann::json& body, const std::string& file);
    // The scene's entry and body; unchecked unless its check has passed before in this run.
    std::shared_ptr<PreparedScene> readScene(int index, std::string& error);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    Engine& engine_;
    std::filesystem::path root_;
    const ComponentRegistry& registry_;
};

} // namespace lv
