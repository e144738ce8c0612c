#include "flow/BGMvolume.h"
#include "platform/content/Registry.h"

#include "platform/core/Engine.h"

namespace lv {

void BGMvolume::describe(TypeBuilder<BGMvolume>&) {}

void BGMvolume::onCreate() {
    volume = 1;
    if (kept_ && kept_.get() != this) {
        // Switched off first, so the later copy's sound never starts in the frame it lives on.
        object().setActive(false);
        engine().destroy(&object());
        return;
    }
    kept_ = this;
    engine().keepAcrossLoads(&object());
}

} // namespace lv
