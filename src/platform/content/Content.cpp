#include "platform/content/Content.h"

#include <algorithm>
#include <dirent.h>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>

#include "platform/content/ContentCheck.h"
#include "platform/content/ContentFileReader.h"
#include "platform/content/JsonFile.h"
#include "platform/content/ObjectBuilder.h"
#include "platform/content/ObjectWriter.h"
#include "platform/content/Registry.h"

namespace lv {

namespace fs = std::filesystem;

std::string ContentProblem::text() const {
    return file + (jsonPath.empty() ? "" : ": " + jsonPath) + ": " + reason;
}

namespace {
// An empty file marks a build list entry that was rejected; it stays in the list only to hold its
// index.
struct SceneEntry {
    std::string name;
    std::string file; // relative to the content root
};

// What prepare hands to build: the parsed body travels with it, so build does not read the file
// again and uses exactly the JSON that was checked.
struct LoadedScene : PreparedScene {
    std::shared_ptr<const nlohmann::json> body;
    std::string file;
};

// Asset files by name (the file name without its extension) to their paths.
using FilesByName = std::map<std::string, std::string, std::less<>>;

// The folder's regular files (links followed) with one of the extensions, in the order the
// folder lists them; of two with one name the first is kept. Read with readdir: a directory
// iterator makes and takes apart a path object for every entry.
void listFolder(const fs::path& folder, const std::vector<std::string>& extensions, FilesByName& out) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    std::string prefix = folder.native();
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name = e->d_name;
        const size_t dot = name.rfind('.');
        if (dot == std::string_view::npos || dot == 0) continue; // no extension (".", "..", ".hidden")
        const std::string_view ext = name.substr(dot);
        if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
        std::string path = prefix + std::string(name);
        if (e->d_type != DT_REG) {
            struct stat st {};
            if (e->d_type != DT_LNK && e->d_type != DT_UNKNOWN) continue;
            if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        }
        out.emplace(std::string(name.substr(0, dot)), std::move(path));
    }
    ::closedir(dir);
}

std::string joinProblems(const std::vector<ContentProblem>& problems) {
    std::string out;
    for (const ContentProblem& p : problems) {
        if (!out.empty()) out += '\n';
        out += p.text();
    }
    return out;
}
} // namespace

struct Content::Impl {
    struct AssetKind {
        std::string folder;
        std::vector<std::string> extensions;
        mutable std::optional<FilesByName> files; // listed on first use
    };
    std::map<std::string, AssetKind, std::less<>> kinds;
    std::vector<SceneEntry> scenes;
    std::vector<ContentProblem> buildListProblems;
    struct CachedTemplate {
        std::string file;
        std::optional<nlohmann::json> body;
    };
    std::map<std::string, CachedTemplate, std::less<>> templates;
    // Scenes whose check found nothing, by file. Content files do not change while the game
    // runs, so a scene is checked once per run: loading it again builds it once.
    std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> checkedScenes;

    const FilesByName& list(const fs::path& root, const AssetKind& k) const {
        if (!k.files) {
            k.files.emplace();
            listFolder(root / k.folder, k.extensions, *k.files);
        }
        return *k.files;
    }
    // The asset's path, or null when the kind or the asset is unknown.
    const std::string* find(const fs::path& root, std::string_view kind, std::string_view name) const {
        auto k = kinds.find(kind);
        if (k == kinds.end()) return nullptr;
        const FilesByName& files = list(root, k->second);
        auto it = files.find(name);
        return it == files.end() ? nullptr : &it->second;
    }
};

Content::Content(Engine& engine, fs::path root, const ComponentRegistry& registry)
    : impl_(std::make_unique<Impl>()), engine_(engine), root_(std::move(root)), registry_(registry) {
    // Registered before build.json is read, because the early returns below must still leave
    // templates and texts available.
    addAssetKind("template", "templates", {".json"});
    addAssetKind("text", "text", {".csv", ".txt", ".json"});
    // The build list: {"scenes": [{"name": "Boot", "file": "scenes/Boot.json"}, ...]}, by index.
    std::string error;
    auto list = readJsonFile(root_ / "build.json", error);
    if (!list) {
        impl_->buildListProblems.push_back({"build.json", "", error});
        return;
    }
    // find returns end() on a JSON value that is not an object, so it may run before the is_object
    // test.
    auto scenes = list->find("scenes");
    if (!list->is_object() || scenes == list->end() || !scenes->is_array()) {
        impl_->buildListProblems.push_back({"build.json", "/scenes", "expected a list of scenes"});
        return;
    }
    if (scenes->empty())
        impl_->buildListProblems.push_back({"build.json", "/scenes", "the list of scenes is empty"});
    for (size_t i = 0; i < scenes->size(); ++i) {
        const auto& s = (*scenes)[i];
        const std::string at = jsonPointerAppend("/scenes", i);
        if (!s.is_object() || !s.contains("file") || !s["file"].is_string() ||
            (s.contains("name") && !s["name"].is_string())) {
            impl_->buildListProblems.push_back({"build.json", at, "expected {\"name\": ..., \"file\": ...}"});
            // The blank entry keeps later indices in step with build.json: if entry 1 is
            // malformed, entry 2 is still scene 2 and asking for scene 1 gives an error.
            impl_->scenes.push_back({"", ""});
            continue;
        }
        const std::string file = s["file"].get<std::string>();
        // A scene file lives inside the content folder: an absolute path or one that climbs out
        // would let the build list read any file on the machine.
        if (!isContainedRelativePath(file)) {
            impl_->buildListProblems.push_back(
                {"build.json", at + "/file", "a scene file is a path inside the content folder"});
            impl_->scenes.push_back({"", ""});
            continue;
        }
        // Without a name the file's stem is used: "scenes/Boot.json" becomes "Boot".
        const std::string name = s.value("name", fs::path(file).stem().string());
        impl_->scenes.push_back({name, file});
    }
}

Content::~Content() = default;

// --- Assets

void Content::addAssetKind(std::string kind, std::string folder, std::vector<std::string> extensions) {
    // Adding a kind again replaces its folder and extensions and drops its old listing, so the
    // next look-up scans anew.
    impl_->kinds[std::move(kind)] = Impl::AssetKind{std::move(folder), std::move(extensions), std::nullopt};
}

std::optional<fs::path> Content::assetPath(std::string_view kind, std::string_view name) const {
    const std::string* path = impl_->find(root_, kind, name);
    if (!path) return std::nullopt;
    return fs::path(*path);
}

bool Content::hasAsset(std::string_view kind, std::string_view name) const {
    // Asked for every asset a scene names: look, without copying the path out.
    return impl_->find(root_, kind, name) != nullptr;
}

std::vector<std::string> Content::assetNames(std::string_view kind) const {
    std::vector<std::string> out;
    auto k = impl_->kinds.find(kind);
    if (k == impl_->kinds.end()) return out;
    for (const auto& [name, path] : impl_->list(root_, k->second))
        out.push_back(name);
    return out;
}

std::optional<std::string> Content::readText(std::string_view name) const {
    auto path = assetPath("text", name);
    if (!path) return std::nullopt;
    // The reason for a failed read is dropped here; nothing is logged.
    std::string error;
    return readRegularFile(*path, error);
}

// --- Templates

const nlohmann::json* Content::templateBody(const std::string& name, std::string& file,
                                            std::vector<ContentProblem>& problems) {
    auto it = impl_->templates.find(name);
    if (it == impl_->templates.end()) {
        Impl::CachedTemplate t;
        auto path = assetPath("template", name);
        if (path) {
            t.file = contentFileName(*this, *path);
            std::string error;
            t.body = readJsonFile(*path, error);
            if (!t.body) problems.push_back({t.file, "", error});
        }
        it = impl_->templates.emplace(name, std::move(t)).first;
    } else if (!it->second.body && !it->second.file.empty()) {
        problems.push_back({it->second.file, "/", "the template could not be read (see the first report)"});
    }
    file = it->second.file;
    return it->second.body ? &*it->second.body : nullptr;
}

// The shared path for template copies and clones. Problems are logged rather than returned, and
// they do not discard the copy: if a root was built, it is woken and returned.
SceneObject* Content::buildTemplate(const nlohmann::json& body, const std::string& file,
                                    SceneObject* parent) {
    std::vector<ContentProblem> problems;
    SceneObject* root = nullptr;
    {
        Engine::Construction scope(engine_);
        ObjectBuilder builder(
            engine_, registry_, this,
            [&](const std::string& n, std::string& f) { return templateBody(n, f, problems); }, problems);
        root = builder.build(body, parent, file, "", true);
        // Resolving waits until the whole tree exists, so a reference may point at an object built
        // later. It is given the engine's roots, not just the new one.
        if (root) builder.resolve(engine_.roots());
    }
    for (const ContentProblem& p : problems)
        engine_.log().error(p.text());
    // Waking comes after the Construction scope has closed and references are resolved.
    if (root) engine_.wake({root});
    return root;
}

SceneObject* Content::instantiate(const TemplateRef& ref, SceneObject* parent) {
    std::vector<ContentProblem> problems;
    std::string file;
    const nlohmann::json* body = templateBody(ref.name, file, problems);
    for (const ContentProblem& p : problems)
        engine_.log().error(p.text());
    if (!body) {
        engine_.log().error("no template named '" + ref.name + "'");
        return nullptr;
    }
    return buildTemplate(*body, file, parent);
}

SceneObject* Content::instantiate(const TemplateRef& ref, const glm::vec3& position,
                                  const glm::quat& rotation, SceneObject* parent) {
    SceneObject* o = instantiate(ref, parent);
    // Placement is applied last; buildTemplate has already woken the copy by then.
    if (o) o->setPositionAndRotation(position, rotation);
    return o;
}

// Copies by writing the live tree to JSON and building that like a template. There is no file
// behind it, so the label "(copy of ...)" takes the file's place in messages.
SceneObject* Content::clone(SceneObject& original, SceneObject* parent) {
    const nlohmann::json body = writeObjectTree(original, registry_);
    return buildTemplate(body, "(copy of " + original.path() + ")", parent);
}

// --- Scenes

int Content::sceneCount() const {
    return int(impl_->scenes.size());
}

// Empty for an index out of range, and also for a build list entry that was rejected.
std::string Content::sceneName(int index) const {
    return index >= 0 && index < sceneCount() ? impl_->scenes[size_t(index)].name : std::string();
}

std::vector<ContentProblem> Content::buildScene(Engine& target, const nlohmann::json& body,
                                                const std::string& file, std::vector<SceneObject*>& roots) {
    std::vector<ContentProblem> problems;
    Engine::Construction scope(target);
    ObjectBuilder builder(
        target, registry_, this,
        [&](const std::string& n, std::string& f) { return templateBody(n, f, problems); }, problems);
    if (!body.is_object()) {
        problems.push_back({file, "/", "a scene file holds an object with \"name\" and \"objects\""});
        return problems;
    }
    for (auto it = body.begin(); it != body.end(); ++it)
        if (it.key() != "name" && it.key() != "objects" && it.key() != "comment")
            problems.push_back(
                {file, jsonPointerAppend("", it.key()), "unknown key (a scene has name, objects)"});
    auto objects = body.find("objects");
    if (objects == body.end() || !objects->is_array()) {
        problems.push_back({file, "/objects", "expected a list of objects"});
        return problems;
    }
    for (size_t i = 0; i < objects->size(); ++i)
        if (SceneObject* o =
                builder.build((*objects)[i], nullptr, file, jsonPointerAppend("/objects", i), false))
            roots.push_back(o);
    builder.resolve(roots);
    checkComponents(roots, registry_, file, problems);
    return problems;
}

std::vector<ContentProblem> Content::checkScene(const nlohmann::json& body, const std::string& file) {
    Engine scratch;
    std::vector<SceneObject*> roots;
    return buildScene(scratch, body, file, roots);
}

std::shared_ptr<PreparedScene> Content::readScene(int index, std::string& error) {
    if (index < 0 || index >= sceneCount()) {
        error = "there is no scene " + std::to_string(index) + " in build.json (" +
                std::to_string(sceneCount()) + " scenes)";
        return nullptr;
    }
    const SceneEntry& entry = impl_->scenes[size_t(index)];
    if (entry.file.empty()) {
        error = "build.json: " + jsonPointerAppend("/scenes", size_t(index)) +
                ": the entry names no usable scene file";
        return nullptr;
    }
    auto scene = std::make_shared<LoadedScene>();
    scene->index = index;
    scene->name = entry.name;
    scene->file = entry.file;
    if (auto checked = impl_->checkedScenes.find(entry.file); checked != impl_->checkedScenes.end()) {
        scene->body = checked->second;
        return scene;
    }
    std::string parseError;
    auto body = readJsonFile(root_ / entry.file, parseError);
    if (!body) {
        error = entry.file + ": " + parseError;
        return nullptr;
    }
    scene->body = std::make_shared<const nlohmann::json>(std::move(*body));
    scene->unchecked = true;
    return scene;
}

std::shared_ptr<PreparedScene> Content::prepare(int index, std::string& error) {
    auto scene = readScene(index, error);
    if (!scene || !scene->unchecked) return scene;
    // Built once into a scratch world: every problem is found before the old scene goes away.
    const auto& loaded = static_cast<const LoadedScene&>(*scene);
    if (std::vector<ContentProblem> problems = checkScene(*loaded.body, loaded.file); !problems.empty()) {
        error = joinProblems(problems);
        return nullptr;
    }
    impl_->checkedScenes.emplace(loaded.file, loaded.body);
    scene->unchecked = false;
    return scene;
}

std::shared_ptr<PreparedScene> Content::prepareFirst(int index, std::string& error) {
    return readScene(index, error);
}

void Content::build(Engine& engine, const PreparedScene& prepared) {
    const auto& scene = static_cast<const LoadedScene&>(prepared);
    std::vector<SceneObject*> roots;
    for (const ContentProblem& p : buildScene(engine, *scene.body, scene.file, roots))
        engine.log().error(p.text());
    engine.wake(roots);
}

bool Content::buildUnchecked(Engine& engine, const PreparedScene& prepared, std::string& error) {
    const auto& scene = static_cast<const LoadedScene&>(prepared);
    std::vector<SceneObject*> roots;
    if (std::vector<ContentProblem> problems = buildScene(engine, *scene.body, scene.file, roots);
        !problems.empty()) {
        error = joinProblems(problems);
        return false;
    }
    impl_->checkedScenes.emplace(scene.file, scene.body);
    engine.wake(roots);
    return true;
}

std::vector<ContentProblem> Content::validateAll() {
    std::vector<ContentProblem> problems = impl_->buildListProblems;
    for (const SceneEntry& entry : impl_->scenes) {
        if (entry.file.empty()) continue;
        std::string error;
        auto body = readJsonFile(root_ / entry.file, error);
        if (!body) {
            problems.push_back({entry.file, "", error});
            continue;
        }
        auto found = checkScene(*body, entry.file);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    for (const std::string& name : assetNames("template")) {
        std::string file;
        std::vector<ContentProblem> found;
        const nlohmann::json* body = templateBody(name, file, found);
        if (body) {
            Engine scratch;
            Engine::Construction scope(scratch);
            ObjectBuilder builder(
                scratch, registry_, this,
                [&](const std::string& n, std::string& f) { return templateBody(n, f, found); }, found);
            builder.setSkipScenePaths(true);
            if (SceneObject* root = builder.build(*body, nullptr, file, "", true)) builder.resolve({root});
        }
        problems.insert(problems.end(), found.begin(), found.end());
    }
    // One report per place, in a stable order.
    std::set<std::string> seen;
    std::vector<ContentProblem> unique;
    for (ContentProblem& p : problems)
        if (seen.insert(p.text()).second) unique.push_back(std::move(p));
    return unique;
}

} // namespace lv
