#include "finales/FinaleComponents.h"

#include "platform/content/Registry.h"

namespace lv {

void registerFinaleComponents(ComponentRegistry& registry) {
    (void)registry;
}

} // namespace lv
