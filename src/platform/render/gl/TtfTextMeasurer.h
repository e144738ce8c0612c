#pragma once
// The UI's text measurer backed by the real font, so labels wrap where the drawn text ends.
#include <memory>

#include "platform/render/gl/TtfFonts.h"
#include "platform/ui/TextMeasurer.h"

namespace lv {

class TtfTextMeasurer : public TextMeasurer {
public:
    explicit TtfTextMeasurer(std::shared_ptr<const TtfFonts> fonts) : fonts_(std::move(fonts)) {}
    float width(std::string_view text, float pixelSize) const override {
        return fonts_->width(text, pixelSize);
    }
    float lineHeight(float pixelSize) const override { return fonts_->lineHeight(pixelSize); }

private:
    std::shared_ptr<const TtfFonts> fonts_;
};

} // namespace lv
