/*
 * Keeps one node of the scene tree consistent: its active state, cached world matrix, parent link
 * and components. A write to a local value marks the whole subtree dirty and queues the watched
 * objects in it with the engine; a matrix is rebuilt only when it is next asked for. World setters
 * convert through the parent and end in the local setters. Switching and reparenting both end in
 * refreshActive, which has the engine activate or deactivate the components.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Euler.h"

namespace lv {

SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(&engine), life_(std::make_shared<Lifetime>()), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Cleared before the components go, so handles to this object already read as empty while
    // their destructors run.
    life_->alive = false;
    for (Component* c : components_)
        delete c;
}

bool SceneObject::destroyPending() const {
    // A negative destroyAt_ means no removal was requested. The small tolerance keeps rounding in
    // the summed clock from delaying a removal by a frame.
    return destroyAt_ >= 0 && destroyAt_ <= engine_->time().scaledTime + 1e-9;
}

bool SceneObject::isRemoved(const Component* c) {
    return c->removed_;
}

void SceneObject::setLayer(int layer) {
    layer_ = std::clamp(layer, 0, 31);
    queuePlacementChange();
}

std::string SceneObject::path() const {
    std::string p = name_;
    for (const SceneObject* o = parent_; o; o = o->parent_)
        p = o->name_ + "/" + p;
    return p;
}

void SceneObject::setActive(bool on) {
    // A dying object can still be switched off, but not on.
    if (activeSelf_ == on || (on && dying_)) return;
    activeSelf_ = on;
    // A root counts as having an active parent, so its own switch alone decides.
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::refreshActive(bool parentActive) {
    const bool now = activeSelf_ && parentActive;
    // Descendants depend on this object only through this flag, so if it stays the same the whole
    // subtree can be skipped.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Snapshot: hooks may add components or children.
    const std::vector<Component*> comps = components_;
    for (Component* c : comps) {
        // A hook that ran earlier in this loop may have removed this component.
        if (c->removed_) continue;
        if (now)
            engine_->activateComponent(c);
        else
            engine_->deactivateComponent(c);
    }
    const std::vector<SceneObject*> kids = children_;
    // A child that a hook moved elsewhere was already refreshed by setParent. The member is passed
    // rather than the local value, because a hook may have switched this object again.
    for (SceneObject* ch : kids)
        if (ch->parent_ == this) ch->refreshActive(activeInHierarchy_);
}

Component* SceneObject::attach(std::unique_ptr<Component> component) {
    // From here the object owns the component through a raw pointer, and the destructor deletes
    // it.
    Component* c = component.release();
    c->object_ = this;
    components_.push_back(c);
    if (c->wantsTriggerStay_) {
        ++stayListeners_;
        ++detail::stayListenerChanges;
    }
    // Called last, so the engine finds the component already linked to its object, listed and
    // counted.
    engine_->attached(c);
    return c;
}

// --- Placement

void SceneObject::watchPlacement(bool on) {
    if (on)
        ++placementWatchers_;
    else if (placementWatchers_ > 0)
        --placementWatchers_;
}

void SceneObject::queuePlacementChange() {
    // The flag keeps an object that moves several times from entering the list more than once.
    if (placementWatchers_ == 0 || placementQueued_) return;
    placementQueued_ = true;
    engine_->placementChanges_.push_back(this);
}

void SceneObject::markPlacementDirty() {
    worldDirty_ = true;
    ++placementVersion_;
    queuePlacementChange();
    // The walk does not stop at children that are already dirty: their versions must still rise,
    // and a watched one may need queueing.
    for (SceneObject* ch : children_)
        ch->markPlacementDirty();
}

void SceneObject::setLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    markPlacementDirty();
}
void SceneObject::setLocalRotation(const glm::quat& q) {
    // Normalized on every write, so rotations built up from repeated products do not drift away
    // from unit length.
    localRotation_ = glm::normalize(q);
    markPlacementDirty();
}
void SceneObject::setLocalScale(const glm::vec3& s) {
    localScale_ = s;
    markPlacementDirty();
}
glm::vec3 SceneObject::localEulerAngles() const {
    return eulerFromQuat(localRotation_);
}
void SceneObject::setLocalEulerAngles(const glm::vec3& degrees) {
    setLocalRotation(quatFromEuler(degrees));
}

const glm::mat4& SceneObject::localToWorld() const {
    if (worldDirty_) {
        // Applied right to left: scale, rotate, then move. With scale 2, no rotation and position
        // (5, 0, 0), the local point (1, 0, 0) lands at (7, 0, 0) in the parent's space.
        glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1), localScale_);
        // The recursion also refreshes every dirty ancestor on the way up, so siblings asked later
        // reuse the parent's matrix.
        world_ = parent_ ? parent_->localToWorld() * local : local;
        worldDirty_ = false;
    }
    return world_;
}
glm::mat4 SceneObject::worldToLocal() const {
    return glm::inverse(localToWorld());
}

glm::vec3 SceneObject::position() const {
    return glm::vec3(localToWorld()[3]);
}
void SceneObject::setPosition(const glm::vec3& p) {
    // The parent's inverse matrix takes the world point into the space that local positions are
    // measured in.
    setLocalPosition(parent_ ? glm::vec3(parent_->worldToLocal() * glm::vec4(p, 1)) : p);
}
glm::quat SceneObject::rotation() const {
    // Built from the quaternions, not from the matrix, so scale never distorts it.
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}
void SceneObject::setRotation(const glm::quat& q) {
    // World rotation is parent times local, so local is the parent's inverse times world. Under a
    // parent yawed 90 degrees, a world yaw of 120 is stored as 30.
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}
void SceneObject::setPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    setPosition(p);
    setRotation(q);
}
glm::vec3 SceneObject::eulerAngles() const {
    return eulerFromQuat(rotation());
}
void SceneObject::setEulerAngles(const glm::vec3& degrees) {
    setRotation(quatFromEuler(degrees));
}
glm::vec3 SceneObject::lossyScale() const {
    // A plain product per axis that ignores rotations, so it is only approximate when a rotated
    // child sits under an unevenly scaled parent.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 SceneObject::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 SceneObject::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 SceneObject::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}
glm::vec3 SceneObject::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1));
}
glm::vec3 SceneObject::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1));
}
glm::vec3 SceneObject::transformDirection(const glm::vec3& local) const {
    // Rotation only: the length is kept, and neither position nor scale takes part.
    return rotation() * local;
}

void SceneObject::lookAt(const glm::vec3& target, const glm::vec3& up) {
    const glm::vec3 dir = target - position();
    // A target at the object's own position gives no direction, and normalizing it would divide by
    // almost zero; the rotation stays as it was.
    if (glm::length(dir) < 1e-6f) return;
    // quatLookAtLH points +Z at the direction, matching our forward axis.
    setRotation(glm::quatLookAtLH(glm::normalize(dir), up));
}

// --- Hierarchy

void SceneObject::setParent(SceneObject* parent, bool keepWorld) {
    // Refusing a descendant as parent keeps the tree free of cycles; path(), root() and the dirty
    // walk would never end in one.
    if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(this))) return;
    if (dying_ || (parent && parent->dying_)) {
        const bool leaving = dying_;
        engine_->log().warning("cannot move '" + path() + "' " +
                               (leaving ? std::string("out of a tree that is being destroyed")
                                        : "into '" + parent->path() + "', which is being destroyed") +
                               ": onDestroy may not change a dying tree; " +
                               (leaving
                                    ? "move it out before destroying the tree (in the call that asks for the "
                                      "destruction), or let it go with the tree"
                                    : "give it another parent, or destroy it too"));
        return;
    }
    // Read while the old parent is still linked, because all three are computed through it.
    const glm::vec3 wp = position();
    const glm::quat wr = rotation();
    const glm::vec3 ws = lossyScale();
    engine_->unlinkFromParent(this);
    parent_ = parent;
    if (parent)
        parent->children_.push_back(this);
    else
        engine_->roots_.push_back(this);
    if (keepWorld) {
        localPosition_ = parent ? glm::vec3(parent->worldToLocal() * glm::vec4(wp, 1)) : wp;
        localRotation_ = parent ? glm::normalize(glm::inverse(parent->rotation()) * wr) : wr;
        // World scale 6 under a parent of scale 2 gives local 3. On an axis where the parent's
        // scale is 0 there is nothing to divide by, so the world value is stored as it is.
        const glm::vec3 ps = parent ? parent->lossyScale() : glm::vec3(1);
        localScale_ = glm::vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                                ps.z != 0 ? ws.z / ps.z : ws.z);
    }
    markPlacementDirty();
    // Runs last because it may call hooks, which should see the new parent and placement already
    // in place.
    refreshActive(parent ? parent->activeInHierarchy_ : true);
}

SceneObject* SceneObject::findChild(std::string_view path) const {
    const SceneObject* at = this;
    // Takes one name per turn: "Arm/Hand" finds Arm, then looks for Hand among its children. An
    // empty path returns this object, and a missing name ends the loop with null. Among children
    // of the same name the first one not due for removal is taken, without going back to try the
    // others.
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (SceneObject* ch : at->children_)
            if (ch->name_ == part && !ch->destroyPending()) {
                next = ch;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at);
}

bool SceneObject::isDescendantOf(const SceneObject* ancestor) const {
    // Starts at the parent, so an object is not its own descendant.
    for (const SceneObject* o = parent_; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

SceneObject* SceneObject::root() {
    SceneObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o;
}

int SceneObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : engine_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    // -1 means the list does not hold this object.
    return it == list.end() ? -1 : int(it - list.begin());
}

} // namespace lv
