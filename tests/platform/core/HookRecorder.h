#pragma once
// A component that writes every hook it receives into a shared transcript, so tests can compare
// the exact order of calls.
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace lv::test {

struct Transcript {
    std::vector<std::string> lines;
    void add(const std::string& s) { lines.push_back(s); }
    void clear() { lines.clear(); }
};

class HookRecorder : public Component {
public:
    HookRecorder() = default;
    // Hooks run inside addComponent, so the transcript must be known at construction.
    HookRecorder(Transcript& t, std::string l) : out(&t), label(std::move(l)) {}
    Transcript* out = nullptr;
    std::string label;
    int order = 0;
    bool recordFrames = true;

    int creationOrder() const override { return order; }
    void onCreate() override { rec("create"); }
    void onEnable() override { rec("enable"); }
    void onBegin() override { rec("begin"); }
    void onFrame() override {
        if (recordFrames) rec("frame");
    }
    void onDisable() override { rec("disable"); }
    void onDestroy() override { rec("destroy"); }

private:
    void rec(const char* hook) {
        if (out) out->add(label + "." + hook);
    }
};

inline HookRecorder* addRecorder(SceneObject* o, Transcript& t, std::string label) {
    return o->addComponent<HookRecorder>(t, std::move(label));
}

constexpr double kFrame = 1.0 / 60.0;

} // namespace lv::test
