#pragma once
// Draws the running UI over the scene in draw order (platform/ui/UiDrawOrder.h): images (a
// picture, nine-sliced when it has a border, or a plain colour) tinted by their button's state,
// text labels as the UI laid them out, sliders (track, fill, handle) and virtual joysticks (base
// ring and knob), which have no picture of their own.
#include <memory>

#include "platform/render/gl/GlTexture.h"
#include "platform/render/gl/ScreenBatch.h"
#include "platform/render/gl/TextTextureCache.h"
#include "platform/render/gl/TextureLibrary.h"

namespace lv {

class Engine;
class SceneObject;

class UiRenderer {
public:
    // text may be null (no font): labels are then left out.
    UiRenderer(TextureLibrary& pictures, TextTextureCache* text);

    void draw(const Engine& engine, ScreenBatch& batch);

private:
    void drawObject(const SceneObject& object, ScreenBatch& batch);

    TextureLibrary& pictures_;
    TextTextureCache* text_;
    std::unique_ptr<GlTexture> ring_, disc_, bar_;
};

} // namespace lv
