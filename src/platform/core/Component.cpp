/*
 * Keeps a component's own flags and hands its timed work to the engine, naming itself as the
 * owner. State changes are recorded first, and the engine or object is told only where it is
 * affected.
 */
#include "platform/core/Component.h"

#include <cxxabi.h>
#include <map>
#include <typeindex>

#include "platform/core/Engine.h"

namespace lv {

namespace {
// "lv::game::PlayerControl" -> "PlayerControl"
std::string plainTypeName(const std::type_info& type) {
    static std::map<std::type_index, std::string> cache;
    auto it = cache.find(type);
    if (it != cache.end()) return it->second;
    int status = 0;
    // The demangler allocates the buffer, so it is released with free once copied; on failure the
    // raw type name is used.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    if (const size_t colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return cache.emplace(type, name).first->second;
}
} // namespace

void Sequence::promise_type::captureSelf(const Component& self) {
    // The engine checks this token before resuming and stops the sequence once that component is
    // gone, even if another component owns it.
    selfLifetime = self.lifetime();
}

Component::Component() : life_(std::make_shared<Lifetime>()) {}
Component::~Component() {
    // Holders of the token share it and can outlive the component; this flag tells them it is
    // gone.
    life_->alive = false;
}

Engine& Component::engine() const {
    return object_->engine();
}

const std::string& Component::typeName() const {
    if (typeName_.empty()) typeName_ = plainTypeName(typeid(*this));
    return typeName_;
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && object_->activeInHierarchy();
}

void Component::setListensToTriggerStay(bool on) {
    if (on == wantsTriggerStay_) return;
    wantsTriggerStay_ = on;
    // Without an object there is no listener count to adjust, so only the flag changes.
    if (!object_) return;
    on ? ++object_->stayListeners_ : --object_->stayListeners_;
    ++detail::stayListenerChanges;
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // On an inactive object the new flag is merely stored; no hook runs now.
    if (!object_ || !object_->activeInHierarchy() || removed_) return;
    if (on)
        engine().activateComponent(this);
    else
        engine().deactivateComponent(this);
}

void Component::startSequence(std::string name, Sequence sequence) {
    engine().startSequence(this, std::move(name), std::move(sequence));
}
void Component::stopSequences(std::string_view name) {
    // An empty name here stops only unnamed sequences, whereas cancelInvoke treats an empty name
    // as all delayed calls.
    engine().stopSequences(this, name, false);
}
void Component::stopAllSequences() {
    engine().stopSequences(this, {}, true);
}
bool Component::isSequenceRunning(std::string_view name) const {
    return engine().isSequenceRunning(this, name);
}

void Component::invoke(std::string name, double delaySeconds, std::function<void()> operation) {
    engine().invoke(this, std::move(name), delaySeconds, std::move(operation));
}
void Component::cancelInvoke(std::string_view name) {
    engine().cancelInvoke(this, name);
}
bool Component::isInvoking(std::string_view name) const {
    return engine().isInvoking(this, name);
}

void Component::log(std::string_view text) const {
    engine().log().info(text);
}

} // namespace lv
