#pragma once
// An 8-bit RGBA picture in memory, rows from the top, not premultiplied.
#include <cstdint>
#include <glm/vec4.hpp>
#include <vector>

namespace lv {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // width * height * 4 bytes
    // Pixels at each edge that keep their size when the picture is stretched (nine-slice), 0 for none.
    float border = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    glm::u8vec4 at(int x, int y) const {
        const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
};

} // namespace lv
