#include "localization/UpdateCaller.h"
#include "platform/content/Registry.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace lv {

void UpdateCaller::describe(TypeBuilder<UpdateCaller>&) {}

void UpdateCallbacks::add(const void* object, std::string operation, std::function<void()> callback) {
    entries_.push_back({object, std::move(operation), std::move(callback)});
}

void UpdateCallbacks::remove(const void* object, std::string_view operation) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->removed || it->object != object || it->operation != operation) continue;
        if (depth_ > 0)
            it->removed = true;
        else
            entries_.erase(it);
        return;
    }
}

size_t UpdateCallbacks::size() const {
    return size_t(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }));
}

void UpdateCallbacks::callAll() {
    ++depth_;
    // By index and up to the count at the start: a callback may add or remove others.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
        if (entries_[i].removed) continue;
        std::function<void()> call = entries_[i].callback; // the entry may move while it runs
        call();
    }
    if (--depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

void UpdateCaller::onCreate() {
    if (!instance) {
        instance = this;
    } else if (instance.get() != this) {
        engine().destroy(this);
    }
}

void UpdateCaller::onFrame() {
    // A second copy lives on until the end of its first frame; it must not broadcast meanwhile.
    if (instance.get() != this) return;
    if (!OnUpdate.empty()) OnUpdate.callAll();
}

} // namespace lv
