/*
 * Turns script text into timed events and events back into text. For reading, parseInputScript
 * takes one line at a time, checks its time and hands the JSON object to readEvents, which picks a
 * reader by the one event key present. The readers pull values through Fields and throw BadLine at
 * the first fault; the parser catches it, notes the line number and goes on, so one run reports
 * every bad line. For writing, formatScriptEvent builds the same fields in a fixed order. A field
 * added to one direction has to be added to the other, or recordings stop replaying.
 */
#include "platform/input/InputScript.h"

#include "platform/content/JsonFile.h"
#include "platform/input/KeyName.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

namespace lv {

namespace {

using json = nlohmann::json;
using ordered = nlohmann::ordered_json;
using Type = InputEvent::Type;

// Ends the reading of one line with the reason it is bad.
struct BadLine {
    std::string reason;
};

// Reads the fields of one JSON object, remembering which were asked for so leftovers (typos,
// fields of another event) are reported rather than silently ignored.
class Fields {
public:
    Fields(const json& object, std::string what) : object_(object), what_(std::move(what)) {}

    // Marks the key as used even when it is absent or the caller drops the result; readEvents and
    // readMouse call it for that effect alone.
    const json* find(const std::string& key) {
        used_.insert(key);
        auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }
    const json& need(const std::string& key) {
        const json* j = find(key);
        if (!j) throw BadLine{"missing field '" + key + "' in " + what_};
        return *j;
    }
    double number(const std::string& key) { return asNumber(key, need(key)); }
    std::optional<double> optionalNumber(const std::string& key) {
        const json* j = find(key);
        return j ? std::optional<double>(asNumber(key, *j)) : std::nullopt;
    }
    int wholeNumber(const std::string& key, int minimum, int maximum) {
        const double d = number(key);
        if (d != double(int(d)) || d < minimum || d > maximum)
            throw BadLine{"'" + key + "' must be a whole number from " + std::to_string(minimum) + " to " +
                          std::to_string(maximum) + " in " + what_};
        return int(d);
    }
    std::string text(const std::string& key) {
        const json& j = need(key);
        if (!j.is_string() || j.get<std::string>().empty())
            throw BadLine{"'" + key + "' must be a non-empty string in " + what_ + ", got " + describe(j)};
        return j.get<std::string>();
    }
    bool boolean(const std::string& key) {
        const json& j = need(key);
        if (!j.is_boolean())
            throw BadLine{"'" + key + "' must be true or false in " + what_ + ", got " + describe(j)};
        return j.get<bool>();
    }
    // Has to run after the last read: a valid field not yet asked for would be reported as
    // unknown.
    void rejectOthers() const {
        for (const auto& [key, value] : object_.items())
            if (!used_.contains(key)) throw BadLine{"unknown field '" + key + "' in " + what_};
    }

private:
    double asNumber(const std::string& key, const json& j) const {
        if (!j.is_number())
            throw BadLine{"'" + key + "' must be a number in " + what_ + ", got " + describe(j)};
        return j.get<double>();
    }
    static std::string describe(const json& j) {
        return j.is_string() ? "\"" + j.get<std::string>() + "\"" : std::string(j.type_name());
    }

    // Held by reference, so the object must outlive this reader. The nested bodies in readPress
    // and readScreen qualify because they sit inside the line's own object.
    const json& object_;
    std::string what_;
    std::set<std::string> used_;
};

const char* const kEventKeys[] = {"touch", "joystick", "key", "mouse", "press", "screen"};

glm::vec2 readPosition(Fields& f) {
    const double x = f.number("x");
    const double y = f.number("y");
    return {float(x), float(y)};
}

void readTouch(Fields& f, double t, std::vector<ScriptEvent>& out) {
    const std::string phase = f.text("touch");
    Type type;
    if (phase == "down")
        type = Type::TouchDown;
    else if (phase == "move")
        type = Type::TouchMove;
    else if (phase == "up")
        type = Type::TouchUp;
    else if (phase == "cancel")
        type = Type::TouchCancel;
    else
        throw BadLine{"unknown touch \"" + phase + "\": expected down, move, up or cancel"};
    const int id = f.wholeNumber("id", 0, 1 << 20);
    // A cancel never asks for x or y, so a line that carries them anyway fails in rejectOthers.
    const glm::vec2 p = type == Type::TouchCancel ? glm::vec2(0) : readPosition(f);
    out.push_back({t, 0, InputEvent::touch(type, id, p)});
}

void readJoystick(Fields& f, double t, std::vector<ScriptEvent>& out) {
    JoystickPush push;
    push.name = f.text("joystick");
    // A release reads no position, so x or y next to it is refused as unknown. "release": false is
    // refused too, rather than being taken as a push.
    if (f.find("release")) {
        if (!f.boolean("release")) throw BadLine{"'release' can only be true; leave it out to push"};
        push.release = true;
    } else {
        push.value = readPosition(f);
    }
    out.push_back({t, 0, push});
}

void readKey(Fields& f, double t, std::vector<ScriptEvent>& out) {
    // Normalising first lets "Left  Shift" pass as "left shift". A lone " " becomes empty and is
    // refused: the space bar is written "space".
    std::string key = normalizedKeyName(f.text("key"));
    if (!isKnownKeyName(key))
        throw BadLine{"unknown key \"" + key +
                      "\" (a character such as \"a\", or a named key such as \"space\")"};
    out.push_back({t, 0, InputEvent::keyEvent(f.boolean("down"), std::move(key))});
}

void readMouse(Fields& f, const json& mouse, double t, std::vector<ScriptEvent>& out) {
    if (mouse.is_string() && mouse.get<std::string>() == "move") {
        // The caller has already looked at the value; this only marks the field as used, or
        // rejectOthers would refuse the line.
        f.find("mouse");
        out.push_back({t, 0, InputEvent::mouseMove(readPosition(f))});
        return;
    }
    if (!mouse.is_number())
        throw BadLine{"'mouse' must be a button number (0 left, 1 right, 2 middle) or \"move\""};
    const int button = f.wholeNumber("mouse", 0, 4);
    const bool down = f.boolean("down");
    const bool hasX = f.find("x") != nullptr, hasY = f.find("y") != nullptr;
    if (hasX != hasY) throw BadLine{"a mouse button event takes both 'x' and 'y' or neither"};
    // The move goes ahead of the button at the same t, so the pointer is in place when the button
    // changes.
    if (hasX) out.push_back({t, 0, InputEvent::mouseMove(readPosition(f))});
    out.push_back({t, 0, InputEvent::mouseButton(button, down)});
}

void readPress(Fields& outer, double t, std::vector<ScriptEvent>& out) {
    const json& body = outer.need("press");
    if (!body.is_object()) throw BadLine{"'press' must be an object with a \"path\" or an \"operation\""};
    // The body gets its own reader and its own set of used keys, so a stray field inside it is
    // reported as being in a press and not in the line around it.
    Fields f(body, "a press");
    UiPress press;
    const bool byPath = f.find("path") != nullptr, byOperation = f.find("operation") != nullptr;
    // Equal flags mean both or neither was given, and both cases are refused.
    if (byPath == byOperation) throw BadLine{"a press names either a \"path\" or an \"operation\""};
    if (byPath)
        press.path = f.text("path");
    else
        press.operation = f.text("operation");
    if (auto v = f.optionalNumber("value")) press.value = float(*v);
    f.rejectOthers();
    out.push_back({t, 0, press});
}

void readScreen(Fields& outer, double t, std::vector<ScriptEvent>& out) {
    const json& body = outer.need("screen");
    if (!body.is_object()) throw BadLine{"'screen' must be an object with \"width\" and \"height\""};
    Fields f(body, "a screen size");
    const int w = f.wholeNumber("width", 1, 1 << 16);
    const int h = f.wholeNumber("height", 1, 1 << 16);
    f.rejectOthers();
    out.push_back({t, 0, InputEvent::screen(w, h)});
}

// The events of one line (a mouse button with a position gives two).
std::vector<ScriptEvent> readEvents(const json& line, double t) {
    std::string kind;
    for (const char* key : kEventKeys)
        if (line.contains(key)) {
            // Caught before any field is read; otherwise the second event key would come out as a
            // mere unknown field.
            if (!kind.empty())
                throw BadLine{"one line holds one event, but this has both '" + kind + "' and '" + key + "'"};
            kind = key;
        }
    if (kind.empty())
        throw BadLine{"unknown event: expected one of touch, joystick, key, mouse, press, screen"};
    Fields f(line, "a " + kind + " event");
    // The parser has already checked the time. Asking for it here keeps rejectOthers from calling
    // it unknown.
    f.find("t");
    std::vector<ScriptEvent> out;
    if (kind == "touch")
        readTouch(f, t, out);
    else if (kind == "joystick")
        readJoystick(f, t, out);
    else if (kind == "key")
        readKey(f, t, out);
    else if (kind == "mouse")
        readMouse(f, line["mouse"], t, out);
    else if (kind == "press")
        readPress(f, t, out);
    else
        readScreen(f, t, out);
    // If this throws, the events gathered in out go with it, so a bad line adds nothing at all,
    // not even the move of a mouse click.
    f.rejectOthers();
    return out;
}

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    // Once a first character is found a last one exists too, so the second search cannot fail.
    // Dropping '\r' lets files with Windows line ends parse.
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::string jsonError(const json::parse_error& e) {
    // nlohmann prefixes "[json.exception.parse_error.101] parse error at line 1, ": keep the column on.
    std::string what = e.what();
    const auto at = what.find("column");
    if (const auto last = what.find("; last read:"); last != std::string::npos) what.resize(last);
    return "bad JSON: " + (at == std::string::npos ? what : what.substr(at));
}

// Floats read back bit for bit from their shortest decimal form; a plain double conversion would
// write 0.1f as 0.10000000149011612.
double shortestFloat(float f) {
    // The shortest form of a float needs about 15 characters, which leaves room for the terminator
    // that to_chars does not write.
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    *r.ptr = '\0';
    // For 0.1f the buffer holds "0.1", which becomes the double 0.1 and is dumped as 0.1;
    // readPosition narrows that to 0.1f again.
    return std::strtod(buf, nullptr);
}

void putPosition(ordered& j, glm::vec2 p) {
    j["x"] = shortestFloat(p.x);
    j["y"] = shortestFloat(p.y);
}

// The event's own time stamp, at, is not written: the line's t stands for it, and ScriptPlayer
// fills at from there on replay.
ordered inputEventJson(const InputEvent& e) {
    ordered j;
    switch (e.type) {
    case Type::TouchDown:
    case Type::TouchMove:
    case Type::TouchUp:
    case Type::TouchCancel: {
        static const char* const names[] = {"down", "move", "up", "cancel"};
        // Relies on TouchDown, TouchMove, TouchUp and TouchCancel being declared one after another
        // in this order; reordering the enum would write wrong phases without an error.
        j["touch"] = names[int(e.type) - int(Type::TouchDown)];
        j["id"] = e.id;
        if (e.type != Type::TouchCancel) putPosition(j, e.position);
        break;
    }
    case Type::KeyDown:
    case Type::KeyUp:
        j["key"] = e.key;
        j["down"] = e.type == Type::KeyDown;
        break;
    case Type::MouseDown:
    case Type::MouseUp:
        j["mouse"] = e.id;
        j["down"] = e.type == Type::MouseDown;
        break;
    case Type::MouseMove:
        j["mouse"] = "move";
        putPosition(j, e.position);
        break;
    case Type::Screen:
        // A screen event carries its size in position as floats, while the reader accepts whole
        // numbers only, hence the casts. The nested braces make a JSON object because each pair
        // starts with a string.
        j["screen"] = {{"width", int(e.position.x)}, {"height", int(e.position.y)}};
        break;
    }
    return j;
}

} // namespace

// Good lines still fill events when others are bad, so a caller that wants a whole script must
// check that problems is empty.
ParsedScript parseInputScript(std::string_view text) {
    ParsedScript result;
    std::optional<double> lastTime;
    std::string lastTimeText; // as the author wrote it, for the message
    int lineNumber = 0;
    size_t start = 0;
    // With <= a last line without a newline is read as well. For "a\nb" start goes 0, 2, 4 and
    // stops past size 3; a text ending in a newline gives one extra empty line, which is skipped.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view raw = trimmed(text.substr(start, end - start));
        start = end + 1;
        // Counted before the skip below, so blank lines and comments keep the numbers in step with
        // an editor.
        ++lineNumber;
        if (raw.empty() || raw.front() == '#') continue;
        try {
            json line;
            try {
                // Library errors are turned into BadLine here so that the outer catch handles
                // every fault alike. parse_error derives from json::exception, so its handler has
                // to come first.
                line = json::parse(raw);
            } catch (const json::parse_error& e) {
                throw BadLine{jsonError(e)};
            } catch (const json::exception& e) {
                // A number too large for a double, say.
                std::string what = e.what();
                throw BadLine{"bad JSON: " +
                              what.substr(what.find("] ") == std::string::npos ? 0 : what.find("] ") + 2)};
            }
            if (!line.is_object())
                throw BadLine{"a line must be a JSON object, got " + std::string(line.type_name())};
            if (!line.contains("t")) throw BadLine{"missing field 't'"};
            if (!line["t"].is_number()) throw BadLine{"'t' must be a number of seconds"};
            const double t = line["t"].get<double>();
            if (t < 0) throw BadLine{"t is negative (" + line["t"].dump() + ")"};
            // The clock moves on before the check, so a line that goes backwards becomes the new
            // reference. With times 2, 1.5 and 1.6 only 1.5 is reported. A line whose event turns
            // out bad still counts; one with a negative t does not.
            const std::optional<double> previous = lastTime;
            const std::string previousText = std::exchange(lastTimeText, line["t"].dump());
            lastTime = t;
            if (previous && t < *previous)
                throw BadLine{"t goes backwards (" + line["t"].dump() + " after " + previousText + ")"};
            for (ScriptEvent& e : readEvents(line, t)) {
                // Both events of a mouse click with a position get the same line number.
                e.line = lineNumber;
                result.events.push_back(std::move(e));
            }
        } catch (const BadLine& bad) {
            result.problems.push_back({lineNumber, bad.reason});
        }
    }
    return result;
}

ParsedScript loadInputScript(const std::filesystem::path& file) {
    std::string error;
    auto text = readRegularFile(file, error);
    if (!text) {
        ParsedScript failed;
        // Real lines count from 1, so 0 marks a fault of the file as a whole.
        failed.problems.push_back({0, "cannot read the script: " + error});
        return failed;
    }
    return parseInputScript(*text);
}

std::string describeProblem(std::string_view source, const ScriptProblem& problem) {
    return std::string(source) + ":" + std::to_string(problem.line) + ": " + problem.reason;
}

std::string formatScriptEvent(const ScriptEvent& event) {
    ordered j;
    // The time is a double already, and dump writes it with enough digits to read back the same,
    // so it needs no shortestFloat.
    j["t"] = event.time;
    ordered body;
    if (const auto* e = std::get_if<InputEvent>(&event.action)) {
        body = inputEventJson(*e);
    } else if (const auto* push = std::get_if<JoystickPush>(&event.action)) {
        body["joystick"] = push->name;
        if (push->release)
            body["release"] = true;
        else
            putPosition(body, push->value);
    } else {
        const auto& press = std::get<UiPress>(event.action);
        ordered target;
        // The reader refuses a press with both, so just one is written; the path wins if both are
        // set.
        if (!press.path.empty())
            target["path"] = press.path;
        else
            target["operation"] = press.operation;
        // Tests that a value is present, not that it is nonzero, so setting a slider to 0 is kept.
        if (press.value) target["value"] = shortestFloat(*press.value);
        body["press"] = target;
    }
    // Copied after t, and ordered_json keeps insertion order, so each line starts with its time
    // and then its event key, as in {"t":1.5,"touch":"down","id":0,...}.
    for (auto& [key, value] : body.items())
        j[key] = value;
    return j.dump();
}

// A mouse click read from one line with x and y comes out as two lines, a move and a button, with
// the same t.
std::string formatInputScript(const std::vector<ScriptEvent>& events) {
    std::string out;
    for (const ScriptEvent& e : events)
        out += formatScriptEvent(e) + "\n";
    return out;
}

} // namespace lv
