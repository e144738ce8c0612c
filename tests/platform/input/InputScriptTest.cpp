/*
 * Feeds input scripts, one JSON object per line, to parseInputScript and checks both halves of the
 * result: the events it read and the problems it found. A bad line becomes a problem with its line
 * number and reason while the lines around it still yield events. Good lines are also run through
 * formatScriptEvent, which must give back the text they came from. Two parameterized suites hold
 * the single-line cases, and the plain tests cover whole scripts, a missing file and a line that
 * yields two events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

#include "platform/input/InputScript.h"
#include "support/CaseNames.h"

namespace lv {
namespace {

using ::testing::HasSubstr;

struct BadLineCase {
    const char* line;
    const char* reason; // part of the reported reason
};

class MalformedLineTest : public ::testing::TestWithParam<BadLineCase> {};

// Each bad line sits between good ones, so the line number and the recovery are both checked.
TEST_P(MalformedLineTest, IsReportedWithItsLineNumber) {
    // The comment and the blank line give no events but still count, which puts the bad line at 4.
    // The last event is at t = 9, later than any time in the bad lines, so it stays in order
    // whatever the parser remembers of them.
    const std::string text = std::string("# a comment\n{\"t\": 0.5, \"key\": \"a\", \"down\": true}\n\n") +
                             GetParam().line + "\n{\"t\": 9, \"key\": \"a\", \"down\": false}\n";
    const ParsedScript script = parseInputScript(text);
    ASSERT_EQ(script.problems.size(), 1u);
    EXPECT_EQ(script.problems[0].line, 4);
    EXPECT_THAT(script.problems[0].reason, HasSubstr(GetParam().reason));
    // The survivors are the events at 0.5 and 9; the bad line adds nothing, not even a partial
    // event.
    EXPECT_EQ(script.events.size(), 2u);
}

// Each line is meant to break one rule, and the expected text shows which check caught it. The
// 0.25 case relies on the good line at 0.5 that the test puts in front of it.
INSTANTIATE_TEST_SUITE_P(
    Lines, MalformedLineTest,
    ::testing::Values(
        BadLineCase{R"({"t": 1, "key": "a", "down": true)", "bad JSON"},
        BadLineCase{R"([1, 2])", "must be a JSON object"},
        BadLineCase{R"({"key": "a", "down": true})", "missing field 't'"},
        BadLineCase{R"({"t": "1", "key": "a", "down": true})", "'t' must be a number"},
        BadLineCase{R"({"t": -1, "key": "a", "down": true})", "negative"},
        BadLineCase{R"({"t": 0.25, "key": "a", "down": true})", "goes backwards (0.25 after 0.5)"},
        BadLineCase{R"({"t": 1, "jump": true})", "unknown event"},
        BadLineCase{R"({"t": 1, "key": "a", "mouse": 1, "down": true})", "both 'key' and 'mouse'"},
        BadLineCase{R"({"t": 1, "touch": "tap", "id": 0, "x": 1, "y": 2})", "unknown touch"},
        BadLineCase{R"({"t": 1, "touch": "down", "id": 0, "x": 1})", "missing field 'y'"},
        BadLineCase{R"({"t": 1, "touch": "down", "id": 0.5, "x": 1, "y": 2})", "whole number"},
        BadLineCase{R"({"t": 1, "touch": "down", "id": 0, "x": "1", "y": 2})",
                    "'x' must be a number in a touch event, got \"1\""},
        BadLineCase{R"({"t": 1, "key": "a", "down": 1})", "'down' must be true or false"},
        BadLineCase{R"({"t": 1, "key": "", "down": true})", "non-empty string"},
        BadLineCase{R"({"t": 1, "key": "a", "down": true, "x": 3})", "unknown field 'x'"},
        BadLineCase{R"({"t": 1, "mouse": 7, "down": true})", "from 0 to 4"},
        BadLineCase{R"({"t": 1, "mouse": 0, "down": true, "x": 3})", "both 'x' and 'y'"},
        BadLineCase{R"({"t": 1, "joystick": "Movement", "x": 1})", "missing field 'y'"},
        BadLineCase{R"({"t": 1, "joystick": "Movement", "release": false})", "only be true"},
        BadLineCase{R"({"t": 1, "press": "Canvas/Start"})", "must be an object"},
        BadLineCase{R"({"t": 1, "press": {"path": "A", "operation": "B"}})", "either"},
        BadLineCase{R"({"t": 1, "press": {"path": "A", "valu": 3}})", "unknown field 'valu' in a press"},
        BadLineCase{R"({"t": 1, "screen": {"width": 0, "height": 720}})", "'width'"}),
    // Reasons repeat (a touch and a joystick both miss 'y'), so the line number tells them apart.
    [](const ::testing::TestParamInfo<BadLineCase>& info) {
        // The index starts at 0, so the first case is named Line1. GoogleTest needs these names to
        // be unique within the suite.
        return "Line" + std::to_string(info.index + 1) + "_" + lv::test::wordsName(info.param.reason);
    });

TEST(InputScriptTest, ReportsEveryBadLineBeforeTheRunStarts) {
    const ParsedScript script =
        parseInputScript("{\"t\": 1}\nnot json\r\n{\"t\": 2, \"key\": \"a\", \"down\": true}\n"
                         "{\"t\": 1, \"key\": \"a\", \"down\": false}\n");
    ASSERT_EQ(script.problems.size(), 3u);
    EXPECT_EQ(script.problems[0].line, 1);
    EXPECT_EQ(script.problems[1].line, 2);
    EXPECT_EQ(script.problems[2].line, 4);
    EXPECT_EQ(describeProblem("run.jsonl", script.problems[2]), "run.jsonl:4: t goes backwards (1 after 2)");
}

// An unreadable file is reported through the same problem list as a bad line, so a caller has one
// place to look.
TEST(InputScriptTest, MissingFileIsOneProblem) {
    const ParsedScript script = loadInputScript("/nonexistent/run.jsonl");
    ASSERT_EQ(script.problems.size(), 1u);
    EXPECT_THAT(describeProblem("/nonexistent/run.jsonl", script.problems[0]), HasSubstr("cannot read"));
}

// Reading a well-formed line and writing it back gives the same line: every field survives.
class WellFormedLineTest : public ::testing::TestWithParam<const char*> {};

// The comparison is character by character, so the parameters must be in the writer's own form: no
// spaces, its field order, and 2.0 rather than 2 for a time.
TEST_P(WellFormedLineTest, ReadsBackAsWritten) {
    const ParsedScript script = parseInputScript(GetParam());
    // GoogleTest evaluates the streamed message after a failure only, so problems[0] is not
    // touched when the list is empty.
    ASSERT_TRUE(script.problems.empty()) << script.problems[0].reason;
    ASSERT_EQ(script.events.size(), 1u);
    EXPECT_EQ(script.events[0].line, 1);
    EXPECT_EQ(formatScriptEvent(script.events[0]), GetParam());
}

// 0.1 and 0.3 have no exact binary form, so these cases also show that such values are written
// back as short decimals. A mouse button with a position is absent because it reads as two events.
INSTANTIATE_TEST_SUITE_P(
    Lines, WellFormedLineTest,
    ::testing::Values(R"({"t":1.5,"touch":"down","id":0,"x":640.0,"y":100.25})",
                      R"({"t":1.5,"touch":"cancel","id":2})",
                      R"({"t":2.0,"joystick":"Movement","x":0.0,"y":0.1})",
                      R"({"t":3.0,"joystick":"Movement","release":true})",
                      R"({"t":4.0,"key":"left shift","down":true})", R"({"t":4.0,"mouse":1,"down":false})",
                      R"({"t":4.0,"mouse":"move","x":3.0,"y":4.0})",
                      R"({"t":5.0,"press":{"path":"Canvas/Title/Start"}})",
                      R"({"t":5.0,"press":{"operation":"Focus","value":0.3}})",
                      R"({"t":0.0,"screen":{"width":1280,"height":720}})"),
    lv::test::caseNames([](std::string_view line) { return lv::test::wordsName(line); }));

// The move has to precede the button, so that the press happens at (5, 6) and not wherever the
// pointer was before.
TEST(InputScriptTest, MouseButtonWithAPositionMovesFirst) {
    const ParsedScript script = parseInputScript(R"({"t": 1, "mouse": 0, "down": true, "x": 5, "y": 6})");
    ASSERT_EQ(script.events.size(), 2u);
    EXPECT_EQ(std::get<InputEvent>(script.events[0].action), InputEvent::mouseMove({5, 6}));
    EXPECT_EQ(std::get<InputEvent>(script.events[1].action), InputEvent::mouseButton(0, true));
}

} // namespace
} // namespace lv
