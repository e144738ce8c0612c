#pragma once
// Something on a scene object whose colour an animation may drive: the renderer's mesh renderer
// and the UI's images implement it. The animator finds it on the animated object by
// dynamic_cast and hands it the sampled colour (r, g, b, a in 0...1) every frame the clip has
// colour keys for that object.
#include <glm/vec4.hpp>

namespace lv {

class ColourTarget {
public:
    virtual ~ColourTarget() = default;
    virtual void setAnimatedColour(const glm::vec4& colour) = 0;
};

} // namespace lv
