#pragma once
// Builds scene objects from content JSON. Objects and components are created first; references
// between them are resolved once the whole file (or template copy) exists, so a field may name
// an object further down. Every problem is collected with the file and the JSON path.
//
// Reference paths: in a scene file a path starts at a root object of the scene ("Canvas/Pause").
// In a template file a path is relative to the template's root ("" or "." is the root itself),
// and a path starting with "/" names an object of the scene the copy is placed in.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/content/Content.h"
#include "platform/content/FieldTraits.h"

namespace lv {

class ObjectBuilder : public ReadContext {
public:
    using TemplateLookup = std::function<const nlohmann::json*(const std::string& name, std::string& file)>;

    ObjectBuilder(Engine& engine, const ComponentRegistry& registry, const Content* assets,
                  TemplateLookup templates, std::vector<ContentProblem>& problems);

    // Builds one object (and its subtree) from its JSON entry, found at jsonPath of file. When asTemplate is
    // set the object is a template root: paths inside it are relative to it.
    SceneObject* build(const nlohmann::json& entry, SceneObject* parent, const std::string& file,
                       const std::string& jsonPath, bool asTemplate);
    // Resolves every reference recorded so far. Scene paths are looked up among sceneRoots, then
    // among all of the engine's roots. Names are indexed once per call, so the cost grows with
    // the number of objects and references, not with their product.
    void resolve(const std::vector<SceneObject*>& sceneRoots);
    // Leaves "/scene" paths of templates unchecked (validating a template on its own).
    void setSkipScenePaths(bool skip) { skipScenePaths_ = skip; }

    // ReadContext
    void error(std::string message) override;
    void deferObject(std::string path, std::function<std::string(SceneObject*)> assign) override;
    bool hasAsset(std::string_view kind, std::string_view name) override;
    const ComponentRegistry* registry() const override { return &registry_; }
    std::optional<int> sceneCount() const override {
        return assets_ ? std::optional<int>(assets_->sceneCount()) : std::nullopt;
    }

private:
    struct Deferred {
        std::string file, jsonPath, path;
        SceneObject* base; // template root, or null for a scene path
        std::function<std::string(SceneObject*)> assign;
    };
    class Place;
    class At;
    void problem(const std::string& file, const std::string& jsonPath, std::string reason);
    SceneObject* build(const nlohmann::json& entry, SceneObject* parent, const std::string& file,
                       const Place& place, bool asTemplate);
    void readComponents(SceneObject* o, const nlohmann::json& list, const Place& place);
    void applyOverrides(SceneObject* root, const nlohmann::json& set, const Place& place);
    void applyObjectKeys(SceneObject* o, const nlohmann::json& entry, const Place& place);
    class PathIndex;
    SceneObject* lookup(const std::string& path, SceneObject* base, PathIndex& index) const;

    Engine& engine_;
    const ComponentRegistry& registry_;
    const Content* assets_;
    TemplateLookup templates_;
    std::vector<ContentProblem>& problems_;
    std::vector<Deferred> deferred_;
    const std::string* file_ = nullptr; // the file being read, while build() runs
    const Place* at_ = nullptr;         // where in it; written out only for a message or a reference
    SceneObject* base_ = nullptr;
    int templateDepth_ = 0;
    int nesting_ = 0;
    size_t objectCount_ = 0;
    bool tooMany_ = false; // reported once; nothing more is built
    bool skipScenePaths_ = false;
};

} // namespace lv
