/*
 * Gathers the modules' registrations, asset checks and services behind four free functions, so a
 * session can be put together without naming each module. Component types go into a registry and
 * asset kinds into the content; the services are then built on an engine, where the UI service
 * takes its registry from that content. The engine takes ownership of each service, and the
 * returned struct only holds plain pointers to them.
 */
#include "platform/app/PlatformModules.h"

#include "platform/animation/AnimationRegistration.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/audio/AudioRegistration.h"
#include "platform/audio/AudioSystem.h"
#include "platform/content/Content.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputRegistration.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderAssetCheck.h"
#include "platform/render/RenderComponents.h"
#include "platform/ui/Joysticks.h"
#include "platform/ui/UiRegistration.h"
#include "platform/ui/UiService.h"

namespace lv {

void registerPlatformComponents(ComponentRegistry& registry) {
    registerInputComponents(registry);
    registerUiComponents(registry);
    registerPhysicsComponents(registry);
    registerAnimationComponents(registry);
    registerAudioComponents(registry);
    registerRenderComponents(registry);
}

void addPlatformAssetKinds(Content& content) {
    addAnimationAssetKinds(content);
    addAudioAssetKinds(content);
    addRenderAssetKinds(content);
}

// Problems come grouped by module: animation first, then audio, then render. Each later list is a
// temporary that the loop keeps alive, so its entries can be moved out instead of copied.
std::vector<ContentProblem> checkPlatformAssets(const Content& content) {
    std::vector<ContentProblem> problems = checkAnimationAssets(content);
    for (ContentProblem& p : checkAudioAssets(content))
        problems.push_back(std::move(p));
    for (ContentProblem& p : checkRenderAssets(content))
        problems.push_back(std::move(p));
    return problems;
}

PlatformServices addPlatformServices(Engine& engine, Content& content, const AppOptions& options,
                                     std::unique_ptr<AudioBackend> audioOutput) {
    PlatformServices s;
    // Input has to be created before the UI service, whose constructor receives it by reference.
    s.input = engine.addService(std::make_unique<Input>(engine));
    s.input->setScreenSize(options.screenWidth, options.screenHeight);
    s.joysticks = engine.addService(std::make_unique<Joysticks>(engine));
    s.ui = engine.addService(std::make_unique<UiService>(engine, *s.input, content.registry()));
    s.physics = engine.addService(std::make_unique<PhysicsWorld>(engine));
    s.animation = engine.addService(std::make_unique<AnimationSystem>(engine));
    // The output may be null. It is moved on, so the audio system is its owner from here.
    s.audio = engine.addService(std::make_unique<AudioSystem>(engine, std::move(audioOutput)));
    s.particles = engine.addService(std::make_unique<ParticleSystem>(engine));
    return s;
}

} // namespace lv
