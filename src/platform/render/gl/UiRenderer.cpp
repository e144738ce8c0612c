/*
 * Translates UI components into rectangles for a ScreenBatch; the pixels appear when the batch is
 * flushed. draw walks the objects in drawing order, and drawObject picks a branch by each enabled
 * component's type. Later rectangles cover earlier ones, so the order of calls within a branch
 * matters too. The constructor prepares the ring, disc and bar used for controls without pictures.
 */
#include "platform/render/gl/UiRenderer.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/render/PictureLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiDrawOrder.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/VirtualJoystick.h"

namespace lv {

namespace {

std::unique_ptr<GlTexture> drawn(const nlohmann::json& description) {
    std::string error;
    return std::make_unique<GlTexture>(*drawPictureDescription(description, error));
}

glm::vec2 minOf(const UiRect& r) {
    return {r.x, r.y};
}
glm::vec2 maxOf(const UiRect& r) {
    return {r.right(), r.top()};
}

} // namespace

UiRenderer::UiRenderer(TextureLibrary& pictures, TextTextureCache* text) : pictures_(pictures), text_(text) {
    ring_ = drawn({{"shape", "Ring"}, {"size", {128, 128}}, {"thickness", 8}, {"softness", 1.5}});
    disc_ = drawn({{"shape", "Circle"}, {"size", {128, 128}}, {"softness", 1.5}});
    // The border equals the corner radius, so the round corners lie wholly in the unstretched
    // slices and 32 - 2 * 15 = 2 texels remain to stretch.
    bar_ = drawn({{"shape", "RoundedRectangle"}, {"size", {32, 32}}, {"cornerRadius", 15}, {"border", 15}});
}

void UiRenderer::draw(const Engine& engine, ScreenBatch& batch) {
    for (SceneObject* o : uiDrawOrder(engine))
        drawObject(*o, batch);
}

void UiRenderer::drawObject(const SceneObject& o, ScreenBatch& batch) {
    const Button* button = o.getComponent<Button>();
    // White leaves colours unchanged when there is no enabled button. The tint reaches images
    // only; labels keep their own colour.
    const glm::vec4 tint = button && button->enabled() ? button->tint() : glm::vec4(1);
    for (Component* c : o.components()) {
        if (!c->enabled()) continue;
        if (auto* image = dynamic_cast<UiImage*>(c)) {
            const UiRect r = image->screenRect();
            // find, unlike picture, tells a missing picture from a loaded one, so the missing one
            // becomes a flat coloured rectangle.
            const GlTexture* picture = pictures_.find(image->picture.name);
            const glm::vec4 colour = image->colour * tint;
            if (!picture)
                batch.rect(pictures_.white(), minOf(r), maxOf(r), colour);
            else
                // The border is in reference pixels and scales with the canvas like everything else.
                batch.nineSlice(*picture, minOf(r), maxOf(r), picture->border() * uiPlacement(o).scale,
                                colour);
        } else if (auto* label = dynamic_cast<TextLabel*>(c)) {
            if (!text_) continue;
            const float px = label->pixelSize();
            const float lineHeight = text_->fonts().lineHeight(px);
            // Centres the glyphs in the line: with a line height of 24 and a glyph height of 20,
            // the texture starts 2 pixels below line.top.
            const float inset = (lineHeight - text_->fonts().glyphHeight(px)) * 0.5f;
            for (const TextLine& line : label->lines()) {
                const GlTexture* t = text_->line(line.text, px);
                if (!t) continue;
                // Whole pixels keep the glyphs crisp.
                const glm::vec2 topLeft(std::round(line.x), std::round(line.top - inset));
                // Drawn at the texture's own size, one texel per pixel. y grows upwards, so the
                // height is subtracted from the top.
                batch.rect(*t, {topLeft.x, topLeft.y - float(t->size().y)},
                           {topLeft.x + float(t->size().x), topLeft.y}, label->colour);
            }
        } else if (auto* slider = dynamic_cast<Slider*>(c)) {
            const UiRect r = slider->screenRect();
            const float alpha = slider->interactable ? 1.0f : 0.5f;
            // For a height of 40 the track is 12 thick and the handle 40 across.
            const float trackHalf = r.height * 0.15f;
            const float mid = r.y + r.height * 0.5f;
            const float handleX = r.x + r.width * slider->normalizedValue();
            batch.nineSlice(*bar_, {r.x, mid - trackHalf}, {r.right(), mid + trackHalf}, trackHalf,
                            {1, 1, 1, 0.35f * alpha});
            // The fill lies over the faint full track and ends at the handle's centre. At value 0
            // it has no width and the batch drops it.
            batch.nineSlice(*bar_, {r.x, mid - trackHalf}, {handleX, mid + trackHalf}, trackHalf,
                            {1, 1, 1, 0.85f * alpha});
            const float handle = r.height * 0.5f;
            batch.rect(*disc_, {handleX - handle, mid - handle}, {handleX + handle, mid + handle},
                       {1, 1, 1, alpha});
        } else if (auto* stick = dynamic_cast<VirtualJoystick*>(c)) {
            const float radius = stick->radius();
            if (radius <= 0) continue;
            const bool touched = stick->touched();
            const glm::vec2 base = stick->baseCentre(), knob = stick->knobPosition();
            // The ring goes first so that the knob covers it.
            batch.rect(*ring_, base - radius, base + radius, {1, 1, 1, touched ? 0.8f : 0.45f});
            const float knobRadius = radius * 0.42f;
            batch.rect(*disc_, knob - knobRadius, knob + knobRadius, {1, 1, 1, touched ? 0.9f : 0.6f});
        }
    }
}

} // namespace lv
