#pragma once
// Routes fingers to UI controls and keeps the current selection. Right after Input samples a frame
// (so before any onBegin or onFrame of that frame) each finger that went down is given to the
// top-most control under it (see UiDrawOrder.h), which keeps it until it lifts:
//   Button: shows pressed while the finger is over it; clicks when the finger lifts over it.
//   Slider: takes its value from the finger's x position while the finger is down.
//   VirtualJoystick: is driven by the finger, wherever it goes.
// Selection: a finger going down on an interactable button or slider selects it; going down
// anywhere else (nothing, an image, a joystick, a control that is not interactable) clears it.
//
// Bindings call operations through the component registry. A binding that cannot be resolved is
// reported as an error when its control begins (the scene's load) and as a warning when clicked.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Handle.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptTargets.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/UiBinding.h"

namespace lv {

class ComponentRegistry;

class UiService : public EngineService, public UiPresses {
public:
    // The registry resolves the operations that bindings name; it must outlive the service.
    UiService(Engine& engine, Input& input, const ComponentRegistry& registry);

    SceneObject* selected() const { return selected_.get(); }
    void setSelected(SceneObject* object) { selected_ = object; }

    const TextMeasurer& textMeasurer() const { return *measurer_; }
    void setTextMeasurer(std::shared_ptr<const TextMeasurer> measurer);

    // Calls each binding in order with the control as the caller; failures are warnings.
    void callBindings(const std::vector<UiBinding>& bindings, Component& caller, const char* listName);
    // Reports each binding that cannot be resolved as a content error.
    void checkBindings(const std::vector<UiBinding>& bindings, const Component& owner, const char* listName);

    // UiPresses: by path, or the first active control bound to an operation.
    std::string press(const UiPress& press) override;

private:
    struct Pointer {
        Handle<Component> control; // empty when the finger went down on no control
    };
    void route();
    void fingerDown(const Touch& touch);
    void fingerHeld(const Touch& touch, Pointer& pointer);
    void fingerUp(const Touch& touch, Pointer& pointer, bool canceled);
    std::string pressControl(Component* control, const UiPress& press);
    void select(Component* control);
    std::string where(const Component& c, const char* listName, size_t index) const;

    Engine& engine_;
    Input& input_;
    const ComponentRegistry& registry_;
    std::shared_ptr<const TextMeasurer> measurer_;
    Handle<SceneObject> selected_;
    std::map<int, Pointer> pointers_; // by finger id
    Subscription sampled_;
};

} // namespace lv
