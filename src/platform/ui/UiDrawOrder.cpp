/*
 * Flattens the active canvases into one back-to-front list of objects and answers presses by
 * walking that list backwards. uiHitTest finds the top-most object that takes presses, and
 * uiControlFor then climbs from it to the control that handles the press. The list is built anew
 * on every call, so it follows objects being switched on or off.
 */
#include "platform/ui/UiDrawOrder.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/VirtualJoystick.h"

namespace lv {

namespace {

bool isControl(const Component* c) {
    return dynamic_cast<const Button*>(c) || dynamic_cast<const Slider*>(c) ||
           dynamic_cast<const VirtualJoystick*>(c);
}

bool takesPresses(const SceneObject& o) {
    for (const Component* c : o.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (isControl(c)) return true;
        if (auto* image = dynamic_cast<const UiImage*>(c); image && image->raycastTarget) return true;
        if (auto* label = dynamic_cast<const TextLabel*>(c); label && label->raycastTarget) return true;
    }
    return false;
}

void collect(SceneObject* o, std::vector<SceneObject*>& out) {
    out.push_back(o);
    for (SceneObject* child : o->children()) {
        if (!child->activeInHierarchy() || child->destroyPending()) continue;
        // A nested enabled canvas gets its own turn through canvasesInDrawOrder; going down into
        // it here would list its objects twice.
        if (const Canvas* nested = child->getComponent<Canvas>(); nested && nested->enabled()) continue;
        collect(child, out);
    }
}

} // namespace

std::vector<Canvas*> canvasesInDrawOrder(const Engine& engine) {
    std::vector<Canvas*> canvases;
    for (Canvas* c : engine.findComponents<Canvas>())
        if (c->isActiveAndEnabled() && !c->object().destroyPending()) canvases.push_back(c);
    // Stable, so equal orders keep the order of the search: canvases with orders 1, 0, 1 come out
    // as the second, the first, the third.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return canvases;
}

std::vector<SceneObject*> uiDrawOrder(const Engine& engine) {
    std::vector<SceneObject*> order;
    for (Canvas* canvas : canvasesInDrawOrder(engine))
        collect(&canvas->object(), order);
    return order;
}

SceneObject* uiHitTest(const Engine& engine, glm::vec2 screenPoint) {
    const std::vector<SceneObject*> order = uiDrawOrder(engine);
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (takesPresses(**it) && uiPlacement(**it).rect.contains(screenPoint)) return *it;
    return nullptr;
}

Component* uiControlFor(SceneObject* hit) {
    for (SceneObject* o = hit; o; o = o->parent()) {
        for (Component* c : o->components())
            if (c->isActiveAndEnabled() && isControl(c)) return c;
        // The object with the canvas has had its own components tried by now; controls further up
        // belong to another canvas.
        if (o->getComponent<Canvas>()) break;
    }
    return nullptr;
}

} // namespace lv
