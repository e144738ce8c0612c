// Whole headless runs of the real content, as the command line would start them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "GameComponents.h"
#include "platform/app/AppOptions.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/Session.h"
#include "support/CaseNames.h"
#include "support/TempFolder.h"

using namespace lv;
using ::testing::HasSubstr;

namespace {

// Goes through the stream buffer, so line breaks survive exactly. A file that cannot be opened
// gives an empty string and no failure, so the caller's own expectations have to notice it.
std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Keeps a game's data folder and trace inside one temporary folder. The member order matters: dir
// is initialised from folder, so folder must be declared first. Calling trace() twice on one
// GameRun reuses the same data folder.
struct GameRun {
    test::TempFolder folder;
    std::filesystem::path dir = folder.path();
    explicit GameRun(const std::string& name) : folder("lv-app-" + name) {}

    // Runs the game headless with these arguments and returns its trace.
    std::string trace(std::vector<std::string> args, const std::string& traceName = "trace.jsonl") {
        // The parser takes argv as main() gets it, with the program's name in front of the
        // options.
        args.insert(args.begin(), "lanternvale");
        // --data-dir has to stay last in this list, because its value is the next thing appended.
        for (const std::string extra : {"--headless", "--content", LV_CONTENT_DIR, "--data-dir"})
            args.push_back(extra);
        args.push_back((dir / "data").string());
        args.push_back("--trace");
        args.push_back((dir / traceName).string());
        // These pointers borrow from the strings in args, so they are collected only after the
        // last push_back. Growing args later could move the strings and leave the pointers
        // dangling.
        std::vector<const char*> argv;
        for (const auto& a : args)
            argv.push_back(a.c_str());
        AppOptions options;
        std::string error;
        // EXPECT rather than ASSERT, since a fatal assertion needs a function that returns void.
        EXPECT_TRUE(parseCommandLine(int(argv.size()), argv.data(), options, error)) << error;
        Session session(options, registerGameComponents);
        EXPECT_TRUE(session.start());
        runHeadless(session);
        // The session is still alive while the file is read, so the trace must have reached the
        // disk by the time runHeadless() returns.
        return readText(dir / traceName);
    }
};

} // namespace

TEST(HeadlessRun, BootShowsTheSplashThenLoadsTheTitle) {
    GameRun run("boot");
    const std::string trace = run.trace({"--seconds", "3"});
    // Compared as text, so the order of the keys and the spelling of 0.0 count too. The Title
    // check below leaves out the frame, so the change of scene may come at any point within the
    // three seconds.
    EXPECT_THAT(trace, HasSubstr("{\"frame\":0,\"t\":0.0,\"scene\":{\"index\":0,\"name\":\"Boot\"}}"));
    EXPECT_THAT(trace, HasSubstr("\"scene\":{\"index\":1,\"name\":\"Title\"}}"));
}

TEST(HeadlessRun, TheSameArgumentsGiveTheSameTraceByteForByte) {
    // Each run starts from a fresh data folder, as on a fresh machine: the first start stores
    // the language, so a second run on the same folder would rightly trace differently.
    GameRun a("repeat-a"), b("repeat-b");
    const std::vector<std::string> args = {"--seconds", "2.5",     "--seed",
                                           "7",         "--watch", "Splash:SplashScreen.seconds"};
    const std::string first = a.trace(args);
    const std::string second = b.trace(args);
    // Two runs that wrote nothing would also be equal; this check gives the comparison its
    // meaning.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

TEST(HeadlessRun, WatchReportsTheFirstValueAndEachChange) {
    GameRun run("watch");
    // The run is bounded by a count of frames here. It must outlast the boot scene, or the null
    // would not be written.
    const std::string trace = run.trace({"--frames", "120", "--watch", "Splash:SplashScreen.seconds"});
    // The value while the boot scene lives, then null once its object is gone with the scene.
    EXPECT_THAT(trace, HasSubstr("\"watch\":\"Splash:SplashScreen.seconds\",\"value\":1.5}"));
    EXPECT_THAT(trace, HasSubstr("\"watch\":\"Splash:SplashScreen.seconds\",\"value\":null}"));
}

// One refused command line: the arguments without the program's name, and a piece of text the
// error must contain.
struct BadArgs {
    std::vector<std::string> args;
    const char* message;
};

class CommandLineErrors : public ::testing::TestWithParam<BadArgs> {};

TEST_P(CommandLineErrors, AreRefusedWithAReason) {
    std::vector<const char*> argv = {"lanternvale"};
    // The pointers stay valid because the parameter outlives the test body.
    for (const auto& a : GetParam().args)
        argv.push_back(a.c_str());
    AppOptions options;
    std::string error;
    EXPECT_FALSE(parseCommandLine(int(argv.size()), argv.data(), options, error));
    EXPECT_THAT(error, HasSubstr(GetParam().message));
}

// Each row fails in its own way: a word for a number, a value left off the end, a zero step, a
// width without a height. Of the watches, the first has no colon between object and component, the
// second asks for something of time that is refused, and the third ends before naming a property.
INSTANTIATE_TEST_SUITE_P(Table, CommandLineErrors,
                         ::testing::Values(BadArgs{{"--scene", "x"}, "--scene needs a scene index"},
                                           BadArgs{{"--seconds"}, "--seconds needs a number of seconds"},
                                           BadArgs{{"--dt", "0"}, "--dt needs a frame delta"},
                                           BadArgs{{"--screen", "1280"}, "--screen needs a size"},
                                           BadArgs{{"--watch", "Player.speed"}, "--watch needs"},
                                           BadArgs{{"--watch", "time.speed"}, "--watch needs"},
                                           BadArgs{{"--watch", "Player:Transform."}, "--watch needs"},
                                           BadArgs{{"--frobnicate"}, "unknown option '--frobnicate'"}),
                         lv::test::caseNames([](const BadArgs& c) {
                             // GoogleTest wants distinct names for the rows. Three of them begin
                             // with --watch, so all the arguments are joined, as in "--dt 0 ",
                             // before they become a name.
                             std::string n;
                             for (const std::string& a : c.args)
                                 n += a + " ";
                             return lv::test::wordsName(n);
                         }));

// Covers the different shapes of value in one line: a bare switch, whole and fractional numbers, a
// size that splits into two fields, and --watch, which adds to a list when repeated.
TEST(CommandLine, ReadsEveryOption) {
    const char* argv[] = {"lanternvale", "--headless", "--scene", "3",       "--seconds",         "2.5",
                          "--dt",        "0.02",       "--seed",  "9",       "--screen",          "800x600",
                          "--watch",     "A:B.c",      "--watch", "D/E:F.g", "--system-language", "Korean"};
    AppOptions o;
    std::string error;
    // Fatal, because seconds and seed are dereferenced below and a failed parse may leave them
    // unset.
    ASSERT_TRUE(parseCommandLine(int(std::size(argv)), argv, o, error)) << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scene, 3);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_DOUBLE_EQ(o.dt, 0.02);
    EXPECT_EQ(*o.seed, 9u);
    EXPECT_EQ(o.screenWidth, 800);
    EXPECT_EQ(o.screenHeight, 600);
    EXPECT_EQ(o.watches.size(), 2u);
    EXPECT_EQ(o.systemLanguage, "Korean");
}

// Starts the built program through the shell, where the other tests stay in this process. It
// validates the good content, validates a damaged copy, then tries to play that copy.
TEST(Executable, ValidatesContentAndFailsCleanlyOnBrokenContent) {
    GameRun run("validate");
    const std::string exe = std::string(LV_BINARY_DIR) + "/lanternvale";
    // Without this stop, a missing program would also give the non-zero status expected further
    // down.
    ASSERT_TRUE(std::filesystem::exists(exe));
    // The quotes keep paths with spaces whole. 2>&1 comes after the redirection to the file, so
    // error output lands there as well.
    const std::string good = "'" + exe + "' --validate --content '" LV_CONTENT_DIR "' > '" +
                             (run.dir / "ok.txt").string() + "' 2>&1";
    EXPECT_EQ(std::system(good.c_str()), 0) << readText(run.dir / "ok.txt");

    // A copy of the content with a misspelt field: the validator names it, the game exits cleanly.
    const auto copy = run.dir / "content";
    std::filesystem::copy(LV_CONTENT_DIR, copy, std::filesystem::copy_options::recursive);
    // The temporary stream closes at the end of the statement, so the whole file is on disk before
    // the program reads it.
    std::ofstream(copy / "scenes" / "Boot.json")
        << R"({"name": "Boot", "objects": [{"name": "Splash", "components": [{"type": "SplashScreen", "secnds": 1}]}]})";
    const std::string bad = "'" + exe + "' --validate --content '" + copy.string() + "' > '" +
                            (run.dir / "bad.txt").string() + "' 2>&1";
    EXPECT_NE(std::system(bad.c_str()), 0);
    EXPECT_THAT(
        readText(run.dir / "bad.txt"),
        HasSubstr(
            "scenes/Boot.json: /objects/0/components/0/secnds: unknown field 'secnds' of SplashScreen"));
    const std::string play = "'" + exe + "' --headless --seconds 1 --content '" + copy.string() +
                             "' --data-dir '" + (run.dir / "data").string() + "' > '" +
                             (run.dir / "play.txt").string() + "' 2>&1";
    // std::system returns a wait status, not the exit code, and WEXITSTATUS means something only
    // when WIFEXITED holds. A shell reports a child killed by a signal as 128 plus the signal's
    // number, so demanding exactly 1 rules out a crash too.
    const int status = std::system(play.c_str());
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_THAT(readText(run.dir / "play.txt"), HasSubstr("unknown field 'secnds'"));
}

TEST(HeadlessRun, AMalformedInputScriptStopsTheRunBeforeItStartsNamingEachLine) {
    GameRun run("script");
    const auto script = run.dir / "bad.input";
    std::ofstream(script)
        << "{\"t\": 0.5, \"key\": \"a\", \"down\": true}\n{\"t\": 1, \"tuch\": \"down\"}\nnot json\n";
    AppOptions options;
    options.headless = true;
    options.contentDir = LV_CONTENT_DIR;
    options.dataDir = (run.dir / "data").string();
    options.inputScript = script.string();
    Session session(options, registerGameComponents);
    // Must come before start(), which is what logs the errors read below.
    session.engine().log().keepHistory(10);
    EXPECT_FALSE(session.start());
    // Differs from the 1 with which the program ends on broken content.
    EXPECT_EQ(session.startFailureStatus(), 2);
    const auto& lines = session.engine().log().history();
    // Exactly two: reading goes on after the first bad line, and nothing else is logged. It also
    // guards the indexing below.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], HasSubstr("bad.input:2:"));
    EXPECT_THAT(lines[1], HasSubstr("bad.input:3:"));
    EXPECT_EQ(session.engine().activeScene().index, -1) << "no scene was loaded";
}
