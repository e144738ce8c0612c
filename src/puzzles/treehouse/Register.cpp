/*
 * Makes the treehouse's two component types known to the registry, together with the text names
 * that stand for the three platform kinds.
 */
#include "platform/content/Registry.h"
#include "puzzles/treehouse/TR_TreehouseManager.h"
#include "puzzles/treehouse/TR_TreehousePlatform.h"

namespace lv::puzzles {

void register_treehouse(ComponentRegistry& registry) {
    using P = TR_TreehousePlatform::platformType;
    registry.addEnum<P>({{"arcade", P::arcade}, {"books", P::books}, {"playground", P::playground}});
    registry.add<TR_TreehouseManager>();
    registry.add<TR_TreehousePlatform>();
}

} // namespace lv::puzzles
