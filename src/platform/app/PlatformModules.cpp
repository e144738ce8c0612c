#include "platform/app/PlatformModules.h"

#include "platform/content/Content.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"

namespace lv {

void registerPlatformComponents(ComponentRegistry&) {}

void addPlatformAssetKinds(Content&) {}

void addPlatformServices(Engine&, Content&, const AppOptions&) {}

} // namespace lv
