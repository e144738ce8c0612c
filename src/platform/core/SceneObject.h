#pragma once
// A scene object: name, tag, layer, an own active switch, a place in the hierarchy, a transform
// and its components. Objects are owned by the Engine; code holds them by pointer during a call
// and by Handle<SceneObject> across frames.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"

namespace lv {

class Component;
class Engine;

namespace detail {
// Bumped whenever any object gains or loses a component that takes onTriggerStay.
inline uint64_t stayListenerChanges = 0;
} // namespace detail
template <class T, class... Args> std::unique_ptr<T> makeComponent(Args&&... args);

class SceneObject {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    Engine& engine() const { return *engine_; }
    const LifetimeToken& lifetime() const { return life_; }
    // True once the object's removal is due: it goes away at the end of this frame, and lookups
    // (find, paths, tags) pass it by from now on. A removal requested with a delay leaves the
    // object an ordinary one, findable and drawn, until its time comes.
    bool destroyPending() const;
    // True while the object's tree is being destroyed (its onDestroy hooks run). A dying tree is
    // closed: onDestroy may read it, but setParent into or out of it is refused with a warning,
    // it cannot be switched on again, and objects created under it die with it.
    bool dying() const { return dying_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);
    // Path from the root by names, "Canvas/Title/Start".
    std::string path() const;

    // The own switch, and whether this object and all its ancestors are on.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);

    // --- Placement. Local values are relative to the parent; world values to the scene.
    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalPosition(const glm::vec3& p);
    void setLocalRotation(const glm::quat& q);
    void setLocalScale(const glm::vec3& s);
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    void setPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void setRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;
    void setPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    const glm::mat4& localToWorld() const;
    glm::mat4 worldToLocal() const;
    glm::vec3 forward() const; // +Z
    glm::vec3 right() const;   // +X
    glm::vec3 up() const;      // +Y
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 transformDirection(const glm::vec3& local) const;
    void translate(const glm::vec3& worldOffset) { setPosition(position() + worldOffset); }
    // Turns the object so its forward axis points at the target, keeping up as close to +Y.
    void lookAt(const glm::vec3& target, const glm::vec3& up = {0, 1, 0});
    // Bumped whenever this object's world placement may have changed (own or an ancestor's).
    uint64_t placementVersion() const { return placementVersion_; }
    // While watched (a count, so several watchers may share an object), every change of the
    // world placement or the layer queues the object once with Engine::takePlacementChanges, so
    // that a watcher looks only at what moved instead of at everything it holds.
    void watchPlacement(bool on);
    // Whether a component here may take onTriggerStay (one whose type overrides it, switched on
    // or not), so that stays nobody here listens for need not be sent at all.
    bool hasTriggerStayListener() const { return stayListeners_ > 0; }

    // --- Hierarchy.
    SceneObject* parent() const { return parent_; }
    // keepWorld keeps the world placement (local values change); otherwise local values are kept.
    // Refused (with a warning) when this object or the new parent belongs to a dying tree.
    void setParent(SceneObject* parent, bool keepWorld = true);
    const std::vector<SceneObject*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    SceneObject* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    // A descendant by relative path ("Arm/Hand"), active or not.
    SceneObject* findChild(std::string_view path) const;
    bool isDescendantOf(const SceneObject* ancestor) const;
    SceneObject* root();
    int siblingIndex() const;

    // --- Components, in the order they were added.
    template <class T, class... Args> T* addComponent(Args&&... args) {
        auto c = makeComponent<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    Component* attach(std::unique_ptr<Component> component);
    const std::vector<Component*>& components() const { return components_; }

    template <class T> T* getComponent() const {
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && !isRemoved(c)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && !isRemoved(c)) out.push_back(t);
        return out;
    }
    // Self first, then descendants depth-first; only active objects unless includeInactive.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (SceneObject* ch : children_)
            if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    // Self first, then each ancestor.
    template <class T> T* getComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }

private:
    friend class Engine;
    friend class Component;
    template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : getComponents<T>())
            out.push_back(t);
        for (SceneObject* ch : children_)
            ch->collectInChildren<T>(out, includeInactive);
    }
    static bool isRemoved(const Component* c);
    void markPlacementDirty();
    void queuePlacementChange();
    void refreshActive(bool parentActive);

    Engine* engine_;
    LifetimeToken life_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false; // set when the object joins the world
    bool keepAcrossLoads_ = false;
    bool dying_ = false;
    int sceneGeneration_ = 0;
    double destroyAt_ = -1;

    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<Component*> components_;

    glm::vec3 localPosition_{0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1};
    mutable glm::mat4 world_{1};
    mutable bool worldDirty_ = true;
    mutable uint64_t placementVersion_ = 1;
    uint32_t placementWatchers_ = 0;
    bool placementQueued_ = false;
    uint32_t stayListeners_ = 0; // components here that take onTriggerStay, until freed
};

} // namespace lv
