#pragma once
// The list of engine modules a game session is made of; the one place that knows them all.
#include "platform/app/AppOptions.h"

namespace lv {

class ComponentRegistry;
class Content;
class Engine;

void registerPlatformComponents(ComponentRegistry& registry);
// Asset kinds of every module (sounds, pictures, animations, ...).
void addPlatformAssetKinds(Content& content);
// Services in frame order: input before UI before physics; animation, sound and particles after
// the components' per-frame hooks.
void addPlatformServices(Engine& engine, Content& content, const AppOptions& options);

} // namespace lv
