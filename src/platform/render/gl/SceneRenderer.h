#pragma once
// Draws a DrawList: the shadow map, opaque meshes (one instanced call per mesh part), then the
// see-through meshes, sprites and particles back to front without writing depth.
#include <epoxy/gl.h>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/gl/BlurShareInAlpha.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/MeshLibrary.h"
#include "platform/render/gl/RenderStats.h"
#include "platform/render/gl/ShadowMap.h"
#include "platform/render/gl/StreamBuffer.h"
#include "platform/render/gl/TextureLibrary.h"

namespace lv {

class SceneRenderer {
public:
    SceneRenderer(MeshLibrary& meshes, TextureLibrary& textures, int shadowMapSize);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws into `target` (0: the window) of that size; leaves it bound. With `share`, the
    // picture's alpha holds each pixel's blur share instead: the sky's and the opaque meshes', which
    // what is drawn through them leaves alone.
    void draw(const DrawList& list, GLuint target, glm::ivec2 size, RenderStats& stats,
              const BlurShareInAlpha* share = nullptr);

private:
    void fillInstances(const DrawList& list);
    void drawShadows(const DrawList& list, RenderStats& stats);
    void setWorldUniforms(GlProgram& p, const DrawList& list);
    void setMeshUniforms(GlProgram& p, const DrawList& list);
    void drawOpaque(const DrawList& list, RenderStats& stats, const BlurShareInAlpha* share);
    void drawTransparent(const DrawList& list, RenderStats& stats);
    void drawQuads(size_t first, size_t count, RenderStats& stats);

    MeshLibrary& meshes_;
    TextureLibrary& textures_;
    ShadowMap shadowMap_;
    GlProgram meshProgram_, meshBlurShareProgram_, shadowProgram_, quadProgram_;
    bool meshUniformsSet_ = false; // meshProgram_'s, this frame
    StreamBuffer instances_, quads_;
    GLuint quadCorners_ = 0, quadVao_ = 0;

    // Where each batch's records sit in the instance buffer this frame (in records).
    struct Offsets {
        size_t opaque = 0, casters = 0;
    };
    std::vector<Offsets> offsets_;
    size_t transparentOffset_ = 0;
    std::vector<MeshInstance> upload_;
};

} // namespace lv
