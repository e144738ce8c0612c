#pragma once
// Parsed assets by name for the content that is loaded now. Each file is read once; a file that
// is missing or malformed is reported once (file and JSON path) and then reads as null, so a
// broken asset costs one message, not one per object that uses it. A different Content (a test,
// a reloaded content folder) starts the cache afresh.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/Content.h"
#include "platform/content/ContentFileReader.h"
#include "platform/core/Engine.h"

namespace lv {

template <class T> class ContentAssetCache {
public:
    // Reads one file; problems go to reader, and a null result means the asset is unusable.
    using Parse = std::function<std::shared_ptr<const T>(const std::filesystem::path&, ContentFileReader&)>;

    // kind is the Content asset kind ("animation"); what names it in messages ("animation clip").
    ContentAssetCache(std::string kind, std::string what, Parse parse)
        : kind_(std::move(kind)), what_(std::move(what)), parse_(std::move(parse)) {}

    std::shared_ptr<const T> get(Engine& engine, std::string_view name) {
        const Content* content = engine.service<Content>();
        if (content != content_) {
            entries_.clear();
            content_ = content;
        }
        if (auto it = entries_.find(name); it != entries_.end()) return it->second;
        std::shared_ptr<const T> loaded = load(engine, name);
        entries_.emplace(std::string(name), loaded);
        return loaded;
    }

private:
    std::shared_ptr<const T> load(Engine& engine, std::string_view name) {
        const std::string quoted = what_ + " '" + std::string(name) + "'";
        if (!content_) {
            engine.log().error(quoted + ": no content is loaded");
            return nullptr;
        }
        const auto path = content_->assetPath(kind_, name);
        if (!path) {
            engine.log().error("no " + quoted + " in the content folder");
            return nullptr;
        }
        ContentFileReader reader(contentFileName(*content_, *path), content_);
        std::shared_ptr<const T> asset = parse_(*path, reader);
        for (const ContentProblem& p : reader.problems())
            engine.log().error(p.text());
        return reader.ok() ? asset : nullptr;
    }

    std::string kind_;
    std::string what_;
    Parse parse_;
    const Content* content_ = nullptr;
    std::map<std::string, std::shared_ptr<const T>, std::less<>> entries_;
};

// Reads every asset of a kind without using any, for the content check; all problems found.
template <class T>
std::vector<ContentProblem> checkContentAssets(const Content& content, std::string_view kind,
                                               const typename ContentAssetCache<T>::Parse& parse) {
    std::vector<ContentProblem> problems;
    for (const std::string& name : content.assetNames(kind)) {
        const auto path = content.assetPath(kind, name);
        ContentFileReader reader(contentFileName(content, *path), &content);
        parse(*path, reader);
        problems.insert(problems.end(), reader.problems().begin(), reader.problems().end());
    }
    return problems;
}

} // namespace lv
