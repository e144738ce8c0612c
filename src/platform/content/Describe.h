#pragma once
// Registration beside the class. A component type that content may name declares itself in its
// class body and describes its fields and operations in its own .cpp, naming each member once:
//
//   class SplashScreen : public Component {
//       LV_COMPONENT(SplashScreen) // leaves the class body public
//       int nextScene = 1;
//       void NextButton();
//   };
//
//   void SplashScreen::describe(TypeBuilder<SplashScreen>& type) {
//       type.LV_FIELD(nextScene).LV_OP(NextButton);
//       type.field("legacyKey", &Self::nextScene); // only where the key differs
//   }
//
// A type with nothing for content to set still defines an empty describe. describe is a member,
// so it may name private members (AudioSource keeps its settings private).
//
// Its folder's registration function then lists it: registry.add<SplashScreen>().
// This header stays light (no JSON) so that component headers can include it.
#include <string_view>

namespace lv {
template <class T> class TypeBuilder;
class ContentCheck; // for types that check their built content (ContentCheck.h)
} // namespace lv

#define LV_COMPONENT(Type) LV_COMPONENT_NAMED(Type, #Type)

// A type whose content name differs from its class name (UiImage is "Image" in content).
#define LV_COMPONENT_NAMED(Type, contentName)                                                                \
public:                                                                                                      \
    using Self = Type;                                                                                       \
    static constexpr std::string_view contentTypeName = contentName;                                         \
    static void describe(::lv::TypeBuilder<Type>& type);

// Inside describe(): a field or an operation whose content name is the member's own name.
#define LV_FIELD(member) field(#member, &Self::member)
#define LV_OP(name) op(#name, &Self::name)
