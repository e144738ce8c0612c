#include "finales/FinaleComponents.h"

#include "finales/HornTrigger.h"
#include "platform/content/Registry.h"

namespace lv {

void registerFinaleComponents(ComponentRegistry& registry) {
    registry.add<HornTrigger>();
}

} // namespace lv
