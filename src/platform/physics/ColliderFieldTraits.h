#pragma once
// Content reads and writes a collider's or a body's watched field as the value it holds.
#include "platform/content/FieldTraits.h"
#include "platform/physics/ColliderField.h"

namespace lv {

template <class T, class Edits> struct FieldTraits<WatchedField<T, Edits>> {
    static std::string kind() { return FieldTraits<T>::kind(); }
    static void read(const nlohmann::json& j, WatchedField<T, Edits>& field, ReadContext& ctx) {
        T value = field;
        FieldTraits<T>::read(j, value, ctx);
        field = value;
    }
    static nlohmann::json write(const WatchedField<T, Edits>& field) {
        return FieldTraits<T>::write(field.get());
    }
};

} // namespace lv
