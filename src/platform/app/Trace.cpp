/*
 * Writes what happens in a run as one JSON object per line. Log text, scene changes and sounds
 * arrive through callbacks that open() hooks up and are written at once, while watches are polled
 * in endFrame() and written only when their text changes. All of them pass through line(), which
 * stamps the frame and time from the engine. Values are rounded before they are turned into text,
 * so the comparison of watches ignores tiny movements.
 */
#include "platform/app/Trace.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/content/Registry.h"
#include "platform/core/SceneObject.h"

namespace lv {

namespace {

constexpr const char* kTimeScale = "time.scale";
// Names and log text may hold any bytes (a broken content file, a preference value): the trace
// writes them with U+FFFD in place of what is not UTF-8 rather than stopping the game.
constexpr auto kReplaceBadBytes = nlohmann::json::error_handler_t::replace;

// Rounded so the trace reads well; still exact to the microsecond.
double roundedTime(double t) {
    // For example, 1.23456789 becomes 1.234568.
    return std::round(t * 1e6) / 1e6;
}

// Rounded to `places` decimals, with -0 written as 0 so a value at rest reads the same.
double rounded(double v, double places) {
    const double scale = std::pow(10.0, places);
    // With 3 places, -0.0004 scales to -0.4 and rounds to -0. That compares equal to 0, so the
    // next line returns a plain 0 and the text does not flip between "-0.0" and "0.0".
    const double r = std::round(v * scale) / scale;
    return r == 0 ? 0.0 : r;
}

// Gives a compact array such as [1.5,0.0,-2.0].
std::string vectorValue(const glm::vec3& v, double places) {
    return nlohmann::json::array({rounded(v.x, places), rounded(v.y, places), rounded(v.z, places)})
        .dump(-1, ' ', false, kReplaceBadBytes);
}

// "Path:Transform.<name>", or "" when the name is not one of them.
std::string transformValue(const SceneObject& o, const std::string& name) {
    constexpr double kMillimetre = 3, kHundredthDegree = 2;
    if (name == "position") return vectorValue(o.position(), kMillimetre);
    if (name == "localPosition") return vectorValue(o.localPosition(), kMillimetre);
    if (name == "rotation") return vectorValue(o.eulerAngles(), kHundredthDegree);
    if (name == "localRotation") return vectorValue(o.localEulerAngles(), kHundredthDegree);
    if (name == "scale") return vectorValue(o.localScale(), kMillimetre);
    if (name == "lossyScale") return vectorValue(o.lossyScale(), kMillimetre);
    // Empty is never the text of a real value here, so readWatch() can take it to mean an unknown
    // name and write null.
    return "";
}

std::string sceneObjectValue(const SceneObject& o, const std::string& name) {
    if (name == "active" || name == "activeInHierarchy") return o.activeInHierarchy() ? "true" : "false";
    if (name == "activeSelf") return o.activeSelf() ? "true" : "false";
    return "";
}

// Returns "" when the animator has no such parameter, which lets the caller go on searching.
std::string parameterValue(const Animator& animator, const std::string& name) {
    ParameterType type;
    ParameterValue value;
    if (!animator.readParameter(name, type, value)) return "";
    switch (type) {
    case ParameterType::Float:
        return nlohmann::json(rounded(value.number, 4)).dump(-1, ' ', false, kReplaceBadBytes);
    case ParameterType::Int:
        return std::to_string(value.integer);
    case ParameterType::Bool:
    case ParameterType::Trigger:
        break;
    }
    // Bool and Trigger both leave the switch to end here, since each keeps its state in the flag.
    return value.flag ? "true" : "false";
}

} // namespace

// Checks the shape only, not whether the object or field exists. The last colon splits off the
// path, so a path may itself hold colons: "A:B:Door.open" has the path "A:B". "Door:.open" fails
// for its empty type and "Door:Lock." for its empty field.
bool Trace::validWatch(const std::string& watched) {
    if (watched == kTimeScale) return true;
    const size_t colon = watched.rfind(':');
    if (colon == std::string::npos) return false;
    const size_t dot = watched.find('.', colon);
    return dot != std::string::npos && dot > colon + 1 && dot + 1 < watched.size();
}

bool Trace::open(const std::string& file, Engine& engine, const ComponentRegistry& registry,
                 std::vector<std::string> watches) {
    out_.open(file, std::ios::binary | std::ios::trunc);
    if (!out_) return false;
    // Set before the callbacks are hooked up, because line() reads the time through this pointer.
    engine_ = &engine;
    registry_ = &registry;
    for (std::string& w : watches)
        watches_.push_back({std::move(w), "", false});
    // The callbacks capture this object's address, so it must not move or go away while the engine
    // can still call them. The session hands it to the engine as a service once it is open.
    engine.log().addSink([this](LogLevel level, std::string_view text) {
        line("log", nlohmann::json(std::string(text)).dump(-1, ' ', false, kReplaceBadBytes),
             level == LogLevel::Info ? "" : std::string(",\"level\":\"") + logLevelName(level) + "\"");
    });
    engine.onSceneActivated([this](const SceneInfo& s) {
        line("scene",
             nlohmann::json{{"index", s.index}, {"name", s.name}}.dump(-1, ' ', false, kReplaceBadBytes));
    });
    // Looked up once: with no audio system at this point, the trace has no sound lines.
    if (auto* audio = engine.service<AudioSystem>())
        audio->addListener([this](const SoundEvent& event) { soundLine(event); });
    return true;
}

// Pastes its arguments in unescaped: jsonValue must already be valid JSON, and extra must be empty
// or start with a comma. Key "watch", value "\"time.scale\"" and extra ",\"value\":1.0" end the
// line with "watch":"time.scale","value":1.0}.
void Trace::line(const std::string& key, const std::string& jsonValue, const std::string& extra) {
    // Once a write has failed the stream stays failed, so later lines are dropped and the game
    // runs on.
    if (!out_) return;
    const Time& t = engine_->time();
    out_ << "{\"frame\":" << t.frame
         << ",\"t\":" << nlohmann::json(roundedTime(t.realTime)).dump(-1, ' ', false, kReplaceBadBytes)
         << ",\"" << key << "\":" << jsonValue << extra << "}\n";
}

void Trace::soundLine(const SoundEvent& event) {
    // nlohmann's ordered_json keeps the keys in the order written, so the line reads as documented.
    nlohmann::ordered_json sound;
    // A missing clip or source is written as an empty string, so the keys are the same on every
    // line of a kind.
    sound["clip"] = event.clip ? event.clip->name : "";
    sound["source"] = event.source ? event.source->object().path() : "";
    if (event.kind == SoundEvent::Kind::Started) {
        sound["loop"] = event.loop;
        sound["volume"] = rounded(event.volume, 4);
        sound["oneShot"] = event.oneShot;
        line("sound", sound.dump(-1, ' ', false, kReplaceBadBytes));
    } else {
        sound["reason"] = event.kind == SoundEvent::Kind::Ended ? "ended" : "stopped";
        line("soundStop", sound.dump(-1, ' ', false, kReplaceBadBytes));
    }
}

// "Player/Model:PlayerControl.walkSpeed" -> the value's JSON, or null when it is not there.
std::string Trace::readWatch(const std::string& watched) const {
    if (watched == kTimeScale)
        return nlohmann::json(engine_->time().timeScale).dump(-1, ' ', false, kReplaceBadBytes);
    // Relies on the shape validWatch() accepts. In "Player/Model:PlayerControl.walkSpeed" the
    // colon is at 12 and the dot at 26, so the type is the 13 characters from 13 and the field
    // starts at 27.
    const size_t colon = watched.rfind(':');
    const size_t dot = watched.find('.', colon);
    SceneObject* o = engine_->findByPath(watched.substr(0, colon));
    if (!o) return "null";
    const std::string type = watched.substr(colon + 1, dot - colon - 1);
    const std::string field = watched.substr(dot + 1);
    if (type == "Transform") {
        std::string v = transformValue(*o, field);
        return v.empty() ? "null" : v;
    }
    if (type == "SceneObject") {
        std::string v = sceneObjectValue(*o, field);
        return v.empty() ? "null" : v;
    }
    // An object may hold several components of one type; the first that can answer wins. Within a
    // component a registered field comes before "enabled", and that before an animator parameter
    // of the same name.
    for (Component* c : o->components()) {
        if (c->typeName() != type) continue;
        const ComponentType* info = registry_->typeOf(*c);
        const FieldInfo* f = info ? info->field(field) : nullptr;
        // Registered fields are written as they are, without the rounding used for placements.
        if (f) return f->write(*c).dump(-1, ' ', false, kReplaceBadBytes);
        if (field == "enabled") return c->enabled() ? "true" : "false";
        if (const auto* animator = dynamic_cast<const Animator*>(c)) {
            std::string v = parameterValue(*animator, field);
            if (!v.empty()) return v;
        }
    }
    return "null";
}

// Compares the JSON text, so any kind of value works: readings of 3, 3, 5 give two lines. The
// first reading is always written, even null, and an object that disappears gives a single line
// with null.
void Trace::endFrame() {
    for (Watch& w : watches_) {
        std::string now = readWatch(w.watched);
        if (w.seen && now == w.last) continue;
        w.seen = true;
        w.last = now;
        line("watch", nlohmann::json(w.watched).dump(-1, ' ', false, kReplaceBadBytes), ",\"value\":" + now);
    }
    // Flushed once a frame, so the lines of finished frames have left the program's buffer if the
    // run is cut short.
    out_.flush();
}

} // namespace lv
