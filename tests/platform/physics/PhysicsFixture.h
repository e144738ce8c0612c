#pragma once
// Small physics worlds built in code, one fresh engine per test, stepped with 1/60 s frames so
// that physics steps of 0.02 s fall between frames as they do in the game.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace lv::test {

// Writes each collision hook its object receives into a shared transcript as
// "<step> <object> <hook> <other object>", and runs an optional action afterwards.
class HookRecorder : public Component {
public:
    explicit HookRecorder(std::vector<std::string>& transcript) : transcript_(transcript) {}
    std::function<void(const std::string& hook, Collider& other)> after;

    void onTriggerEnter(Collider& o) override { write("enter", o); }
    void onTriggerStay(Collider& o) override { write("stay", o); }
    void onTriggerExit(Collider& o) override { write("exit", o); }
    void onContactBegin(Collider& o) override { write("begin", o); }
    void onContactEnd(Collider& o) override { write("end", o); }

private:
    void write(const std::string& hook, Collider& other) {
        transcript_.push_back(std::to_string(engine().time().physicsSteps) + " " + object().name() + " " +
                              hook + " " + other.object().name());
        if (after) after(hook, other);
    }
    std::vector<std::string>& transcript_;
};

class PhysicsTest : public ::testing::Test {
protected:
    Engine engine;
    PhysicsWorld* world = engine.addService(std::make_unique<PhysicsWorld>(engine));
    std::vector<std::string> transcript;

    SceneObject* box(const std::string& name, const glm::vec3& position, const glm::vec3& size,
                     bool trigger = false, SceneObject* parent = nullptr) {
        SceneObject* o = engine.createObject(name, parent);
        o->setPosition(position);
        auto* c = o->addComponent<BoxCollider>();
        c->size = size;
        c->isTrigger = trigger;
        return o;
    }
    SceneObject* ball(const std::string& name, const glm::vec3& position, float radius) {
        SceneObject* o = engine.createObject(name);
        o->setPosition(position);
        o->addComponent<SphereCollider>()->radius = radius;
        return o;
    }
    SceneObject* capsule(const std::string& name, const glm::vec3& position, float radius = 0.3f,
                         float height = 1.6f) {
        SceneObject* o = engine.createObject(name);
        o->setPosition(position);
        auto* c = o->addComponent<CapsuleCollider>();
        c->radius = radius;
        c->height = height;
        return o;
    }
    static Rigidbody* body(SceneObject* o, bool kinematic = false) {
        auto* rb = o->addComponent<Rigidbody>();
        rb->isKinematic = kinematic;
        return rb;
    }
    HookRecorder* record(SceneObject* o) { return o->addComponent<HookRecorder>(transcript); }

    uint64_t stepCount() const { return engine.time().physicsSteps; }
    // Runs frames until n more physics steps have run.
    void steps(int n) {
        const uint64_t target = stepCount() + uint64_t(n);
        while (stepCount() < target)
            engine.runFrame(1.0 / 60);
    }
    // Transcript lines of one object hearing one hook about another; an empty name matches any.
    std::vector<std::string> heard(const std::string& self, const std::string& hook,
                                   const std::string& other = "") const {
        std::vector<std::string> out;
        for (const std::string& l : transcript) {
            std::istringstream in(l);
            std::string step, s, h, o;
            in >> step >> s >> h >> o;
            if ((self.empty() || s == self) && (hook.empty() || h == hook) && (other.empty() || o == other))
                out.push_back(l);
        }
        return out;
    }
};

} // namespace lv::test
