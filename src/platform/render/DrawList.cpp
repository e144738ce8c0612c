/*
 * Turns the active scene into one frame's draw data. build() clears the last frame, takes the
 * current camera, then walks the active objects once and sorts what it finds into opaque batches,
 * a transparent list and shadow casters. Casters wait in casters_ until the walk ends, because the
 * shadow box needs the light and the shadow distance, which may sit on an object visited late.
 * Sprites and particles share the quads_ array, and their transparent items point into it by first
 * index and count.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/DepthOfField.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ShadowBox.h"
#include "platform/render/SpriteRenderer.h"

namespace lv {

namespace {

// Half the diagonal of each built-in shape at scale 1: a sphere around the object that holds it.
float shapeRadius(PrimitiveShape shape) {
    // Inexact values are rounded up so that the sphere never cuts a corner: the box's sqrt(3) / 2
    // = 0.8660 becomes 0.867.
    switch (shape) {
    case PrimitiveShape::Box:
        return 0.867f;
    case PrimitiveShape::Sphere:
        return 0.5f;
    case PrimitiveShape::Capsule:
        return 1.0f;
    case PrimitiveShape::Cylinder:
        return 1.119f;
    case PrimitiveShape::Plane:
        return 7.072f;
    case PrimitiveShape::Quad:
        return 0.708f;
    }
    return 1;
}

// The axis that stretches most, mirrored or not, so a sphere scaled by it still covers the shape:
// (1, -3, 2) gives 3.
float largest(const glm::vec3& v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

} // namespace

void DrawList::clear() {
    camera_ = nullptr;
    // Batches are emptied but stay in the list with their keys, so the next frame finds them
    // again; a batch may therefore hold no instances.
    for (MeshBatch& b : batches_) {
        b.opaque.clear();
        b.casters.clear();
    }
    transparent_.clear();
    quads_.clear();
    environment_ = Environment{};
    dof_ = DepthOfFieldView{};
    objects_ = 0;
    culled_ = 0;
    culledCasters_ = 0;
    casters_.clear();
}

// Adding a key can move the whole vector, so a returned reference holds only until the next call.
// Whatever must last longer keeps the index instead.
MeshBatch& DrawList::batchFor(const MeshKey& key) {
    for (MeshBatch& b : batches_)
        if (b.key == key) return b;
    batches_.push_back({key, {}, {}});
    return batches_.back();
}

void DrawList::keepCastersInShadowBox() {
    const Environment& env = environment_;
    const bool boxed = env.shadows;
    const ShadowBox box =
        boxed ? ShadowBox::around(env.lightDirection, cameraPosition_, cameraForward_, env.shadowDistance)
              : ShadowBox{};
    // Without shadows there is no box to test against, and every caster goes to its batch.
    for (const PendingCaster& c : casters_) {
        if (boxed && !box.reaches(c.centre, c.radius)) {
            ++culledCasters_;
            continue;
        }
        batches_[c.batch].casters.push_back(c.instance);
    }
    // Nothing left to shade the view: the lit pass need not read the map either.
    if (boxed && culledCasters_ == casters_.size()) environment_.shadows = false;
}

bool DrawList::build(Engine& engine, glm::vec2 screenSize) {
    clear();
    Camera* camera = Camera::current(engine);
    // clear() has already run, so without a camera the lists are empty, though the matrices keep
    // their earlier values.
    if (!camera) return false;
    camera_ = camera;
    const SceneObject& eye = camera->object();
    clearColour_ = camera->clearColour;
    view_ = camera->viewMatrix();
    projection_ = camera->projectionMatrix(screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f);
    viewProjection_ = projection_ * view_;
    cameraPosition_ = eye.position();
    cameraForward_ = eye.forward();
    cameraRight_ = eye.right();
    cameraUp_ = eye.up();
    near_ = camera->nearClip;
    far_ = camera->farClip;
    // The frustum's planes from the combined matrix (each row sum faces inwards).
    const glm::mat4 m = glm::transpose(viewProjection_);
    // After the transpose m[i] is row i. A point is inside the left edge when -w <= x, that is
    // when (row 3 + row 0) dotted with it is not negative; the other five follow the same way.
    frustum_[0] = m[3] + m[0];
    frustum_[1] = m[3] - m[0];
    frustum_[2] = m[3] + m[1];
    frustum_[3] = m[3] - m[1];
    frustum_[4] = m[3] + m[2];
    frustum_[5] = m[3] - m[2];
    // With unit normals a plane yields a distance in world units, which the culling below compares
    // with a radius.
    for (glm::vec4& p : frustum_)
        p /= glm::length(glm::vec3(p));
    // projection_[1][1] is 1 / tan(half the field of view): at 90 degrees and 720 lines this gives
    // 360 pixels.
    pixelsPerUnitAtOneMetre_ = projection_[1][1] * screenSize.y * 0.5f;
    if (auto* dof = eye.getComponent<DepthOfField>(); dof && dof->enabled())
        dof_ = {true, dof->focusDistance, dof->aperture, dof->strength};

    const DirectionalLight* light = nullptr;
    const RenderSettings* settings = nullptr;
    bool anyCaster = false;
    auto depthOf = [&](const glm::vec3& p) { return glm::dot(p - cameraPosition_, cameraForward_); };

    engine.forEachActive([&](SceneObject& o) {
        ++objects_;
        for (Component* c : o.components()) {
            if (!c->enabled()) continue;
            if (auto* m = dynamic_cast<MeshRenderer*>(c)) {
                MeshKey key{m->shape, m->model.name, MeshDetail::Full};
                MeshInstance inst{o.localToWorld(), m->baseColour,
                                  glm::vec4(glm::vec3(m->emissiveColour), m->receiveShadow ? 1.0f : 0.0f)};
                // A sphere around the mesh; a model whose bounds are not known has none.
                const MeshBounds* bounds = nullptr;
                // A model without known bounds keeps bounds null and is never culled.
                if (!key.model.empty() && modelBounds) bounds = modelBounds(key.model);
                const bool bounded = key.model.empty() || bounds;
                glm::vec3 centre = o.position();
                float radius = 0;
                if (key.model.empty()) {
                    radius = shapeRadius(m->shape) * largest(o.lossyScale());
                } else if (bounds) {
                    // A model's middle may lie away from its object's origin, so it goes through
                    // the full matrix.
                    centre = glm::vec3(inst.model * glm::vec4(bounds->centre(), 1));
                    radius = glm::length(bounds->size()) * 0.5f * largest(o.lossyScale());
                }
                // Casters are noted before the frustum test, since a mesh out of view can still
                // throw its shadow into it.
                if (m->castShadow) {
                    MeshKey casterKey = key;
                    // Built-in shapes cast in low detail at any distance, so a caster may land in
                    // a different batch from the mesh that is drawn.
                    if (key.model.empty()) casterKey.detail = MeshDetail::Low;
                    const size_t batch = size_t(&batchFor(casterKey) - batches_.data());
                    // An unknown model's sphere is endless: it always casts.
                    casters_.push_back({batch, inst, centre, bounded ? radius : INFINITY});
                    anyCaster = true;
                }
                if (bounded) {
                    // A mesh goes only when its whole sphere is behind one plane: with radius 2, a
                    // centre at -1.5 stays and one at -2 is culled.
                    bool visible = true;
                    for (const glm::vec4& p : frustum_)
                        visible = visible && glm::dot(glm::vec3(p), centre) + p.w > -radius;
                    if (!visible) {
                        ++culled_;
                        continue;
                    }
                }
                if (key.model.empty()) {
                    // The centre of a large mesh can be behind the eye while its sphere is in
                    // view, so the distance is held at near_ or more. The next line compares the
                    // sphere's width in pixels: radius 0.5 at 10 metres with 360 pixels per unit
                    // gives 36.
                    const float distance = std::max(depthOf(centre), near_);
                    if (2 * radius / distance * pixelsPerUnitAtOneMetre_ < lowDetailBelow)
                        key.detail = MeshDetail::Low;
                }
                // Looked up before the key is moved into a transparent item, which would leave its
                // model name unspecified.
                MeshBatch& batch = batchFor(key);
                if (m->transparent()) {
                    TransparentItem item;
                    item.kind = TransparentItem::Kind::Mesh;
                    item.depth = depthOf(o.position());
                    item.key = std::move(key);
                    item.instance = inst;
                    transparent_.push_back(std::move(item));
                } else {
                    batch.opaque.push_back(inst);
                }
            } else if (auto* s = dynamic_cast<SpriteRenderer*>(c)) {
                const glm::vec3 scale = o.lossyScale();
                const glm::vec2 half = s->size * glm::vec2(scale) * 0.5f;
                Quad q;
                q.centre = o.position();
                // Half extents are baked into the axes, so a corner is the centre plus or minus
                // both: size 2 at scale 3 reaches 3 each way.
                q.halfRight = (s->faceCamera ? cameraRight_ : o.right()) * half.x;
                q.halfUp = (s->faceCamera ? cameraUp_ : o.up()) * half.y;
                q.colour = s->colour;
                TransparentItem item;
                item.kind = TransparentItem::Kind::Quads;
                item.depth = depthOf(q.centre);
                item.picture = s->picture.name;
                item.first = quads_.size();
                item.count = 1;
                quads_.push_back(q);
                transparent_.push_back(std::move(item));
            } else if (auto* p = dynamic_cast<ParticleEffect*>(c)) {
                // An empty effect would divide by zero when its mean position is taken below.
                if (p->particleCount() == 0) continue;
                TransparentItem item;
                item.kind = TransparentItem::Kind::Quads;
                item.picture = p->picture.name;
                item.particles = true;
                item.first = quads_.size();
                glm::vec3 centre(0);
                for (const Particle& particle : p->particles()) {
                    const float half = p->sizeOf(particle) * 0.5f;
                    quads_.push_back(
                        {particle.position, cameraRight_ * half, cameraUp_ * half, p->colourOf(particle)});
                    centre += particle.position;
                }
                item.count = quads_.size() - item.first;
                // The whole effect sorts as one item at the mean depth of its particles, which
                // keep their own order inside it.
                item.depth = depthOf(centre / float(item.count));
                transparent_.push_back(std::move(item));
            } else if (auto* l = dynamic_cast<DirectionalLight*>(c)) {
                if (!light) light = l;
            } else if (auto* r = dynamic_cast<RenderSettings*>(c)) {
                if (!settings) settings = r;
            }
        }
        return true;
    });

    // Far first; the stable sort keeps scene order among equal depths so frames do not flicker.
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const TransparentItem& a, const TransparentItem& b) { return a.depth > b.depth; });

    Environment& env = environment_;
    if (light) {
        env.lightDirection = light->object().forward();
        env.lightColour = glm::vec3(light->colour) * light->intensity;
        env.ambient = glm::vec3(light->ambientColour) * light->ambientIntensity;
    }
    // Applied after the light, so that overrideAmbient replaces the light's ambient.
    if (settings) {
        if (settings->overrideAmbient)
            env.ambient = glm::vec3(settings->ambientColour) * settings->ambientIntensity;
        env.fog = settings->fog;
        env.fogMode = int(settings->fogMode);
        env.fogColour = glm::vec3(settings->fogColour);
        env.fogStart = settings->fogStart;
        env.fogEnd = settings->fogEnd;
        env.fogDensity = settings->fogDensity;
        env.shadowDistance = settings->shadowDistance;
    }
    // Set before keepCastersInShadowBox, which reads it and may switch it off again.
    env.shadows = light && anyCaster && env.shadowDistance > 0;
    keepCastersInShadowBox();
    return true;
}

} // namespace lv
