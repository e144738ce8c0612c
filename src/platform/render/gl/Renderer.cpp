#include "platform/render/gl/Renderer.h"

#include <chrono>
#include <cstdio>
#include <glm/common.hpp>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/render/gl/DepthOfFieldPass.h"
#include "platform/render/gl/LineRenderer.h"
#include "platform/render/gl/MeshLibrary.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/render/gl/SceneRenderer.h"
#include "platform/render/gl/ScreenBatch.h"
#include "platform/render/gl/TextTextureCache.h"
#include "platform/render/gl/TextureLibrary.h"
#include "platform/render/gl/TtfFonts.h"
#include "platform/render/gl/TtfTextMeasurer.h"
#include "platform/render/gl/UiRenderer.h"

namespace lv {

namespace {
using Clock = std::chrono::steady_clock;
double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}
} // namespace

Renderer::Renderer(RendererSettings settings) : assets_(std::move(settings.assets)) {
    textures_ = std::make_unique<TextureLibrary>(assets_);
    meshes_ = std::make_unique<MeshLibrary>(assets_);
    // Holds a plain pointer to the mesh library; list_ is declared after meshes_ and so is
    // destroyed first.
    list_.modelBounds = [meshes = meshes_.get()](const std::string& model) {
        return meshes->modelBounds(model);
    };
    // When no font opens, text_ stays null: the UI renderer is handed that null, and the overlay
    // and endFrame() are skipped.
    try {
        fonts_ = TtfFonts::openDefault();
        measurer_ = std::make_shared<TtfTextMeasurer>(fonts_);
        text_ = std::make_unique<TextTextureCache>(fonts_);
    } catch (const std::exception& e) {
        assets_.problem(std::string("text will not be drawn: ") + e.what());
    }
    scene_ = std::make_unique<SceneRenderer>(*meshes_, *textures_, settings.shadowMapSize);
    depthOfField_ = std::make_unique<DepthOfFieldPass>();
    captureTarget_ = std::make_unique<RenderTarget>();
    screen_ = std::make_unique<ScreenBatch>();
    ui_ = std::make_unique<UiRenderer>(*textures_, text_.get());
    lines_ = std::make_unique<LineRenderer>();
}

Renderer::~Renderer() = default;

void Renderer::draw(Engine& engine, glm::ivec2 size, GLuint target) {
    const Clock::time_point start = Clock::now();
    lastFrameMilliseconds_ = stats_.frameMilliseconds; // this frame's is known only at its end
    stats_ = RenderStats{};
    const int madeBefore = assetsMade();
    size = glm::max(size, glm::ivec2(1));
    const bool hasCamera = list_.build(engine, glm::vec2(size));
    // The UI is gathered before any drawing: a software renderer draws the scene on its own threads
    // while this one works, until a pass has to wait for the picture (depth of field does).
    ui_->draw(engine, *screen_);
    stats_.cpuMilliseconds = millisecondsSince(start);

    if (!hasCamera) {
        // Nothing to look through: a black screen, with the UI still on it.
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glViewport(0, 0, size.x, size.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        const GLuint sceneTarget =
            list_.depthOfField().enabled ? depthOfField_->sceneTarget(target, size, list_) : target;
        if (!depthOfField_->failure().empty() && !depthOfFieldReported_) {
            assets_.problem(depthOfField_->failure());
            depthOfFieldReported_ = true;
        }
        scene_->draw(list_, sceneTarget, size, stats_, depthOfField_->sceneShare());
        depthOfField_->draw(target, stats_);
    }
    glViewport(0, 0, size.x, size.y);
    if (hasCamera && showPhysicsLines) lines_->draw(debugLines_, list_.viewProjection(), stats_);

    screen_->flush(size, stats_);
    if (showFrameStats) drawOverlay(size);
    if (text_) text_->endFrame();
    stats_.uploads = assetsMade() - madeBefore;
    stats_.frameMilliseconds = millisecondsSince(start);
}

void Renderer::warmUp(glm::ivec2 size, GLuint target) {
    depthOfField_->warmUp(target, glm::max(size, glm::ivec2(1)));
}

void Renderer::prepare(Engine& engine, glm::ivec2 size, GLuint target) {
    // Every pass clears and draws through the scissor, so each costs a pixel's work while the GL
    // still validates the same state, programs and textures as the frame that follows. The
    // pixel is drawn over before anything is shown.
    const RenderStats shown = stats_;
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    draw(engine, size, target);
    glDisable(GL_SCISSOR_TEST);
    stats_ = shown;
}

Image Renderer::capture(Engine& engine, glm::ivec2 size) {
    // ensure() and draw() both raise each side to at least 1, so target and viewport agree even
    // for an empty size.
    captureTarget_->ensure(size);
    draw(engine, size, captureTarget_->framebuffer());
    return captureTarget_->read();
}

int Renderer::assetsMade() const {
    return textures_->made() + meshes_->made() + (text_ ? text_->made() : 0);
}

void Renderer::drawOverlay(glm::ivec2 size) {
    if (!text_) return;
    // Smoothed, or the numbers flicker too fast to read.
    smoothedFrameSeconds_ =
        smoothedFrameSeconds_ <= 0 ? frameSeconds_ : smoothedFrameSeconds_ * 0.9 + frameSeconds_ * 0.1;
    // The average moves a tenth of the way each frame: 20 ms smoothed and 10 ms new give 19 ms,
    // shown as 53 fps. Zero means no average yet and takes the new value whole.
    char lines[2][128];
    std::snprintf(lines[0], sizeof lines[0], "%.0f fps  %.2f ms",
                  smoothedFrameSeconds_ > 0 ? 1 / smoothedFrameSeconds_ : 0.0, smoothedFrameSeconds_ * 1000);
    // The draw time is the previous frame's, while the counts are this frame's so far, without the
    // overlay.
    std::snprintf(lines[1], sizeof lines[1], "draw %.2f ms  cpu %.2f ms  %d calls  %zu triangles",
                  lastFrameMilliseconds_, stats_.cpuMilliseconds, stats_.drawCalls, stats_.triangles);
    // A fortieth of the height, 27 pixels at 1080, but at least 14.
    const float px = std::max(14.0f, float(size.y) / 40.0f);
    const float lineHeight = fonts_->lineHeight(px);
    const float pad = px * 0.5f;
    float width = 0;
    for (const char* l : lines)
        width = std::max(width, fonts_->width(l, px));
    const glm::vec2 topLeft(pad, float(size.y) - pad);
    RenderStats ignored; // the overlay does not count itself
    screen_->rect(textures_->white(), {topLeft.x - pad * 0.5f, topLeft.y - lineHeight * 2 - pad * 0.5f},
                  {topLeft.x + width + pad * 0.5f, topLeft.y + pad * 0.5f}, {0, 0, 0, 0.6f});
    for (int i = 0; i < 2; ++i)
        if (const GlTexture* t = text_->line(lines[i], px)) {
            // y runs up from the bottom, so the second line starts one line height lower; rounding
            // puts the text's edge on a whole pixel.
            const float top = std::round(topLeft.y - lineHeight * float(i));
            screen_->rect(*t, {topLeft.x, top - float(t->size().y)}, {topLeft.x + float(t->size().x), top},
                          {1, 1, 0.6f, 1});
        }
    screen_->flush(size, ignored);
}

} // namespace lv
