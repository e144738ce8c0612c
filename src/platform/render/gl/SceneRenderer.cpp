#include "platform/render/gl/SceneRenderer.h"

#include <cstddef>

#include "platform/render/gl/GlShaderSources.h"

namespace lv {

namespace {
// Unit 0 holds the quads' picture, so the shadow map can stay bound beside it.
constexpr int kShadowUnit = 1;

} // namespace

SceneRenderer::SceneRenderer(MeshLibrary& meshes, TextureLibrary& textures, int shadowMapSize)
    : meshes_(meshes), textures_(textures), shadowMap_(shadowMapSize),
      meshProgram_("mesh", shaders::meshVertex, shaders::meshFragment),
      meshBlurShareProgram_("mesh with blur share", shaders::meshVertex, shaders::meshBlurShareFragment),
      shadowProgram_("shadow", shaders::shadowVertex, shaders::shadowFragment),
      quadProgram_("quad", shaders::quadVertex, shaders::quadFragment) {
    glGenBuffers(1, &quadCorners_);
    glGenVertexArrays(1, &quadVao_);
    glBindVertexArray(quadVao_);
    const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glBindBuffer(GL_ARRAY_BUFFER, quadCorners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    for (GLuint a = 1; a <= 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
}

SceneRenderer::~SceneRenderer() {
    glDeleteVertexArrays(1, &quadVao_);
    glDeleteBuffers(1, &quadCorners_);
}

// Each batch puts its opaque instances before its casters, and transparent meshes follow all
// batches. With 3 opaque and 1 caster, then 2 and 2, the offsets are 0 and 3, then 4 and 6, and
// transparentOffset_ is 8. They count records, so the draws multiply by the record size.
void SceneRenderer::fillInstances(const DrawList& list) {
    upload_.clear();
    offsets_.resize(list.batches().size());
    for (size_t i = 0; i < list.batches().size(); ++i) {
        const MeshBatch& b = list.batches()[i];
        offsets_[i].opaque = upload_.size();
        upload_.insert(upload_.end(), b.opaque.begin(), b.opaque.end());
        offsets_[i].casters = upload_.size();
        upload_.insert(upload_.end(), b.casters.begin(), b.casters.end());
    }
    transparentOffset_ = upload_.size();
    for (const TransparentItem& t : list.transparent())
        if (t.kind == TransparentItem::Kind::Mesh) upload_.push_back(t.instance);
    instances_.fill(upload_.data(), upload_.size() * sizeof(MeshInstance));
    quads_.fill(list.quads().data(), list.quads().size() * sizeof(Quad));
}

void SceneRenderer::draw(const DrawList& list, GLuint target, glm::ivec2 size, RenderStats& stats,
                         const BlurShareInAlpha* share) {
    fillInstances(list);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW); // our winding rule seen through a left-handed camera (MeshData.h)
    glDisable(GL_BLEND);

    if (list.environment().shadows) drawShadows(list, stats);

    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, size.x, size.y);
    const glm::vec4 clear = list.clearColour();
    glClearColor(clear.r, clear.g, clear.b, share ? share->clearAlpha() : 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    meshUniformsSet_ = false;
    // The window has an alpha channel that a desktop may show: unless the opaque meshes keep the
    // blur share there, alpha stays as cleared, opaque, whatever a model's colours say.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, share ? GL_TRUE : GL_FALSE);
    drawOpaque(list, stats, share);
    // What is seen through keeps the share of what lies behind it, as the depth it leaves does.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    drawTransparent(list, stats);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void SceneRenderer::drawShadows(const DrawList& list, RenderStats& stats) {
    const Environment& env = list.environment();
    shadowMap_.aim(env.lightDirection, list.cameraPosition(), list.cameraForward(), env.shadowDistance);
    shadowMap_.begin();
    // Back faces only: closed shapes shadow from their far side, which keeps acne off lit
    // surfaces, and flat floors (one-sided planes) cost nothing here although they fill the map.
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Adds 1.5 times the polygon's depth slope plus 2 of the smallest depth steps, pushing the
    // stored faces away from the light.
    glPolygonOffset(1.5f, 2.0f);
    shadowProgram_.use();
    shadowProgram_.set("uLightViewProjection", shadowMap_.viewProjection());
    for (size_t i = 0; i < list.batches().size(); ++i) {
        const MeshBatch& b = list.batches()[i];
        if (b.casters.empty()) continue;
        for (const auto& part : meshes_.parts(b.key))
            part->draw(instances_.id(), offsets_[i].casters * sizeof(MeshInstance), b.casters.size(), stats);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
}

void SceneRenderer::setWorldUniforms(GlProgram& p, const DrawList& list) {
    const Environment& env = list.environment();
    p.set("uViewProjection", list.viewProjection());
    p.set("uCameraPosition", list.cameraPosition());
    // Fog that is off is passed as mode -1, in place of a real mode.
    p.set("uFog", glm::vec4(env.fog ? float(env.fogMode) : -1.0f, env.fogStart, env.fogEnd, env.fogDensity));
    p.set("uFogColour", env.fogColour);
}

void SceneRenderer::setMeshUniforms(GlProgram& p, const DrawList& list) {
    const Environment& env = list.environment();
    p.use();
    setWorldUniforms(p, list);
    p.set("uLightDirection", glm::normalize(env.lightDirection));
    p.set("uLightColour", env.lightColour);
    p.set("uAmbient", env.ambient);
    p.set("uShadows", env.shadows ? 1 : 0);
    p.set("uShadowTexel", shadowMap_.texel());
    p.set("uLightViewProjection", shadowMap_.viewProjection());
    p.set("uShadowMap", kShadowUnit);
}

void SceneRenderer::drawOpaque(const DrawList& list, RenderStats& stats, const BlurShareInAlpha* share) {
    GlProgram& program = share ? meshBlurShareProgram_ : meshProgram_;
    setMeshUniforms(program, list);
    meshUniformsSet_ = !share;
    if (share) {
        program.set("uLens", share->lens);
        program.set("uSharpBand", share->sharpBand);
    }
    shadowMap_.bindTexture(kShadowUnit);
    for (size_t i = 0; i < list.batches().size(); ++i) {
        const MeshBatch& b = list.batches()[i];
        if (b.opaque.empty()) continue;
        for (const auto& part : meshes_.parts(b.key)) {
            program.set("uPartColour", part->colour());
            part->draw(instances_.id(), offsets_[i].opaque * sizeof(MeshInstance), b.opaque.size(), stats);
        }
    }
}

void SceneRenderer::drawTransparent(const DrawList& list, RenderStats& stats) {
    if (list.transparent().empty()) return;
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    size_t meshRecord = transparentOffset_;
    const GlProgram* current = nullptr;
    const auto& items = list.transparent();
    for (size_t i = 0; i < items.size(); ++i) {
        const TransparentItem& t = items[i];
        if (t.kind == TransparentItem::Kind::Mesh) {
            if (current != &meshProgram_) {
                // Its uniforms are still set when the opaque pass used it.
                if (meshUniformsSet_)
                    meshProgram_.use();
                else
                    setMeshUniforms(meshProgram_, list);
                meshUniformsSet_ = true;
                current = &meshProgram_;
            }
            for (const auto& part : meshes_.parts(t.key)) {
                meshProgram_.set("uPartColour", part->colour());
                part->draw(instances_.id(), meshRecord * sizeof(MeshInstance), 1, stats);
            }
            ++meshRecord;
            continue;
        }
        if (current != &quadProgram_) {
            quadProgram_.use();
            setWorldUniforms(quadProgram_, list);
            quadProgram_.set("uTexture", 0);
            current = &quadProgram_;
        }
        // Neighbours in depth order with the same picture draw together.
        size_t count = t.count;
        while (i + 1 < items.size() && items[i + 1].kind == TransparentItem::Kind::Quads &&
               items[i + 1].picture == t.picture && items[i + 1].particles == t.particles &&
               items[i + 1].first == t.first + count)
            count += items[++i].count;
        const GlTexture* texture = textures_.find(t.picture);
        (texture ? *texture : t.particles ? textures_.softDot() : textures_.white()).bind(0);
        drawQuads(t.first, count, stats);
    }
}

void SceneRenderer::drawQuads(size_t first, size_t count, RenderStats& stats) {
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quads_.id());
    // The instanced call starts at instance 0, so the run's start goes into the attribute pointers
    // instead, which is why they are set again for each run.
    const size_t base = first * sizeof(Quad);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Quad), (void*)(base + offsetof(Quad, centre)));
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, sizeof(Quad), (void*)(base + offsetof(Quad, halfRight)));
    glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, sizeof(Quad), (void*)(base + offsetof(Quad, halfUp)));
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, sizeof(Quad), (void*)(base + offsetof(Quad, colour)));
    // Quads show from both sides; culling goes back on afterwards for meshes that may follow.
    glDisable(GL_CULL_FACE);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, GLsizei(count));
    glEnable(GL_CULL_FACE);
    stats.count(2, count);
}

} // namespace lv
