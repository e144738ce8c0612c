#pragma once
// What the last frame cost the GPU side, for the overlay and the benchmark.
#include <cstddef>

namespace lv {

struct RenderStats {
    int drawCalls = 0;
    size_t triangles = 0;
    size_t instances = 0;
    double cpuMilliseconds = 0; // gathering the scene and filling buffers, without the GL calls
    double frameMilliseconds = 0;
    // Pictures, models and lines of text first made into textures and meshes in this frame. In a
    // scene's first frame after Renderer::prepare, only text the scene set as it began.
    int uploads = 0;

    void count(size_t trianglesDrawn, size_t instancesDrawn = 1) {
        ++drawCalls;
        triangles += trianglesDrawn * instancesDrawn;
        instances += instancesDrawn;
    }
};

} // namespace lv
