#include "platform/content/ContentCheck.h"

#include "platform/content/Content.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"

namespace lv {

namespace {
// Names the place ("object 'Path', Type") only when there is a problem to report: most checks
// find none, and an object's path is made by walking up to its root.
class Collector : public ContentCheck {
public:
    Collector(const std::string& file, const SceneObject& object, const std::string& type,
              std::vector<ContentProblem>& out)
        : file_(file), object_(object), type_(type), out_(out) {}
    void problem(std::string_view field, std::string reason) override {
        out_.push_back({file_, "object '" + object_.path() + "', " + type_ + "." + std::string(field),
                        std::move(reason)});
    }

private:
    const std::string& file_;
    const SceneObject& object_;
    const std::string& type_;
    std::vector<ContentProblem>& out_;
};

void visit(SceneObject& o, const ComponentRegistry& registry, const std::string& file,
           std::vector<ContentProblem>& problems) {
    for (Component* c : o.components()) {
        const ComponentType* type = registry.typeOf(*c);
        if (!type || !type->check) continue;
        Collector collector(file, o, type->name, problems);
        type->check(*c, collector);
    }
    for (SceneObject* child : o.children())
        visit(*child, registry, file, problems);
}
} // namespace

void checkComponents(const std::vector<SceneObject*>& roots, const ComponentRegistry& registry,
                     const std::string& file, std::vector<ContentProblem>& problems) {
    for (SceneObject* root : roots)
        if (root) visit(*root, registry, file, problems);
}

} // namespace lv
