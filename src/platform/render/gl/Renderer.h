#pragma once
// The game on a screen: draws the engine's current frame with OpenGL 3.3 from the current camera
// (Camera::current), then the UI, then the debug overlays. Needs a current GL context (the window
// makes one; tests use a hidden window). Nothing here calls game code.
//
// Per frame: draw(engine, drawableSize). Toggles: showPhysicsLines (the window binds F3 and feeds
// setDebugLines), showFrameStats (F2).
#include <epoxy/gl.h>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "platform/physics/DebugLine.h"
#include "platform/render/DrawList.h"
#include "platform/render/Image.h"
#include "platform/render/gl/AssetLocator.h"
#include "platform/render/gl/RenderStats.h"

namespace lv {

class DepthOfFieldPass;
class Engine;
class LineRenderer;
class MeshLibrary;
class RenderTarget;
class SceneRenderer;
class ScreenBatch;
class TextTextureCache;
class TextMeasurer;
class TextureLibrary;
class TtfFonts;
class UiRenderer;

struct RendererSettings {
    AssetLocator assets;
    int shadowMapSize = 2048;
};

class Renderer {
public:
    // Throws if a shader does not build; a missing font is reported and leaves text out.
    explicit Renderer(RendererSettings settings);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws into `target` (0: the window's framebuffer) of that size in pixels.
    void draw(Engine& engine, glm::ivec2 size, GLuint target = 0);
    // Before the first frame: the passes a software GL would otherwise set up in the middle of one.
    void warmUp(glm::ivec2 size, GLuint target = 0);
    // For a scene that is built but not yet shown (the frame it became active in, or before the
    // first frame): loads every picture, model and line of text it would draw as it stands and
    // draws that frame once into a single pixel of `target`, so the software GL builds its shader
    // variants then. The next draw() shows the whole scene without stopping to do either.
    void prepare(Engine& engine, glm::ivec2 size, GLuint target = 0);
    // Draws into an offscreen framebuffer of that size and reads it back (top row first).
    Image capture(Engine& engine, glm::ivec2 size);

    // The real font's measurer for the UI service (null when no font was found).
    std::shared_ptr<const TextMeasurer> textMeasurer() const { return measurer_; }

    bool showPhysicsLines = false;
    bool showFrameStats = false;
    void setDebugLines(std::vector<DebugLine> lines) { debugLines_ = std::move(lines); }
    // The real time between frames as the window measured it, for the frame-time overlay.
    void noteFrameTime(double seconds) { frameSeconds_ = seconds; }

    const RenderStats& stats() const { return stats_; }
    const DrawList& drawList() const { return list_; }

private:
    void drawOverlay(glm::ivec2 size);
    int assetsMade() const;

    AssetLocator assets_;
    std::unique_ptr<TextureLibrary> textures_;
    std::unique_ptr<MeshLibrary> meshes_;
    std::shared_ptr<const TtfFonts> fonts_;
    std::shared_ptr<const TextMeasurer> measurer_;
    std::unique_ptr<TextTextureCache> text_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<DepthOfFieldPass> depthOfField_;
    std::unique_ptr<RenderTarget> captureTarget_;
    std::unique_ptr<ScreenBatch> screen_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<LineRenderer> lines_;
    DrawList list_;
    RenderStats stats_;
    std::vector<DebugLine> debugLines_;
    double frameSeconds_ = 0;
    double smoothedFrameSeconds_ = 0;
    double lastFrameMilliseconds_ = 0;
    bool depthOfFieldReported_ = false;
};

} // namespace lv
