#pragma once
// Checks a component type makes of its content once the whole scene is built and its references
// resolved: what a single field cannot tell (a list that must hold a tile in every slot, a link to
// an object that must carry a certain component). The validator and every scene load run them;
// a problem is reported like any other content error, with the file, the object and the field.
//
//   void MemoryBridgeManager::checkContent(ContentCheck& check) const {
//       if (!mT[3]) check.problem("mT/3", "empty: every slot needs a tile");
//   }
//   type.check(&MemoryBridgeManager::checkContent);    // in describe()
#include <string>
#include <string_view>
#include <vector>

namespace lv {

class ComponentRegistry;
class SceneObject;
struct ContentProblem;

class ContentCheck {
public:
    virtual ~ContentCheck() = default;
    // field: the field's name, with a list index where it helps ("mT/3").
    virtual void problem(std::string_view field, std::string reason) = 0;
};

// Runs the checks of every component under the roots (switched on or not), adding a problem per
// failure: file, "object Path, Type.field", reason.
void checkComponents(const std::vector<SceneObject*>& roots, const ComponentRegistry& registry,
                     const std::string& file, std::vector<ContentProblem>& problems);

} // namespace lv
