#pragma once
// The depth-of-field pass: lays a blurred copy over the parts of a drawn picture that lie out of
// focus, in place, in the framebuffer the scene was drawn into (the window or a capture).
//
// A software renderer pays per pixel shaded and for every pass, each waiting for the one before;
// so the scene is drawn once, straight where it is shown, and the blur touches as little of it
// as it can:
// 1. the picture is copied to half size (each pixel the average of 2 x 2) and its depth to quarter
//    size;
// 2. the blur is gathered at quarter size, where a disc of the same size on screen needs a
//    sixteenth of the pixels and fewer taps (the blur is a few pixels across at most, finer than
//    the shrink's own softening), with each pixel's blur share beside its colour;
// 3. a full-screen triangle at the depth of each band's edge (FocusBands.h) blends the gathered
//    copy over the picture. The depth test passes only where the scene lies beyond that edge, so
//    what is in focus is never shaded again and stays exactly as sharp as it was drawn.
#include <epoxy/gl.h>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/render/gl/GlProgram.h"
#include "platform/render/gl/RenderStats.h"

namespace lv {

class DepthOfFieldPass {
public:
    DepthOfFieldPass();
    ~DepthOfFieldPass();
    DepthOfFieldPass(const DepthOfFieldPass&) = delete;
    DepthOfFieldPass& operator=(const DepthOfFieldPass&) = delete;

    // `target` (0: the window) holds the drawn scene, colour and depth, of that size; it is left
    // bound. False, with the reason in failure(), when its depth cannot be read: then the picture
    // is left as drawn, and every later call does the same at once.
    bool draw(GLuint target, glm::ivec2 size, const DrawList& list, RenderStats& stats);
    // Runs every step once over whatever `target` holds, before anything is shown: a software GL
    // builds its buffers and shader variants on first use, which held the first frame of the
    // first scene with depth of field for a tenth of a second.
    void warmUp(GLuint target, glm::ivec2 size);
    const std::string& failure() const { return failure_; }

private:
    // An offscreen buffer with a single colour or depth attachment.
    struct SmallBuffer {
        GLuint fbo = 0, texture = 0;
        glm::ivec2 size{0};
        GLenum format = 0;
        // False, with nothing made, when this GL cannot draw into such a texture.
        bool ensure(glm::ivec2 want, GLenum internalFormat);
        void release();
    };
    bool copy(GLuint target, glm::ivec2 size);
    struct Lens {
        float nearClip, farClip, focusDistance, aperture, maxRadius;
    };
    bool blur(GLuint target, glm::ivec2 size, const Lens& lens, RenderStats& stats);

    GlProgram gather_, overlay_;
    SmallBuffer shrunk_, depth_, gathered_;
    GLuint vao_ = 0;
    bool copyChecked_ = false;
    std::string failure_;
};

} // namespace lv
