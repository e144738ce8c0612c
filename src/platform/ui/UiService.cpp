/*
 * Turns touches into button clicks, slider values and joystick pushes, and calls the operations
 * bound to controls. Each input sample runs route, which hands a touch to fingerDown, fingerHeld
 * or fingerUp by its phase; pointers_ remembers by finger id which control the finger went down
 * on. Scripted presses bypass the fingers and act on the control through pressControl. Controls
 * are remembered by Handle, since one may be destroyed while a finger is on it or while its
 * bindings run.
 */
#include "platform/ui/UiService.h"

#include "platform/content/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiDrawOrder.h"
#include "platform/ui/VirtualJoystick.h"

namespace lv {

namespace {
// False for a joystick and for null, which is how select comes to clear the selection for them.
bool selectable(const Component* c) {
    if (auto* b = dynamic_cast<const Button*>(c)) return b->interactable;
    if (auto* s = dynamic_cast<const Slider*>(c)) return s->interactable;
    return false;
}

// Null means the component is neither a button nor a slider; press uses that to find the
// components it can act on.
const std::vector<UiBinding>* bindingsOf(const Component* c) {
    if (auto* b = dynamic_cast<const Button*>(c)) return &b->onClick;
    if (auto* s = dynamic_cast<const Slider*>(c)) return &s->onValueChanged;
    return nullptr;
}
} // namespace

UiService::UiService(Engine& engine, Input& input, const ComponentRegistry& registry)
    : engine_(engine), input_(input), registry_(registry),
      measurer_(std::make_shared<EstimatedTextMeasurer>()) {
    // The callback captures this. sampled_ is the last member declared and so the first destroyed,
    // before the state that route uses.
    sampled_ = input_.observeSamples([this] { route(); });
}

void UiService::setTextMeasurer(std::shared_ptr<const TextMeasurer> measurer) {
    // A null measurer brings the estimate back, so measurer_ always points at something and
    // textMeasurer() can dereference it.
    measurer_ = measurer ? std::move(measurer) : std::make_shared<EstimatedTextMeasurer>();
}

// --- Fingers

void UiService::route() {
    for (const Touch& touch : input_.touches()) {
        auto it = pointers_.find(touch.fingerId);
        switch (touch.phase) {
        case TouchPhase::Began:
            fingerDown(touch);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // A finger without an entry, one whose Began was not seen here, is ignored.
            if (it != pointers_.end()) fingerHeld(touch, it->second);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (it != pointers_.end()) {
                // Copied and erased before fingerUp, which may click a button: whatever the click
                // sets off finds the finger already gone from the map.
                Pointer pointer = it->second;
                pointers_.erase(it);
                fingerUp(touch, pointer, touch.phase == TouchPhase::Canceled);
            }
            break;
        }
    }
}

void UiService::fingerDown(const Touch& touch) {
    Component* control = uiControlFor(uiHitTest(engine_, touch.position));
    select(control);
    Pointer& pointer = pointers_[touch.fingerId];
    // The entry may be left from an earlier press with the same id that never ended; without the
    // reset its old control would go on receiving this finger.
    pointer.control.reset();
    if (auto* button = dynamic_cast<Button*>(control); button && button->interactable) {
        pointer.control = Handle<Component>(button);
        button->pressed_ = true;
    } else if (auto* slider = dynamic_cast<Slider*>(control); slider && slider->interactable) {
        pointer.control = Handle<Component>(slider);
        slider->setValueFromScreen(touch.position.x);
    } else if (auto* joystick = dynamic_cast<VirtualJoystick*>(control);
               joystick && !joystick->drivenByFinger()) {
        // Reached only while no other finger drives the joystick. A second finger keeps an empty
        // handle, so its moves and its lift do nothing.
        pointer.control = Handle<Component>(joystick);
        joystick->beginDrive(touch.fingerId, touch.position);
    }
}

void UiService::fingerHeld(const Touch& touch, Pointer& pointer) {
    Component* control = pointer.control.get();
    if (auto* button = dynamic_cast<Button*>(control)) {
        // Testing the hit again at each sample drops the pressed look when the finger slides off
        // and brings it back when the finger returns.
        button->pressed_ = button->isActiveAndEnabled() && uiControlFor(uiHitTest(engine_, touch.position)) ==
                                                               static_cast<Component*>(button);
    } else if (auto* slider = dynamic_cast<Slider*>(control)) {
        // A resting finger writes nothing, so a value set by other code stays until the finger
        // moves again.
        if (touch.phase == TouchPhase::Moved && slider->interactable && slider->isActiveAndEnabled())
            slider->setValueFromScreen(touch.position.x);
    } else if (auto* joystick = dynamic_cast<VirtualJoystick*>(control)) {
        // The pointer can outlive the drive: if finger 1's joystick is disabled, enabled again and
        // then taken by finger 2, finger 1 still has a handle to it but must not move it.
        if (joystick->drivingFinger() == touch.fingerId) joystick->drive(touch.position);
    }
}

void UiService::fingerUp(const Touch& touch, Pointer& pointer, bool canceled) {
    Component* control = pointer.control.get();
    if (auto* button = dynamic_cast<Button*>(control)) {
        // Cleared on a cancel too, and before the click, so the click already sees the button
        // released.
        button->pressed_ = false;
        const bool over = uiControlFor(uiHitTest(engine_, touch.position)) == static_cast<Component*>(button);
        if (!canceled && over && button->interactable && button->isActiveAndEnabled()) button->click();
    } else if (auto* slider = dynamic_cast<Slider*>(control)) {
        if (!canceled && slider->interactable && slider->isActiveAndEnabled())
            slider->setValueFromScreen(touch.position.x);
    } else if (auto* joystick = dynamic_cast<VirtualJoystick*>(control)) {
        if (joystick->drivingFinger() == touch.fingerId) joystick->endDrive();
    }
}

void UiService::select(Component* control) {
    // selectable is false for null, so control is dereferenced only when there is one.
    selected_ = selectable(control) ? &control->object() : nullptr;
}

// --- Bindings

std::string UiService::where(const Component& c, const char* listName, size_t index) const {
    return c.object().path() + ": " + c.typeName() + " " + listName + "[" + std::to_string(index) + "]: ";
}

void UiService::callBindings(const std::vector<UiBinding>& bindings, Component& caller,
                             const char* listName) {
    // A copy: an operation may change the list it was called from.
    const std::vector<UiBinding> calls = bindings;
    const Handle<Component> alive(&caller);
    for (size_t i = 0; i < calls.size(); ++i) {
        // Resolved one at a time, just before its call, because an earlier operation may have
        // changed what a later binding refers to.
        ResolvedBinding r = resolveBinding(calls[i], registry_);
        if (!r.error.empty()) {
            engine_.log().warning(where(caller, listName, i) + r.error);
            continue;
        }
        Component* callerNow = alive.get(); // an earlier operation may have destroyed the control
        // The remaining calls go on after the control is gone, so an operation must be ready for a
        // null caller.
        engine_.guard(r.target, r.operation->name.c_str(), [&] { r.operation->call(*r.target, callerNow); });
    }
}

void UiService::checkBindings(const std::vector<UiBinding>& bindings, const Component& owner,
                              const char* listName) {
    for (size_t i = 0; i < bindings.size(); ++i)
        if (ResolvedBinding r = resolveBinding(bindings[i], registry_); !r.error.empty())
            engine_.log().error(where(owner, listName, i) + r.error);
}

// --- Scripted presses

std::string UiService::press(const UiPress& p) {
    if (!p.path.empty()) {
        SceneObject* o = engine_.find(p.path);
        if (!o) {
            // findByPath also finds inactive objects, which tells a switched-off object from a
            // wrong path.
            const bool exists = engine_.findByPath(p.path) != nullptr;
            return exists ? "'" + p.path + "' is switched off" : "no object at '" + p.path + "'";
        }
        Component* control = nullptr;
        // Takes the first button or slider even if it is disabled or not interactable, so that
        // pressControl can say why it refuses.
        for (Component* c : o->components())
            if (!control && bindingsOf(c)) control = c;
        if (!control) return "'" + p.path + "' is no button or slider";
        return pressControl(control, p);
    }
    Component* found = nullptr;
    engine_.forEachActive([&](SceneObject& o) {
        for (Component* c : o.components()) {
            const std::vector<UiBinding>* bindings = bindingsOf(c);
            // Unlike a press by path, unusable controls are passed over here, so a usable one
            // further on can still match.
            if (!bindings || !c->isActiveAndEnabled() || !selectable(c)) continue;
            for (const UiBinding& b : *bindings)
                if (b.operation == p.operation) found = c;
            // False ends the walk at the first object with a match.
            if (found) return false;
        }
        return true;
    });
    if (!found) return "no active control is bound to '" + p.operation + "'";
    return pressControl(found, p);
}

// Returns an empty string when the press was made, otherwise the reason it was not.
std::string UiService::pressControl(Component* control, const UiPress& p) {
    const std::string name = control->object().path();
    if (!control->isActiveAndEnabled()) return "'" + name + "' is switched off";
    if (!selectable(control)) return "'" + name + "' is not interactable";
    if (auto* slider = dynamic_cast<Slider*>(control)) {
        if (!p.value) return "a press on slider '" + name + "' needs a \"value\"";
        select(slider);
        slider->setValue(*p.value);
        return {};
    }
    select(control);
    // The cast holds because selectable accepts only buttons and sliders, and sliders have
    // returned above. Another selectable kind would need its own branch before this line.
    static_cast<Button*>(control)->click();
    return {};
}

} // namespace lv
