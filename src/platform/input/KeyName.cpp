/*
 * Brings key names to one spelling and tests whether a name is a known key. The test compares
 * exact lower-case text, so a name has to be normalised first, as the script reader does.
 */
#include "platform/input/KeyName.h"

namespace lv {

std::string normalizedKeyName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        // Drops a space at the start or after another one, so "  Left  Shift " becomes "left shift
        // " and the line after the loop removes the one space that can remain.
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

bool isKnownKeyName(std::string_view name) {
    if (name.size() == 1) return name[0] > ' ' && name[0] <= '~';
    static const char* const kNamed[] = {
        "space",    "return",       "escape",      "tab",       "backspace",  "delete",      "insert",
        "home",     "end",          "pageup",      "pagedown",  "up",         "down",        "left",
        "right",    "left shift",   "right shift", "left ctrl", "right ctrl", "left alt",    "right alt",
        "left gui", "right gui",    "capslock",    "numlock",   "scrolllock", "printscreen", "pause",
        "menu",     "keypad enter", "keypad +",    "keypad -",  "keypad *",   "keypad /",    "keypad .",
        "keypad =", "enter"};
    for (const char* n : kNamed)
        if (name == n) return true;
    auto digitsFrom = [&](std::string_view prefix, int lo, int hi) {
        if (name.substr(0, prefix.size()) != prefix || name.size() == prefix.size()) return false;
        int n = 0;
        for (char c : name.substr(prefix.size())) {
            // The bound on n stops long digit strings before they can overflow: "f9999" reaches
            // 999 and is refused at its fourth digit.
            if (c < '0' || c > '9' || n > 100) return false;
            n = n * 10 + (c - '0');
        }
        return n >= lo && n <= hi;
    };
    return digitsFrom("f", 1, 24) || digitsFrom("keypad ", 0, 9);
}

} // namespace lv
