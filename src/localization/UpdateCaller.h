#pragma once
// Calls plain records that are not components (dialogue lines) once per frame, so they can follow
// the language like labels do. The callback list is class-wide and outlives scenes: a record
// added while no UpdateCaller exists is first called in the first frame of a scene that has one.
// One UpdateCaller broadcasts; a second copy removes itself (the component only) when created.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/Describe.h"
#include "platform/core/Component.h"

namespace lv {

// Callbacks in the order they were added. The same object and operation added twice is called
// twice and is taken out once per removal, first added first. Adding or removing during a
// broadcast is safe: what is added waits for the next broadcast, what is removed is not called.
class UpdateCallbacks {
public:
    void add(const void* object, std::string operation, std::function<void()> callback);
    void remove(const void* object, std::string_view operation);
    void callAll();
    size_t size() const;
    bool empty() const { return size() == 0; }
    void clear() { entries_.clear(); }

private:
    struct Entry {
        const void* object;
        std::string operation;
        std::function<void()> callback;
        bool removed = false;
    };
    std::vector<Entry> entries_;
    int depth_ = 0; // broadcasts under way; removals only mark entries until they end
};

class UpdateCaller : public Component {
    LV_COMPONENT(UpdateCaller)
    static inline Handle<UpdateCaller> instance;
    static inline UpdateCallbacks OnUpdate;

    void onCreate() override;
    void onFrame() override;
};

} // namespace lv
