#pragma once
// The web build's stand-in for the desktop GL loader: WebGL 2 through emscripten's OpenGL ES 3.0.
// The renderer keeps to the part of GL 3.3 that ES 3.0 shares; the one call ES lacks is below.
#include <GLES3/gl3.h>

// ES has only the plural form (a shadow map's framebuffer passes GL_NONE: no colour output).
inline void glDrawBuffer(GLenum buffer) {
    glDrawBuffers(1, &buffer);
}
