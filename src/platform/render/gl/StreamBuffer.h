#pragma once
// A vertex buffer refilled every frame. Each fill orphans the old storage, so the driver never
// waits for the GPU to finish reading last frame's data; the storage only grows.
#include <cstddef>
#include <epoxy/gl.h>

namespace lv {

class StreamBuffer {
public:
    StreamBuffer() { glGenBuffers(1, &id_); }
    ~StreamBuffer() { glDeleteBuffers(1, &id_); }
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    GLuint id() const { return id_; }
    // Binds it as GL_ARRAY_BUFFER and fills it.
    void fill(const void* data, size_t bytes);

private:
    GLuint id_ = 0;
    size_t capacity_ = 0;
};

} // namespace lv
