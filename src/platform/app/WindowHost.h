#pragma once
// What a window drives: a running game that advances one frame at a time. The session
// implements it; tests use a small one of their own.
namespace lv {

class Engine;

class WindowHost {
public:
    virtual ~WindowHost() = default;
    virtual Engine& engine() = 0;
    // Advances the game by one frame of that many real seconds.
    virtual void frame(double realDelta) = 0;
    virtual bool finished() const = 0;
    // Scaled game time in seconds (what --at refers to).
    virtual double gameTime() const = 0;
};

} // namespace lv
