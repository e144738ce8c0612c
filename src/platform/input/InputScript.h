#pragma once
// The input script: JSON lines, one timed event per line; blank lines and lines starting with '#'
// are skipped. Positions are pixels with y from the bottom; t is seconds of real time since the
// run started (it goes on while the game is paused), never negative and never going back.
//
//   {"t": 1.5, "touch": "down", "id": 0, "x": 640, "y": 100}      also "move", "up"; "cancel" has no x, y
//   {"t": 2, "joystick": "Movement", "x": 0, "y": 1}
//   {"t": 3, "joystick": "Movement", "release": true}
//   {"t": 4, "key": "c", "down": true}
//   {"t": 4, "mouse": 1, "down": true}                              optionally "x", "y" (moves first)
//   {"t": 4, "mouse": "move", "x": 10, "y": 20}
//   {"t": 5, "press": {"path": "Canvas/Title/Start"}}
//   {"t": 5, "press": {"operation": "StartButton"}}                 a slider also takes "value"
//   {"t": 0, "screen": {"width": 1280, "height": 720}}
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/ScriptEvent.h"

namespace lv {

struct ScriptProblem {
    int line = 0;
    std::string reason;
};

struct ParsedScript {
    std::vector<ScriptEvent> events;
    std::vector<ScriptProblem> problems; // every bad line, in file order; empty when the script is good
};

ParsedScript parseInputScript(std::string_view text);
// Reads and parses a file; an unreadable file is one problem at line 0.
ParsedScript loadInputScript(const std::filesystem::path& file);
// "scripts/run.jsonl:7: t goes backwards (1.5 after 2)"
std::string describeProblem(std::string_view source, const ScriptProblem& problem);

// One line without its newline. Times and positions are written with as many digits as it takes to
// read back the very same numbers, so a replay applies every event in the frame it was recorded in.
std::string formatScriptEvent(const ScriptEvent& event);
std::string formatInputScript(const std::vector<ScriptEvent>& events);

} // namespace lv
