#pragma once

#include <functional>
#include <map>
#include <string>

namespace lv::test {

// Stands in for getenv so tests never touch the real environment.
inline std::function<const char*(const char*)> environmentOf(const std::map<std::string, std::string>& vars) {
    return [&vars](const char* name) -> const char* {
        const auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
    };
}

} // namespace lv::test
