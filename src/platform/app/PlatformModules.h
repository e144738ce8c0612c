#pragma once
// The list of engine modules a game session is made of; the one place that knows them all.
#include <memory>
#include <vector>

#include "platform/app/AppOptions.h"

namespace lv {

class AnimationSystem;
class AudioBackend;
class AudioSystem;
class ComponentRegistry;
class Content;
struct ContentProblem;
class Engine;
class Input;
class Joysticks;
class ParticleSystem;
class PhysicsWorld;
class UiService;

void registerPlatformComponents(ComponentRegistry& registry);
// Asset kinds of every module (sounds, pictures, animations, ...).
void addPlatformAssetKinds(Content& content);

// Reads every asset file (clips, controllers, sounds) and reports what is wrong with each.
std::vector<ContentProblem> checkPlatformAssets(const Content& content);

// The services a session holds, for the runners that feed or draw them.
struct PlatformServices {
    Input* input = nullptr;
    UiService* ui = nullptr;
    Joysticks* joysticks = nullptr;
    PhysicsWorld* physics = nullptr;
    AnimationSystem* animation = nullptr;
    AudioSystem* audio = nullptr;
    ParticleSystem* particles = nullptr;
};

// Services in frame order: input before UI before physics; animation, sound and particles after
// the components' per-frame hooks. Without an audio output the game is silent.
PlatformServices addPlatformServices(Engine& engine, Content& content, const AppOptions& options,
                                     std::unique_ptr<AudioBackend> audioOutput);

} // namespace lv
