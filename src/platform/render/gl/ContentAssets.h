#pragma once
// An AssetLocator over the content folder that reports problems to the game's log as errors.
#include "platform/render/gl/AssetLocator.h"

namespace lv {

class Engine;

// Finds the engine's Content service at each look-up, so a locator made before the content
// (or for a run without any) stays valid.
AssetLocator contentAssets(Engine& engine);

} // namespace lv
