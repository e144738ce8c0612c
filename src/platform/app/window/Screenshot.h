#pragma once
// Screenshots: PNG files of a drawn frame (stb_image_write), and a renderer of its own in a hidden
// window for runs that have no window of their own (headless runs under xvfb-run, tests).
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "platform/render/Image.h"

namespace lv {

class Engine;
class Renderer;
class Window;

// False (with the file and the reason in error) when the file cannot be written.
bool writePng(const Image& image, const std::filesystem::path& file, std::string& error);

// A shot to take in a run: the first frame whose scaled game time reaches atSeconds.
struct ScreenshotRequest {
    std::filesystem::path file;
    double atSeconds = 0;
};

// Draws an engine's current frame offscreen at a fixed size and reads it back. Needs a display
// (or SDL's offscreen video driver); the constructor throws with SDL's reason otherwise.
class ScreenshotCamera {
public:
    ScreenshotCamera(Engine& engine, glm::ivec2 size);
    ~ScreenshotCamera();
    ScreenshotCamera(const ScreenshotCamera&) = delete;
    ScreenshotCamera& operator=(const ScreenshotCamera&) = delete;

    Image capture();
    Renderer& renderer() { return *renderer_; }

private:
    Engine& engine_;
    glm::ivec2 size_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
};

} // namespace lv
