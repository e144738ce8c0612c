/*
 * Writes RGBA pictures out as PNG files and draws an engine's frame without a visible window.
 * ScreenshotCamera first opens a hidden Window, whose constructor leaves a GL context current,
 * then builds a Renderer in that context and connects the engine's UI and Input to the shot. After
 * that capture() returns an Image that writePng can store.
 */
#include "platform/app/window/Screenshot.h"

#include <stb_image_write.h>

#include "platform/app/window/Window.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/gl/ContentAssets.h"
#include "platform/render/gl/Renderer.h"
#include "platform/ui/UiService.h"

namespace lv {

bool writePng(const Image& image, const std::filesystem::path& file, std::string& error) {
    if (image.empty()) {
        error = file.string() + ": nothing was drawn to write";
        return false;
    }
    std::error_code ec;
    // If the folder cannot be made, ec is left unread and the write below reports the failure.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Rows are packed at four bytes a pixel, so a picture 800 wide has a stride of 3200.
    if (!stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4)) {
        error = file.string() + ": cannot be written";
        return false;
    }
    return true;
}

ScreenshotCamera::ScreenshotCamera(Engine& engine, glm::ivec2 size) : engine_(engine), size_(size) {
    WindowSettings settings;
    settings.hidden = true;
    settings.width = size.x;
    settings.height = size.y;
    window_ = std::make_unique<Window>(settings);
    renderer_ = std::make_unique<Renderer>(RendererSettings{contentAssets(engine), 2048});
    if (auto* ui = engine.service<UiService>(); ui && renderer_->textMeasurer())
        ui->setTextMeasurer(renderer_->textMeasurer());
    // The UI lays itself out on the screen Input reports; here that is the shot.
    if (auto* input = engine.service<Input>()) input->setScreenSize(size.x, size.y);
}

ScreenshotCamera::~ScreenshotCamera() {
    renderer_.reset(); // its GL objects go before the context
}

Image ScreenshotCamera::capture() {
    return renderer_->capture(engine_, size_);
}

} // namespace lv
