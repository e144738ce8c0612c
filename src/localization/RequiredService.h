#pragma once
// Game components reach the stores and the device through engine services. A run without one is a
// set-up mistake, not a content one: the hook stops with a message naming what is missing, which
// the engine logs with the object and the component.
#include <stdexcept>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace lv {

template <class T> T& requiredService(const Component& c, const char* what) {
    if (T* s = c.engine().template service<T>()) return *s;
    throw std::runtime_error(std::string("the run has no ") + what);
}

} // namespace lv
