#include "platform/content/ObjectBuilder.h"

#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>

#include "platform/content/JsonFile.h"
#include "platform/content/Registry.h"

namespace lv {

namespace {
// Ends the recursion of a template that contains itself. This alone is not enough: one holding two
// copies of itself would reach 1 + 2 + 4 + ... + 32768 = 65535 copies within 16 levels, which is
// why kMaxObjects is needed too.
constexpr int kMaxTemplateDepth = 16;
// A file (with every template it copies) builds at most this many objects, nested at most this
// deep. Real scenes stay far below both; a template holding several copies of itself, or a file of
// thousands of nested children, would otherwise take all the memory and the stack.
constexpr size_t kMaxObjects = 50000;
constexpr int kMaxNesting = 200;

// Lets the maps of PathIndex be searched by string_view, without building a string for each step
// of a path.
struct TransparentHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The keys an object entry may hold. components, children, template and set are handled by build;
// comment is accepted and ignored.
const std::set<std::string, std::less<>> kObjectKeys = {"name",     "tag",      "layer", "active",
                                                        "position", "rotation", "scale", "components",
                                                        "children", "template", "set",   "comment"};

template <class V> bool readVec(const nlohmann::json& j, V& out, ObjectBuilder& ctx) {
    V tmp = out;
    FieldTraits<V>::read(j, tmp, ctx);
    out = tmp;
    return true;
}
} // namespace

// A place in the file being read: a chain of steps on the stack, written out as a JSON pointer
// only when a message or a reference to resolve later needs it. Most fields never do, and
// writing one out for every key read was a large part of building a scene.
class ObjectBuilder::Place {
public:
    explicit Place(const std::string& pointer) : written_(&pointer) {}
    Place(const Place& up, std::string_view key) : up_(&up), key_(key) {}
    Place(const Place& up, size_t index) : up_(&up), index_(index), isIndex_(true) {}

    std::string pointer() const {
        if (written_) return *written_;
        const std::string up = up_->pointer();
        return isIndex_ ? jsonPointerAppend(up, index_) : jsonPointerAppend(up, std::string(key_));
    }

private:
    const std::string* written_ = nullptr;
    const Place* up_ = nullptr;
    std::string_view key_;
    size_t index_ = 0;
    bool isIndex_ = false;
};

// Makes a place the one messages name while it is in scope.
class ObjectBuilder::At {
public:
    At(ObjectBuilder& builder, const Place& place) : builder_(builder), saved_(builder.at_) {
        builder.at_ = &place;
    }
    ~At() { builder_.at_ = saved_; }
    At(const At&) = delete;
    At& operator=(const At&) = delete;

private:
    ObjectBuilder& builder_;
    const Place* saved_;
};

namespace {
const std::string kNoFile;
const std::string kRootPointer;
} // namespace

ObjectBuilder::ObjectBuilder(Engine& engine, const ComponentRegistry& registry, const Content* assets,
                             TemplateLookup templates, std::vector<ContentProblem>& problems)
    : engine_(engine), registry_(registry), assets_(assets), templates_(std::move(templates)),
      problems_(problems) {}

void ObjectBuilder::problem(const std::string& file, const std::string& jsonPath, std::string reason) {
    problems_.push_back({file, jsonPath.empty() ? "/" : jsonPath, std::move(reason)});
}

void ObjectBuilder::error(std::string message) {
    problem(file_ ? *file_ : kNoFile, at_ ? at_->pointer() : std::string(), std::move(message));
}

void ObjectBuilder::deferObject(std::string path, std::function<std::string(SceneObject*)> assign) {
    deferred_.push_back({file_ ? *file_ : kNoFile, at_ ? at_->pointer() : std::string(), std::move(path),
                         base_, std::move(assign)});
}

bool ObjectBuilder::hasAsset(std::string_view kind, std::string_view name) {
    return assets_ && assets_->hasAsset(kind, name);
}

void ObjectBuilder::applyObjectKeys(SceneObject* o, const nlohmann::json& entry, const Place& place) {
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        const std::string& key = it.key();
        const Place keyPlace(place, key);
        const At at(*this, keyPlace);
        const nlohmann::json& v = it.value();
        if (!kObjectKeys.count(key)) {
            error("unknown key '" + key +
                  "' (an object has name, tag, layer, active, position, rotation, scale, "
                  "components, children, template, set)");
        } else if (key == "name") {
            std::string s = o->name();
            FieldTraits<std::string>::read(v, s, *this);
            o->setName(s);
        } else if (key == "tag") {
            std::string s = o->tag();
            FieldTraits<std::string>::read(v, s, *this);
            o->setTag(s);
        } else if (key == "layer") {
            int layer = o->layer();
            FieldTraits<int>::read(v, layer, *this);
            if (layer < 0 || layer > 31) error("a layer is 0...31");
            o->setLayer(layer);
        } else if (key == "active") {
            bool on = o->activeSelf();
            FieldTraits<bool>::read(v, on, *this);
            o->setActive(on);
        } else if (key == "position") {
            glm::vec3 p = o->localPosition();
            readVec(v, p, *this);
            o->setLocalPosition(p);
        } else if (key == "rotation") {
            glm::vec3 e(0);
            const size_t before = problems_.size();
            FieldTraits<glm::vec3>::read(v, e, *this);
            if (problems_.size() == before) o->setLocalEulerAngles(e);
        } else if (key == "scale") {
            glm::vec3 s = o->localScale();
            readVec(v, s, *this);
            o->setLocalScale(s);
        }
    }
}

SceneObject* ObjectBuilder::build(const nlohmann::json& entry, SceneObject* parent, const std::string& file,
                                  const std::string& jsonPath, bool asTemplate) {
    const Place place(jsonPath);
    return build(entry, parent, file, place, asTemplate);
}

SceneObject* ObjectBuilder::build(const nlohmann::json& entry, SceneObject* parent, const std::string& file,
                                  const Place& place, bool asTemplate) {
    const std::string* savedFile = file_;
    SceneObject* savedBase = base_;
    file_ = &file;
    const At at(*this, place);
    if (!entry.is_object()) {
        error("expected an object, got " + detail::jsonTypeName(entry));
        file_ = savedFile;
        return nullptr;
    }
    if (tooMany_ || nesting_ >= kMaxNesting || objectCount_ >= kMaxObjects) {
        if (!tooMany_)
            error(nesting_ >= kMaxNesting ? "objects nest too deep (at most " + std::to_string(kMaxNesting) +
                                                " levels, templates included)"
                                          : "too many objects (at most " + std::to_string(kMaxObjects) +
                                                ", templates included; a template that copies itself?)");
        tooMany_ = true;
        file_ = savedFile;
        return nullptr;
    }
    ++objectCount_;
    struct Nesting {
        int& depth;
        explicit Nesting(int& d) : depth(++d) {}
        ~Nesting() { --depth; }
    } nesting(nesting_);
    SceneObject* o = nullptr;
    if (auto t = entry.find("template"); t != entry.end()) {
        // An instance: build the template's tree, then apply this entry's own keys on top of its root.
        const Place templatePlace(place, "template");
        const At atTemplate(*this, templatePlace);
        if (!t->is_string()) {
            error("expected a template name");
        } else if (templateDepth_ >= kMaxTemplateDepth) {
            error("templates nest too deep (a template that contains itself?)");
        } else {
            const std::string& name = t->get_ref<const std::string&>();
            std::string templateFile;
            const nlohmann::json* body = templates_ ? templates_(name, templateFile) : nullptr;
            if (!body) {
                error("no template named '" + name + "'");
            } else {
                ++templateDepth_;
                const Place templateRoot(kRootPointer);
                o = build(*body, parent, templateFile, templateRoot, true);
                --templateDepth_;
            }
        }
        if (!o) {
            file_ = savedFile;
            base_ = savedBase;
            return nullptr;
        }
        file_ = &file;
        // The instance's own keys belong to the file that names the template.
        base_ = asTemplate ? o : savedBase;
    } else {
        std::string name = "Object";
        if (auto n = entry.find("name"); n != entry.end() && n->is_string()) name = n->get<std::string>();
        o = engine_.createObject(std::move(name), parent);
        if (asTemplate) base_ = o;
    }

    applyObjectKeys(o, entry, place);
    if (auto c = entry.find("components"); c != entry.end())
        readComponents(o, *c, Place(place, "components"));
    if (auto ch = entry.find("children"); ch != entry.end()) {
        const Place childrenPlace(place, "children");
        if (!ch->is_array()) {
            const At atChildren(*this, childrenPlace);
            error("expected a list of objects");
        } else {
            for (size_t i = 0; i < ch->size(); ++i)
                build((*ch)[i], o, file, Place(childrenPlace, i), false);
        }
    }
    if (auto s = entry.find("set"); s != entry.end()) applyOverrides(o, *s, Place(place, "set"));

    file_ = savedFile;
    base_ = savedBase;
    return o;
}

void ObjectBuilder::readComponents(SceneObject* o, const nlohmann::json& list, const Place& place) {
    const At atList(*this, place);
    if (!list.is_array()) return error("expected a list of components");
    for (size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        const Place componentPlace(place, i);
        const At atComponent(*this, componentPlace);
        if (!entry.is_object()) {
            error("expected a component object");
            continue;
        }
        auto t = entry.find("type");
        if (t == entry.end() || !t->is_string()) {
            error("a component needs a \"type\"");
            continue;
        }
        const std::string& typeName = t->get_ref<const std::string&>();
        const ComponentType* type = registry_.find(typeName);
        if (!type) {
            const Place typePlace(componentPlace, "type");
            const At atType(*this, typePlace);
            error("unknown component type '" + typeName + "'");
            continue;
        }
        Component* c = o->attach(type->create());
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            const std::string& key = it.key();
            if (key == "type" || key == "comment") continue;
            const Place fieldPlace(componentPlace, key);
            const At atField(*this, fieldPlace);
            if (key == "enabled") {
                bool on = true;
                FieldTraits<bool>::read(it.value(), on, *this);
                c->setEnabled(on);
                continue;
            }
            const FieldInfo* f = type->field(key);
            if (!f) {
                std::string known;
                for (const FieldInfo& fi : type->fields)
                    known += (known.empty() ? "" : ", ") + fi.name;
                error("unknown field '" + key + "' of " + type->name +
                      (known.empty() ? " (it has no fields)" : " (fields: " + known + ")"));
                continue;
            }
            f->read(*c, it.value(), *this);
        }
    }
}

// "set": {"Child/Path:Type.field": value} changes a field inside a template copy; the path is
// relative to the copy's root ("" for the root).
void ObjectBuilder::applyOverrides(SceneObject* root, const nlohmann::json& set, const Place& place) {
    const At atSet(*this, place);
    if (!set.is_object()) return error("expected an object of \"Path:Type.field\": value");
    for (auto it = set.begin(); it != set.end(); ++it) {
        const std::string& key = it.key();
        const Place keyPlace(place, key);
        const At atKey(*this, keyPlace);
        const size_t colon = key.rfind(':');
        const size_t dot = key.rfind('.');
        if (colon == std::string::npos || dot == std::string::npos || dot < colon) {
            error("expected \"Path:Type.field\"");
            continue;
        }
        const std::string path = key.substr(0, colon);
        const std::string typeName = key.substr(colon + 1, dot - colon - 1);
        const std::string fieldName = key.substr(dot + 1);
        SceneObject* target = path.empty() || path == "." ? root : root->findChild(path);
        if (!target) {
            error("no object '" + path + "' inside '" + root->name() + "'");
            continue;
        }
        Component* comp = nullptr;
        for (Component* c : target->components())
            if (c->typeName() == typeName) comp = c;
        if (!comp) {
            error("object '" + target->name() + "' has no " + typeName);
            continue;
        }
        const ComponentType* type = registry_.find(typeName);
        const FieldInfo* f = type ? type->field(fieldName) : nullptr;
        if (!f) {
            error("unknown field '" + fieldName + "' of " + typeName);
            continue;
        }
        f->read(*comp, it.value(), *this);
    }
}

// Objects by name: the roots given to resolve, and each parent's children, indexed the first time
// a path passes through them. Same-named objects are tried in scene order, as a walk would.
class ObjectBuilder::PathIndex {
public:
    // Good for one resolve pass: the tables are not refreshed, so objects must not be renamed or
    // moved while it is in use, and roots must outlive it.
    explicit PathIndex(const std::vector<SceneObject*>& roots) : roots_(roots) {}

    // The first of the roots named `first` under which `rest` leads to an object.
    SceneObject* find(std::string_view first, std::string_view rest) {
        if (!rootsByName_) {
            rootsByName_.emplace();
            for (SceneObject* r : roots_)
                if (r->lifetime()->alive) (*rootsByName_)[r->name()].push_back(r);
        }
        auto it = rootsByName_->find(first);
        if (it == rootsByName_->end()) return nullptr;
        // With two roots named "Room", "Room/Lamp" is found even if only the second has a Lamp.
        // Below a root there is no such second try.
        for (SceneObject* r : it->second)
            if (SceneObject* o = descend(r, rest)) return o;
        return nullptr;
    }

    // Like SceneObject::findChild: at each step the first child of that name.
    SceneObject* descend(SceneObject* at, std::string_view path) {
        // For "Arm/Hand" the first turn takes "Arm" and leaves "Hand", and the second leaves
        // nothing. An empty path gives the starting object; a missing step gives null.
        while (!path.empty() && at) {
            const size_t slash = path.find('/');
            at = child(at, path.substr(0, slash));
            path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        }
        return at;
    }

private:
    using Names =
        std::unordered_map<std::string, std::vector<SceneObject*>, TransparentHash, std::equal_to<>>;

    SceneObject* child(SceneObject* parent, std::string_view name) {
        auto [it, fresh] = children_.try_emplace(parent);
        // try_emplace keeps the first child of each name; children waiting to be destroyed are
        // left out.
        if (fresh)
            for (SceneObject* ch : parent->children())
                if (!ch->destroyPending()) it->second.try_emplace(ch->name(), ch);
        auto found = it->second.find(name);
        return found == it->second.end() ? nullptr : found->second;
    }

    const std::vector<SceneObject*>& roots_;
    std::optional<Names> rootsByName_;
    std::unordered_map<const SceneObject*,
                       std::unordered_map<std::string, SceneObject*, TransparentHash, std::equal_to<>>>
        children_;
};

// A leading '/' or a null base makes a scene path: "/Room/Lamp" becomes first "Room" and rest
// "Lamp". Otherwise the path is followed from base, and "" or "." is base itself.
SceneObject* ObjectBuilder::lookup(const std::string& rawPath, SceneObject* base, PathIndex& index) const {
    std::string_view path = rawPath;
    const bool scenePath = !base || (!path.empty() && path[0] == '/');
    if (!path.empty() && path[0] == '/') path = path.substr(1);
    if (!scenePath) return path.empty() || path == "." ? base : index.descend(base, path);
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (SceneObject* o = index.find(first, rest)) return o;
    // Asked only when the given roots have no match, so they win over other objects of the same
    // path.
    return engine_.findByPath(path);
}

void ObjectBuilder::resolve(const std::vector<SceneObject*>& sceneRoots) {
    // Moved out first, so anything deferred while this loop runs goes into the emptied list and
    // waits for the next resolve.
    std::vector<Deferred> work = std::move(deferred_);
    deferred_.clear();
    PathIndex index(sceneRoots);
    for (Deferred& d : work) {
        if (d.path.empty() && !d.base) { // an empty scene path is no reference
            d.assign(nullptr);
            continue;
        }
        const bool scenePath = !d.base || (!d.path.empty() && d.path[0] == '/');
        // With skipScenePaths_ set, a '/' path written inside a template is left unassigned
        // without a problem; paths relative to the template still resolve.
        if (scenePath && d.base && skipScenePaths_) continue;
        SceneObject* o = lookup(d.path, d.base, index);
        if (!o) {
            problem(d.file, d.jsonPath,
                    "no object at path '" + d.path + "'" +
                        (d.base ? " inside template '" + d.base->name() + "'" : ""));
            continue;
        }
        // An object was found, but assign may still refuse it, for example because it lacks the
        // component wanted. The message goes to the place kept when the field was read.
        if (std::string err = d.assign(o); !err.empty()) problem(d.file, d.jsonPath, err);
    }
}

} // namespace lv
