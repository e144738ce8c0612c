#pragma once
// A headless engine with an Input service, stepped by hand at 60 frames a second.
#include <memory>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace lv::test {

struct InputFrame {
    static constexpr double kDelta = 1.0 / 60;
    Engine engine;
    Input& input = *engine.addService(std::make_unique<Input>(engine));

    void frame(int count = 1) {
        for (int i = 0; i < count; ++i)
            engine.runFrame(kDelta);
    }
};

} // namespace lv::test
