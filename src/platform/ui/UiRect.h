#pragma once
// A rectangle on the screen in pixels: x, y is the bottom-left corner, y measured from the bottom.
#include <glm/vec2.hpp>

namespace lv {

struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;

    float right() const { return x + width; }
    float top() const { return y + height; }
    glm::vec2 centre() const { return {x + width / 2, y + height / 2}; }
    // Edges count as inside, so two rectangles that share an edge both take a press on it.
    bool contains(glm::vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    bool operator==(const UiRect&) const = default;
};

} // namespace lv
