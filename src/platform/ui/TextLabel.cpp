/*
 * Gives a label its laid-out lines, reusing the last layout while its inputs stay equal.
 */
#include "platform/ui/TextLabel.h"
#include "platform/content/Registry.h"

#include "platform/core/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiService.h"

namespace lv {

void TextLabel::describe(TypeBuilder<TextLabel>& type) {
    type.LV_FIELD(text)
        .LV_FIELD(fontSize)
        .LV_FIELD(colour)
        .LV_FIELD(alignment)
        .LV_FIELD(verticalAlignment)
        .LV_FIELD(wrap)
        .LV_FIELD(raycastTarget);
}

const TextMeasurer& textMeasurerFor(const Engine& engine) {
    // Static because callers keep a reference to it, and lines() compares measurers by address: a
    // fresh object at each call could force a new layout.
    static const EstimatedTextMeasurer estimate;
    const UiService* ui = engine.service<UiService>();
    return ui ? ui->textMeasurer() : estimate;
}

float TextLabel::pixelSize() const {
    return fontSize * uiPlacement(object()).scale;
}

const std::vector<TextLine>& TextLabel::lines() const {
    const UiPlacement placement = uiPlacement(object());
    const TextStyle style{fontSize * placement.scale, alignment, verticalAlignment, wrap};
    const TextMeasurer& measurer = textMeasurerFor(engine());
    // The style holds the scaled font size, so a change of canvas scale also lays the text out
    // again. Colour is not compared, as it does not affect the layout. The returned reference
    // shows the new lines after a later relayout.
    if (!cache_.valid || cache_.text != text || cache_.rect != placement.rect || !(cache_.style == style) ||
        cache_.measurer != &measurer) {
        cache_ = {text, placement.rect, style, &measurer, layoutText(text, placement.rect, style, measurer),
                  true};
    }
    return cache_.lines;
}

} // namespace lv
