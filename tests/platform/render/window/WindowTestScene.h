/*
 * Does all its building in member initialisers and the constructor, so a test only declares the
 * struct and calls frames. Member order carries the wiring: registry and engine come first, then
 * the services that take references to them, and the objects are made last. The pointers lead
 * tests straight to the camera, the red box and both labels, which live in the engine's objects
 * and must not be used after the scene is gone.
 */
#pragma once
// A small lit scene of primitives with a UI panel of English and Korean labels, built in code,
// with the services a window needs (Input, the UI service, the particle system, silent audio).
#include <memory>
#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRegistration.h"
#include "platform/ui/UiService.h"

namespace lv::test {

// Text in a colour the scene never shows, so its pixels can be told apart.
inline const glm::vec4 kTextColour{1, 0, 1, 1};

struct WindowTestScene {
    // Filled in its own initialiser because UiService receives the registry during member
    // initialisation, before the constructor body runs.
    ComponentRegistry registry = [] {
        ComponentRegistry r;
        registerUiComponents(r);
        return r;
    }();
    Engine engine;
    Input& input = *engine.addService(std::make_unique<Input>(engine));
    // Takes input and registry by name, so it must stay below both: members are initialised in the
    // order they are declared.
    UiService& ui = *engine.addService(std::make_unique<UiService>(engine, input, registry));
    AudioSystem& audio = *engine.addService(std::make_unique<AudioSystem>(engine));
    ParticleSystem& particles = *engine.addService(std::make_unique<ParticleSystem>(engine));
    Camera* camera = nullptr;
    MeshRenderer* redBox = nullptr;
    TextLabel* english = nullptr;
    TextLabel* korean = nullptr;

    WindowTestScene() {
        SceneObject* eye = engine.createObject("Camera");
        eye->setTag("MainCamera");
        eye->setPosition({0, 3, -8});
        // The view drops 2.5 over a distance of 8, about 17 degrees down, and looks along +z, so a
        // larger z is farther away.
        eye->lookAt({0, 0.5f, 0});
        camera = eye->addComponent<Camera>();
        camera->clearColour = {0.35f, 0.55f, 0.85f, 1};

        SceneObject* sun = engine.createObject("Sun");
        sun->setEulerAngles({50, -30, 0});
        sun->addComponent<DirectionalLight>();

        mesh("Ground", PrimitiveShape::Plane, {0, 0, 0}, {0.3f, 0.7f, 0.3f, 1});
        redBox = mesh("Box", PrimitiveShape::Box, {-2, 0.5f, 0}, {0.9f, 0.1f, 0.1f, 1});
        mesh("Ball", PrimitiveShape::Sphere, {0, 0.5f, 1}, {0.1f, 0.2f, 0.9f, 1});
        mesh("Pill", PrimitiveShape::Capsule, {2, 1, 0}, {0.95f, 0.85f, 0.1f, 1});
        // The one mesh with an alpha below 1. At z = -2 it also stands nearer to the camera than
        // the other shapes.
        mesh("Glass", PrimitiveShape::Cylinder, {0.5f, 1, -2}, {1, 1, 1, 0.4f});

        SceneObject* sparks = engine.createObject("Sparks");
        sparks->setPosition({0, 2, 1});
        // Held inactive while the fields are set, because the burst comes out as soon as the
        // effect plays.
        sparks->setActive(false);
        auto* fx = sparks->addComponent<ParticleEffect>();
        fx->burstCount = 40;
        fx->startColour = {1, 0.9f, 0.4f, 1};
        sparks->setActive(true);

        SceneObject* canvas = engine.createObject("Canvas");
        canvas->addComponent<Canvas>();
        // Pinned to the top left of the canvas. UI y grows upwards, so the offset of -20 moves the
        // panel down into view.
        SceneObject* panel = uiBox("Panel", canvas, {0, 1}, {20, -20}, {520, 180});
        panel->addComponent<UiImage>()->colour = {0.05f, 0.05f, 0.1f, 0.85f};
        // The labels hang from the top and stand on the bottom of the 180 high panel. Two margins
        // of 20 and two heights of 60 leave a gap of 20, so the texts do not overlap.
        english = label("English", panel, {0, 1}, "Lanternvale");
        korean = label("Korean", panel, {0, 0}, "안녕하세요, 등불 골짜기");
    }

    MeshRenderer* mesh(const char* name, PrimitiveShape shape, glm::vec3 at, glm::vec4 colour) {
        SceneObject* o = engine.createObject(name);
        o->setPosition(at);
        auto* m = o->addComponent<MeshRenderer>();
        m->shape = shape;
        m->baseColour = colour;
        return m;
    }
    // A UI rectangle pinned by its `corner` (0/1 per axis) to the same corner of its parent.
    SceneObject* uiBox(const char* name, SceneObject* parent, glm::vec2 corner, glm::vec2 offset,
                       glm::vec2 size) {
        SceneObject* o = engine.createObject(name, parent);
        auto* rt = o->addComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = corner;
        rt->offset = offset;
        rt->size = size;
        return o;
    }
    TextLabel* label(const char* name, SceneObject* panel, glm::vec2 corner, const std::string& text) {
        // Turns the corner into an inward margin: 1 - 2c is 1 at 0 and -1 at 1, so corner {0, 1}
        // gives {20, -20} and {0, 0} gives {20, 20}.
        SceneObject* o =
            uiBox(name, panel, corner, {20 * (1 - 2 * corner.x), 20 * (1 - 2 * corner.y)}, {480, 60});
        auto* l = o->addComponent<TextLabel>();
        l->text = text;
        l->fontSize = 40;
        l->colour = kTextColour;
        return l;
    }
    // Each frame advances by a fixed 1/60 s, so the scene's state does not depend on the speed of
    // the machine.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.runFrame(1.0 / 60);
    }
};

} // namespace lv::test
