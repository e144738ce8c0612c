#include "platform/app/Trace.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/content/Registry.h"

namespace lv {

namespace {
// Rounded so the trace reads well; still exact to the microsecond.
double roundedTime(double t) {
    return std::round(t * 1e6) / 1e6;
}
} // namespace

bool Trace::open(const std::string& file, Engine& engine, const ComponentRegistry& registry,
                 std::vector<std::string> watches) {
    out_.open(file, std::ios::binary | std::ios::trunc);
    if (!out_) return false;
    engine_ = &engine;
    registry_ = &registry;
    for (std::string& w : watches)
        watches_.push_back({std::move(w), "", false});
    engine.log().addSink([this](LogLevel level, std::string_view text) {
        line("log", nlohmann::json(std::string(text)).dump(),
             level == LogLevel::Info ? "" : std::string(",\"level\":\"") + logLevelName(level) + "\"");
    });
    engine.onSceneActivated([this](const SceneInfo& s) {
        line("scene", nlohmann::json{{"index", s.index}, {"name", s.name}}.dump());
    });
    return true;
}

void Trace::line(const std::string& key, const std::string& jsonValue, const std::string& extra) {
    if (!out_) return;
    const Time& t = engine_->time();
    out_ << "{\"frame\":" << t.frame << ",\"t\":" << nlohmann::json(roundedTime(t.realTime)).dump() << ",\""
         << key << "\":" << jsonValue << extra << "}\n";
}

// "Player/Model:PlayerControl.walkSpeed" -> the field's JSON value, or null when not there.
std::string Trace::readWatch(const std::string& watched) const {
    const size_t colon = watched.rfind(':');
    const size_t dot = watched.find('.', colon);
    SceneObject* o = engine_->findByPath(watched.substr(0, colon));
    if (!o) return "null";
    const std::string type = watched.substr(colon + 1, dot - colon - 1);
    const std::string field = watched.substr(dot + 1);
    for (Component* c : o->components()) {
        if (c->typeName() != type) continue;
        const ComponentType* info = registry_->typeOf(*c);
        const FieldInfo* f = info ? info->field(field) : nullptr;
        if (f) return f->write(*c).dump();
        if (field == "enabled") return c->enabled() ? "true" : "false";
    }
    if (type == "SceneObject" && field == "active") return o->activeInHierarchy() ? "true" : "false";
    return "null";
}

void Trace::endFrame() {
    for (Watch& w : watches_) {
        std::string now = readWatch(w.watched);
        if (w.seen && now == w.last) continue;
        w.seen = true;
        w.last = now;
        line("watch", nlohmann::json(w.watched).dump(), ",\"value\":" + now);
    }
    out_.flush();
}

} // namespace lv
