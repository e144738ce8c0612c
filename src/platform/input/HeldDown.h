#pragma once
// What a live back-end (the window's SDL events, the page's) has reported down and not yet up:
// keys, mouse buttons, and fingers under the device's own ids, each given the lowest game finger
// id free while it is down. When the window or the page loses the input, everything still down
// is let go, so nothing sticks.
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/input/Input.h"

namespace lv {

template <class DeviceFinger> class HeldDown {
public:
    std::set<std::string> keys;
    std::set<int> buttons;

    // The game's id of a finger that is down; none for one that went down before we listened.
    std::optional<int> finger(const DeviceFinger& f) const {
        auto it = fingers_.find(f);
        return it == fingers_.end() ? std::nullopt : std::optional<int>(it->second);
    }
    // A finger going down keeps the id it has, or takes the lowest one free.
    int fingerDown(const DeviceFinger& f) {
        if (auto id = finger(f)) return *id;
        std::set<int> used;
        for (const auto& [device, id] : fingers_)
            used.insert(id);
        int id = 0;
        while (used.contains(id))
            ++id;
        fingers_.emplace(f, id);
        return id;
    }
    void fingerUp(const DeviceFinger& f) { fingers_.erase(f); }

    void releaseAll(Input& input) {
        for (const std::string& k : keys)
            input.post(InputEvent::keyEvent(false, k));
        for (int b : buttons)
            input.post(InputEvent::mouseButton(b, false));
        for (const auto& [device, id] : fingers_)
            input.post(InputEvent::touch(InputEvent::Type::TouchCancel, id, {0, 0}));
        keys.clear();
        buttons.clear();
        fingers_.clear();
    }

private:
    std::map<DeviceFinger, int> fingers_;
};

} // namespace lv
