#pragma once
// value() and member() read through FieldTraits: include FieldTraits.h where they are used.
// Reads one asset file (an animation clip, a controller, a synthesised sound) into plain data and
// collects every problem with the file and the JSON path, the way scene files are reported.
// Values go through FieldTraits, so vectors, colours and rotations are written as in scenes.
//
// Animation and audio both read their asset files with it; it would sit as well in
// platform/content beside the scene loader.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/Content.h"
#include "platform/content/FieldTraitsFwd.h"
#include "platform/content/JsonFile.h"

namespace lv {

// How messages name a content file: relative to the content folder ("sounds/Click.json").
std::string contentFileName(const Content& content, const std::filesystem::path& file);

class ContentFileReader : public ReadContext {
public:
    enum class Need { Required, Optional };

    // file is the name used in messages ("animations/clips/Walk.json"); assets answers asset
    // look-ups and may be null.
    ContentFileReader(std::string file, const Content* assets);

    const std::string& file() const { return file_; }
    const std::vector<ContentProblem>& problems() const { return problems_; }
    bool ok() const { return problems_.empty(); }
    void problem(const std::string& jsonPath, std::string reason);

    // The whole file; nullopt (reported) when it cannot be read or is not JSON.
    std::optional<nlohmann::json> load(const std::filesystem::path& path);

    // Checks that j is an object whose keys are all among keys: a misspelt key is reported,
    // never silently ignored.
    bool object(const nlohmann::json& j, const std::string& jsonPath,
                std::initializer_list<std::string_view> keys);

    template <class T> bool value(const nlohmann::json& j, const std::string& jsonPath, T& out) {
        const size_t before = problems_.size();
        const std::string outer = std::exchange(at_, jsonPath);
        FieldTraits<T>::read(j, out, *this);
        at_ = outer;
        return problems_.size() == before;
    }

    // A member of an object; an absent optional member leaves out unchanged.
    template <class T>
    bool member(const nlohmann::json& object, const std::string& objectPath, std::string_view key, T& out,
                Need need) {
        const nlohmann::json* found = find(object, key);
        if (!found) return missing(objectPath, key, need);
        return value(*found, jsonPointerAppend(objectPath, std::string(key)), out);
    }

    // Visits each element of a list member with its JSON path.
    bool list(const nlohmann::json& object, const std::string& objectPath, std::string_view key, Need need,
              const std::function<void(const nlohmann::json&, const std::string&)>& each);

    // ReadContext
    void error(std::string message) override { problem(at_, std::move(message)); }
    void deferObject(std::string path, std::function<std::string(SceneObject*)> assign) override;
    bool hasAsset(std::string_view kind, std::string_view name) override;

private:
    // Out of line so that this header needs no more of the JSON library than its names.
    static const nlohmann::json* find(const nlohmann::json& object, std::string_view key);
    bool missing(const std::string& objectPath, std::string_view key, Need need);

    std::string file_;
    const Content* assets_;
    std::string at_;
    std::vector<ContentProblem> problems_;
};

} // namespace lv
