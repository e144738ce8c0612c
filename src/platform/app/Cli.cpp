/*
 * Turns the command line into AppOptions and supplies the help text. The arguments are walked once
 * from left to right; an option that needs a value takes the argument after it, and numbers must
 * be valid to their last character. The first bad argument ends the parse with false and a
 * message, leaving the options before it already set. A repeated option keeps its last value,
 * except --watch, which collects them.
 */
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/app/AppOptions.h"
#include "platform/app/Trace.h"

namespace lv {

namespace {
// The whole string must be the number: "1.5s" stops at the "s" and is refused. The empty string
// needs its own test, because there the end pointer already stands on the terminator. A number too
// large, such as 1e999, becomes infinite and fails the last test. out is written even on failure.
bool toDouble(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // "nan" and "inf" parse, but no run could end on them.
    return !s.empty() && end && *end == '\0' && std::isfinite(out);
}
template <class T> bool toInt(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
} // namespace

// The text is kept by hand: a new option, or a new default in AppOptions, has to be entered here
// too.
const char* commandLineHelp() {
    return R"(Usage: lanternvale [options]

Runs the game. With a display it opens a window; --headless runs without one (and without sound).

  --headless                 run without a window or sound device, with a fixed frame delta
  --autoplay                 the built-in player plays a new game from the title to the ending and
                             back, printing what it does; exits 1 if it cannot finish
  --scene N                  start from scene index N of content/build.json (default 0, the boot scene)
  --content DIR              the content folder (default: the repository's content/)
  --input FILE               play an input script (JSON lines; see README)
  --record FILE              record live input into FILE in the input script format
  --seconds S                stop after S seconds on the run's clock
  --frames N                 stop after N frames
  --dt D                     frame delta in seconds for headless runs (default 1/60)
  --seed K                   seed of the shared random generator (headless default 0)
  --data-dir DIR             where saves and preferences live (default: the per-user data folder)
  --system-language NAME     the device language to report ("English", "Korean", ...; default: from the locale)
  --screen WxH               screen size in pixels (headless default 1280x720)
  --log FILE                 write every log line to FILE ("-" for standard output)
  --watch 'Path:Comp.field'  trace a value whenever it changes (repeatable): a component's field,
                             an Animator's parameter ('Path:Animator.isNear'), the placement
                             ('Path:Transform.position', .localPosition, .rotation, .scale),
                             'Path:SceneObject.activeInHierarchy', or 'time.scale'
  --trace FILE               write a trace of JSON lines: log lines, scene loads, watched values,
                             sounds started and stopped
  --screenshot FILE          write a PNG of the frame at the time given by --at
  --at SECONDS               game time of the screenshot
  --fps-cap N                most frames per second in a window (default 60)
  --validate                 check every content file and reference, print each problem, exit
  --help                     show this text

Keys and mouse: see "Controls" in README.md.
)";
}

// Starts after the program name in argv[0]. Options are checked one at a time and not against each
// other, so --at without --screenshot is accepted.
bool parseCommandLine(int argc, const char* const* argv, AppOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i past the value, so the loop does not take it for an option. The next argument is
        // used whatever it looks like, even with leading dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless")
            o.headless = true;
        else if (arg == "--autoplay")
            o.autoplay = true;
        else if (arg == "--validate")
            o.validate = true;
        else if (arg == "--help" || arg == "-h")
            o.help = true;
        else if (arg == "--scene") {
            // The comma expression stores the message and then returns false. It also replaces the
            // general "needs a value" text, so a missing and a malformed index read the same.
            if (!value(v) || !toInt(v, o.scene) || o.scene < 0)
                return error = "--scene needs a scene index", false;
        } else if (arg == "--content") {
            if (!value(o.contentDir)) return false;
        } else if (arg == "--input") {
            if (!value(o.inputScript)) return false;
        } else if (arg == "--record") {
            if (!value(o.recordScript)) return false;
        } else if (arg == "--seconds") {
            double s;
            if (!value(v) || !toDouble(v, s) || s < 0)
                return error = "--seconds needs a number of seconds", false;
            // Being optional, a limit of 0 seconds stays distinct from no limit given.
            o.seconds = s;
        } else if (arg == "--frames") {
            // n has no value until toInt succeeds, so the range test must stay last in the
            // condition.
            long n;
            if (!value(v) || !toInt(v, n) || n < 0) return error = "--frames needs a number of frames", false;
            o.frames = n;
        } else if (arg == "--dt") {
            // Parses straight into o.dt, so a refused value stays there; a caller must not go on
            // with the options after false.
            if (!value(v) || !toDouble(v, o.dt) || o.dt <= 0 || o.dt > 1)
                return error = "--dt needs a frame delta in seconds (0 < D <= 1)", false;
        } else if (arg == "--seed") {
            unsigned long long k;
            if (!value(v) || !toInt(v, k)) return error = "--seed needs a whole number", false;
            o.seed = k;
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir)) return false;
        } else if (arg == "--system-language") {
            if (!value(o.systemLanguage)) return false;
        } else if (arg == "--screen") {
            // Splits at the first "x": in 1280x720 it stands at 4, leaving "1280" and "720". A
            // missing value counts as a missing "x". With 1280x720x2 the second part is "720x2",
            // which toInt refuses.
            const size_t x = value(v) ? v.find('x') : std::string::npos;
            if (x == std::string::npos || !toInt(v.substr(0, x), o.screenWidth) ||
                !toInt(v.substr(x + 1), o.screenHeight) || o.screenWidth <= 0 || o.screenHeight <= 0)
                return error = "--screen needs a size like 1280x720", false;
        } else if (arg == "--log") {
            if (!value(o.logFile)) return false;
        } else if (arg == "--watch") {
            if (!value(v)) return false;
            // Checked while parsing, so a malformed watch is reported here with the text that was
            // typed.
            if (!Trace::validWatch(v))
                return error = "--watch needs 'ObjectPath:Component.field' or 'time.scale', got '" + v + "'",
                       false;
            o.watches.push_back(v);
        } else if (arg == "--trace") {
            if (!value(o.traceFile)) return false;
        } else if (arg == "--screenshot") {
            if (!value(o.screenshotFile)) return false;
        } else if (arg == "--at") {
            if (!value(v) || !toDouble(v, o.screenshotAt) || o.screenshotAt < 0)
                return error = "--at needs a game time in seconds", false;
        } else if (arg == "--fps-cap") {
            if (!value(v) || !toInt(v, o.fpsCap) || o.fpsCap <= 0)
                return error = "--fps-cap needs a number", false;
        } else {
            // Names are compared whole, so --scene=2 ends up here, and so does a plain word that
            // no option took as its value.
            error = "unknown option '" + arg + "' (see --help)";
            return false;
        }
    }
    // --help only sets its flag and does not cut the parse short, so a bad argument after it still
    // gives false.
    return true;
}

} // namespace lv
