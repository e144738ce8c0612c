/*
 * Finds pictures and models that cannot be loaded by running the real loaders on every asset of
 * both kinds and discarding the results. One bad file does not stop the run; each failure becomes
 * one ContentProblem.
 */
#include "platform/render/RenderAssetCheck.h"

#include "platform/content/ContentFileReader.h"
#include "platform/render/ModelLoader.h"
#include "platform/render/PictureLoader.h"

namespace lv {

namespace {

// The loaders name the file at the start of their message ("<path>: <where>: <what>"); the
// report names it relative to the content folder instead.
ContentProblem problemOf(const Content& content, const std::filesystem::path& path,
                         const std::string& error) {
    std::string reason = error;
    if (const std::string prefix = path.string() + ": "; reason.starts_with(prefix))
        reason.erase(0, prefix.size());
    std::string place = "/";
    // "/size: expected ..." splits into place "/size" and reason "expected ...". A message with no
    // leading slash, such as "the file is too large", keeps the place "/" and its whole text.
    if (reason.starts_with("/"))
        if (const size_t colon = reason.find(": "); colon != std::string::npos) {
            place = reason.substr(0, colon);
            reason.erase(0, colon + 2);
        }
    return {contentFileName(content, path), place, reason};
}

} // namespace

std::vector<ContentProblem> checkRenderAssets(const Content& content) {
    std::vector<ContentProblem> problems;
    for (const std::string& name : content.assetNames("picture")) {
        const auto path = content.assetPath("picture", name);
        std::string error;
        if (!loadPicture(*path, error)) problems.push_back(problemOf(content, *path, error));
    }
    for (const std::string& name : content.assetNames("model")) {
        const auto path = content.assetPath("model", name);
        std::string error;
        if (!loadModel(*path, error)) problems.push_back(problemOf(content, *path, error));
    }
    return problems;
}

} // namespace lv
