/*
 * Checks a component's authored references in one pass, reporting through the owner's engine log
 * and leaving the owner disabled when the check fails.
 */
#include "companion/RequiredReferences.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace lv {

bool requireReferences(Component& owner, std::initializer_list<NamedReference> references) {
    bool complete = true;
    for (const NamedReference& r : references) {
        // There is no early return, so two missing fields give two log lines in one run.
        if (r.present) continue;
        owner.engine().log().error(owner.typeName() + " on '" + owner.object().path() + "': '" + r.field +
                                   "' is not set; the component stays off");
        complete = false;
    }
    if (!complete) owner.setEnabled(false);
    return complete;
}

} // namespace lv
