#pragma once
namespace lv {
class Session;
// Runs the session with a fixed frame delta and a simulated real clock until it finishes.
// Without --seconds or --frames a headless run stops after kDefaultHeadlessSeconds.
constexpr double kDefaultHeadlessSeconds = 30;
int runHeadless(Session& session);
} // namespace lv
