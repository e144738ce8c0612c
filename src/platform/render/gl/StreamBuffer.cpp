/*
 * Replaces the buffer's storage on each fill, then copies the bytes in.
 */
#include "platform/render/gl/StreamBuffer.h"

#include <algorithm>

namespace lv {

void StreamBuffer::fill(const void* data, size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, id_);
    // From 100 bytes, 120 grows to 200 but 500 to 500.
    if (bytes > capacity_) capacity_ = std::max(bytes, capacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::max<size_t>(capacity_, 1)), nullptr, GL_STREAM_DRAW);
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), data);
}

} // namespace lv
