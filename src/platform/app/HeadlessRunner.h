#pragma once
namespace lv {
class Session;
// Runs the session with a fixed frame delta and a simulated real clock until it finishes.
// Without --seconds or --frames a headless run stops after kDefaultHeadlessSeconds.
constexpr double kDefaultHeadlessSeconds = 30;
// With --autoplay the player ends the run; after this long it is taken to be lost.
constexpr double kAutopilotSeconds = 3600;
int runHeadless(Session& session);
} // namespace lv
