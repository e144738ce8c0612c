#include "platform/input/PageKeyName.h"

#include <cctype>
#include <map>

#include "platform/input/KeyName.h"

namespace lv {

namespace {
bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}
} // namespace

std::string pageKeyName(const std::string& key, const std::string& code) {
    static const std::map<std::string, std::string> named = {
        {"Space", "space"},
        {"Enter", "return"},
        {"NumpadEnter", "keypad enter"},
        {"Escape", "escape"},
        {"Tab", "tab"},
        {"Backspace", "backspace"},
        {"ArrowLeft", "left"},
        {"ArrowRight", "right"},
        {"ArrowUp", "up"},
        {"ArrowDown", "down"},
        {"ShiftLeft", "left shift"},
        {"ShiftRight", "right shift"},
        {"ControlLeft", "left ctrl"},
        {"ControlRight", "right ctrl"},
        {"AltLeft", "left alt"},
        {"AltRight", "right alt"},
        {"Delete", "delete"},
        {"Home", "home"},
        {"End", "end"},
        {"PageUp", "pageup"},
        {"PageDown", "pagedown"},
    };
    if (auto it = named.find(code); it != named.end()) return it->second;
    if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F' &&
        std::isdigit(static_cast<unsigned char>(code[1])))
        return normalizedKeyName(code);
    // Printable keys by what they type, as the desktop names them; letters in lower case.
    if (key.size() == 1 && key[0] != ' ')
        return normalizedKeyName(std::string(1, char(std::tolower(static_cast<unsigned char>(key[0])))));
    // A key that types something longer (a dead key, a composed letter) by where it sits.
    if (startsWith(code, "Key") && code.size() == 4) return normalizedKeyName(code.substr(3));
    if (startsWith(code, "Digit") && code.size() == 6) return code.substr(5);
    return {};
}

} // namespace lv
