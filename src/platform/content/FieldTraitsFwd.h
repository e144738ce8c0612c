#pragma once
// The light half of FieldTraits.h: what a header needs to name a field kind, declare a
// FieldTraits specialisation or implement ReadContext, without the whole JSON library.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace lv {

class SceneObject;
class ComponentRegistry;

// What a field reader may ask of the loader while it reads one value.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    // A problem with the value being read; the loader adds the file and the JSON path.
    virtual void error(std::string message) = 0;
    // Resolves an object path once every object of the file exists. assign returns an error
    // message, or an empty string when it took the object (null when the path is null/empty).
    virtual void deferObject(std::string path, std::function<std::string(SceneObject*)> assign) = 0;
    // Whether content has a named asset of that kind ("template", "clip", "picture", ...).
    virtual bool hasAsset(std::string_view kind, std::string_view name) = 0;
    // The registry the loader builds with, for fields that name operations; null when unknown.
    virtual const ComponentRegistry* registry() const { return nullptr; }
    // How many scenes the build list holds, when the loader knows it.
    virtual std::optional<int> sceneCount() const { return std::nullopt; }
};

// Member names of enums, registered with ComponentRegistry::addEnum.
struct EnumNames {
    static void set(std::type_index type, std::vector<std::pair<std::string, int>> members);
    static const std::vector<std::pair<std::string, int>>* get(std::type_index type);
};

template <class T, class Enable = void> struct FieldTraits;

} // namespace lv
