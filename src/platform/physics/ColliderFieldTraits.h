#pragma once
// Content reads and writes a ColliderField as the value it holds.
#include "platform/content/FieldTraits.h"
#include "platform/physics/ColliderField.h"

namespace lv {

template <class T> struct FieldTraits<ColliderField<T>> {
    static std::string kind() { return FieldTraits<T>::kind(); }
    static void read(const nlohmann::json& j, ColliderField<T>& field, ReadContext& ctx) {
        T value = field;
        FieldTraits<T>::read(j, value, ctx);
        field = value;
    }
    static nlohmann::json write(const ColliderField<T>& field) { return FieldTraits<T>::write(field.get()); }
};

} // namespace lv
