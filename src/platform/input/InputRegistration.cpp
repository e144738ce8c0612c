/*
 * Gives the component registry the text name of each touch phase listed here; the strings are what
 * content holds, so renaming one breaks content that uses it.
 */
#include "platform/input/InputRegistration.h"

#include "platform/content/Registry.h"
#include "platform/input/Input.h"

namespace lv {

void registerInputComponents(ComponentRegistry& registry) {
    registry.addEnum<TouchPhase>({{"Began", TouchPhase::Began},
                                  {"Moved", TouchPhase::Moved},
                                  {"Stationary", TouchPhase::Stationary},
                                  {"Ended", TouchPhase::Ended},
                                  {"Canceled", TouchPhase::Canceled}});
}

} // namespace lv
