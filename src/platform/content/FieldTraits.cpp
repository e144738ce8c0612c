/*
 * Helpers behind the FieldTraits readers: they check a JSON value, report what is wrong through
 * ReadContext and hand back a plain C++ value. parseColour goes through readFloats for lists, and
 * readFloats through readNumber, so a bad element gives one message, from the innermost check. The
 * enum half keeps one table of member names by type; a type's names must be set before a field of
 * that type is read, or the reader reports it as unregistered.
 */
#include "platform/content/FieldTraits.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

namespace lv {

namespace {
// Built on first use, so names may be registered during static initialisation. Map nodes stay put,
// so a pointer from get survives the adding of other types.
std::map<std::type_index, std::vector<std::pair<std::string, int>>>& enumTable() {
    static std::map<std::type_index, std::vector<std::pair<std::string, int>>> table;
    return table;
}
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

void EnumNames::set(std::type_index type, std::vector<std::pair<std::string, int>> members) {
    enumTable()[type] = std::move(members);
}

const std::vector<std::pair<std::string, int>>* EnumNames::get(std::type_index type) {
    auto it = enumTable().find(type);
    return it == enumTable().end() ? nullptr : &it->second;
}

namespace detail {

std::string jsonTypeName(const nlohmann::json& j) {
    if (j.is_null()) return "null";
    if (j.is_boolean()) return "a boolean";
    if (j.is_number()) return "a number";
    if (j.is_string()) return "a string";
    if (j.is_array()) return "a list";
    return "an object";
}

// %g keeps six significant digits, so the largest int, 2147483647, shows as 2.14748e+09.
std::string shortNumber(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

bool readNumber(const nlohmann::json& j, double& out, ReadContext& ctx) {
    if (!j.is_number()) {
        ctx.error("expected a number, got " + jsonTypeName(j));
        return false;
    }
    out = j.get<double>();
    if (!std::isfinite(out)) {
        ctx.error("expected a finite number");
        return false;
    }
    return true;
}

// n may be at most 4, the size of tmp. Numbers gather in tmp first, so a bad third one leaves out
// untouched.
bool readFloats(const nlohmann::json& j, float* out, int n, ReadContext& ctx) {
    if (!j.is_array() || int(j.size()) != n) {
        ctx.error("expected a list of " + std::to_string(n) + " numbers");
        return false;
    }
    float tmp[4];
    for (int i = 0; i < n; ++i) {
        double d;
        if (!readNumber(j[size_t(i)], d, ctx)) return false;
        if (std::abs(d) > double(std::numeric_limits<float>::max())) {
            ctx.error("a number too large for the game (" + std::to_string(d) + ")");
            return false;
        }
        tmp[i] = float(d);
    }
    for (int i = 0; i < n; ++i)
        out[i] = tmp[i];
    return true;
}

glm::vec4 parseColour(const nlohmann::json& j, ReadContext& ctx, bool& ok) {
    ok = false;
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            float c[4] = {0, 0, 0, 1};
            bool good = true;
            // The digits of a pair sit at i + 1 and i + 2: "#FF8000" gives 255, 128 and 0 over
            // 255, about (1, 0.5, 0), and alpha keeps its 1.
            for (size_t i = 0; i + 1 < s.size(); i += 2) {
                const int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
                if (hi < 0 || lo < 0)
                    good = false;
                else
                    c[i / 2] = float(hi * 16 + lo) / 255.0f;
            }
            if (good) {
                ok = true;
                return {c[0], c[1], c[2], c[3]};
            }
        }
        ctx.error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
        return {};
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Starts as all ones, so a list of 3 numbers is opaque.
        glm::vec4 c(1);
        if (!readFloats(j, &c.x, int(j.size()), ctx)) return {};
        ok = true;
        return c;
    }
    ctx.error("expected a colour: a list of 3 or 4 numbers or \"#RRGGBBAA\"");
    return {};
}

void splitComponentPath(const std::string& ref, std::string& path, std::string& type) {
    // The last colon splits: "A:B:Lamp" gives the path "A:B" and the type "Lamp".
    const size_t colon = ref.rfind(':');
    if (colon == std::string::npos) {
        path = ref;
        type.clear();
    } else {
        path = ref.substr(0, colon);
        type = ref.substr(colon + 1);
    }
}

} // namespace detail
} // namespace lv
