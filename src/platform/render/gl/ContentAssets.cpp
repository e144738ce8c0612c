/*
 * Builds a locator whose two callbacks capture the engine by reference, so the engine must outlive
 * it; with no Content service a look-up finds nothing, which locate() then reports.
 */
#include "platform/render/gl/ContentAssets.h"

#include "platform/content/Content.h"
#include "platform/core/Engine.h"

namespace lv {

AssetLocator contentAssets(Engine& engine) {
    AssetLocator locator;
    locator.find = [&engine](std::string_view kind,
                             std::string_view name) -> std::optional<std::filesystem::path> {
        if (const Content* content = engine.service<Content>()) return content->assetPath(kind, name);
        return std::nullopt;
    };
    locator.report = [&engine](const std::string& problem) { engine.log().error(problem); };
    return locator;
}

} // namespace lv
