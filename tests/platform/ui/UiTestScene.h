#pragma once
// A headless engine with Input, Joysticks and the UI service, a registry with the UI types and an
// operation recorder, and helpers that build UI objects in code at a 1280 x 720 screen (scale 1).
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Joysticks.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiRegistration.h"
#include "platform/ui/UiService.h"

namespace lv::test {

// The component that bindings call in these tests: it notes each call.
struct CallLog : Component {
    std::vector<std::string> calls;
    void Open() { calls.push_back("Open"); }
    void Close() { calls.push_back("Close"); }
    void Focus(Component* caller) {
        calls.push_back("Focus " + std::to_string(static_cast<Slider*>(caller)->value));
    }
};

struct UiScene {
    ComponentRegistry registry = [] {
        ComponentRegistry r;
        registerUiComponents(r);
        r.add<CallLog>("CallLog")
            .op("Open", &CallLog::Open)
            .op("Close", &CallLog::Close)
            .op("Focus", &CallLog::Focus);
        return r;
    }();
    Engine engine;
    Input& input = *engine.addService(std::make_unique<Input>(engine));
    Joysticks& joysticks = *engine.addService(std::make_unique<Joysticks>(engine));
    UiService& ui = *engine.addService(std::make_unique<UiService>(engine, input, registry));
    SceneObject* canvasObject = engine.createObject("Canvas");
    Canvas* canvas = canvasObject->addComponent<Canvas>();
    SceneObject* manager = engine.createObject("Manager");
    CallLog* log = manager->addComponent<CallLog>();

    UiScene() {
        log->setTypeName("CallLog");
        engine.log().keepHistory(50);
    }

    // A UI object centred on the canvas centre plus offset, in reference pixels.
    SceneObject* box(const std::string& name, glm::vec2 offset, glm::vec2 size,
                     SceneObject* parent = nullptr) {
        SceneObject* o = engine.createObject(name, parent ? parent : canvasObject);
        auto* rt = o->addComponent<RectTransform>();
        rt->offset = offset;
        rt->size = size;
        return o;
    }
    Button* button(const std::string& name, glm::vec2 offset, glm::vec2 size,
                   const std::string& operation = "Open", SceneObject* parent = nullptr) {
        auto* b = box(name, offset, size, parent)->addComponent<Button>();
        b->onClick.push_back(bindTo(operation));
        return b;
    }
    UiBinding bindTo(const std::string& operation) { return UiBinding{manager, "Manager", "", operation}; }

    void frame(int n = 1) {
        for (int i = 0; i < n; ++i)
            engine.runFrame(1.0 / 60);
    }
    // Screen point of the canvas centre plus an offset (scale 1).
    static glm::vec2 at(float dx, float dy) { return {640 + dx, 360 + dy}; }
    void tap(glm::vec2 p, int finger = 0) {
        input.touchDown(finger, p.x, p.y);
        input.touchUp(finger, p.x, p.y);
        frame(2);
    }
};

} // namespace lv::test
