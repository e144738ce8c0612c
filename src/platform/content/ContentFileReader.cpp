#include "platform/content/ContentFileReader.h"

#include "platform/content/FieldTraits.h"
#include "platform/content/JsonFile.h"

namespace lv {

std::string contentFileName(const Content& content, const std::filesystem::path& file) {
    // Asset paths are made from the root, so the name is almost always found by comparing the
    // two; resolving them on disk would cost a system call per folder of the path.
    const std::filesystem::path inside = file.lexically_relative(content.root());
    if (!inside.empty() && *inside.begin() != "..") return inside.generic_string();
    std::error_code ec;
    const std::filesystem::path shown = std::filesystem::relative(file, content.root(), ec);
    return ec || shown.empty() ? file.string() : shown.generic_string();
}

ContentFileReader::ContentFileReader(std::string file, const Content* assets)
    : file_(std::move(file)), assets_(assets) {}

void ContentFileReader::problem(const std::string& jsonPath, std::string reason) {
    // An empty path means the whole document and is shown as "/".
    problems_.push_back({file_, jsonPath.empty() ? "/" : jsonPath, std::move(reason)});
}

std::optional<nlohmann::json> ContentFileReader::load(const std::filesystem::path& path) {
    std::string error;
    auto json = readJsonFile(path, error);
    if (!json) problem("/", error);
    return json;
}

bool ContentFileReader::object(const nlohmann::json& j, const std::string& jsonPath,
                               std::initializer_list<std::string_view> keys) {
    if (!j.is_object()) {
        problem(jsonPath, "expected an object, got " + detail::jsonTypeName(j));
        return false;
    }
    // Goes on after a bad key so that one pass reports them all. "comment" is accepted in any
    // object without being listed.
    bool good = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = it.key() == "comment";
        for (std::string_view k : keys)
            known = known || it.key() == k;
        if (known) continue;
        std::string allowed;
        for (std::string_view k : keys)
            allowed += (allowed.empty() ? "" : ", ") + std::string(k);
        problem(jsonPointerAppend(jsonPath, it.key()), "unknown key (expected one of " + allowed + ")");
        good = false;
    }
    return good;
}

bool ContentFileReader::list(const nlohmann::json& object, const std::string& objectPath,
                             std::string_view key, Need need,
                             const std::function<void(const nlohmann::json&, const std::string&)>& each) {
    auto it = object.find(key);
    if (it == object.end()) return missing(objectPath, key, need);
    const std::string path = jsonPointerAppend(objectPath, std::string(key));
    if (!it->is_array()) {
        problem(path, "expected a list, got " + detail::jsonTypeName(*it));
        return false;
    }
    // Comparing counts catches problems that each reports itself: with 2 before and 3 after, the
    // result is false, though every element was still visited.
    const size_t before = problems_.size();
    for (size_t i = 0; i < it->size(); ++i)
        each((*it)[i], jsonPointerAppend(path, i));
    return problems_.size() == before;
}

const nlohmann::json* ContentFileReader::find(const nlohmann::json& object, std::string_view key) {
    auto it = object.find(key);
    // Points into object, so it is valid only while that value is alive and unchanged.
    return it == object.end() ? nullptr : &*it;
}

bool ContentFileReader::missing(const std::string& objectPath, std::string_view key, Need need) {
    if (need == Need::Optional) return true;
    // Reported at the enclosing object, since an absent member has no place of its own.
    problem(objectPath, "missing \"" + std::string(key) + "\"");
    return false;
}

void ContentFileReader::deferObject(std::string, std::function<std::string(SceneObject*)>) {
    error("an asset file cannot refer to scene objects");
}

bool ContentFileReader::hasAsset(std::string_view kind, std::string_view name) {
    // Without a Content every asset counts as missing.
    return assets_ && assets_->hasAsset(kind, name);
}

} // namespace lv
