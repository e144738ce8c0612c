// Damaged content, scripts and arguments against the real executable: each is reported with the
// file and the place and the documented exit status, and nothing aborts or hangs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

using ::testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

// Reads the bytes unchanged. A file that cannot be opened gives an empty string, so a missing log
// shows up as a failed text check, not as an exception.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Creates missing folders and replaces an existing file. The stream is a temporary, closed at the
// end of the statement, so the bytes are written out before the executable is started.
void writeFile(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Replaces the first `from` in a content file; fails the test when it is not there.
void edit(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = readFile(file);
    const size_t at = text.find(from);
    // ASSERT_NE returns from this function only: the file stays as it was, and the caller goes on
    // with the test already marked as failed.
    ASSERT_NE(at, std::string::npos) << from << " not in " << file;
    writeFile(file, text.replace(at, from.size(), to));
}

// Builds a scene whose objects sit one inside the other. nested(2) gives
// {"name":"Boot","objects":[{"name":"a","children":[{"name":"a","children":[]}]}]}; with 0 levels
// the object list is empty. The closing parts are identical, so their order does not matter.
std::string nested(int levels) {
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
        open += R"({"name":"a","children":[)";
        close += "]}";
    }
    return R"({"name":"Boot","objects":[)" + open + close + "]}";
}

// A copy of the real content in a fresh folder, with a place for the run's files beside it.
class Scratch {
public:
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "lv-bad-input-XXXXXX").string();
        // mkdtemp overwrites the six X characters in the buffer it is given, which is why the
        // pattern is a modifiable string, and creates a folder under a name not yet in use.
        // content() below depends on dir_, so this must come first.
        dir_ = ::mkdtemp(pattern.data());
        fs::copy(LV_CONTENT_DIR, content(), fs::copy_options::recursive);
    }
    ~Scratch() { fs::remove_all(dir_); }
    fs::path content() const { return dir_ / "content"; }
    fs::path dir() const { return dir_; }

    // status is the exit code of the executable, 124 after the timeout, or 128 plus the signal
    // number when a signal ended it; output holds stdout and stderr together.
    struct Result {
        int status;
        std::string output;
    };
    // Runs the executable with these arguments (a hang ends after 60 s as status 124).
    Result run(const std::string& args) const {
        const fs::path out = dir_ / "out.txt";
        // The shell splits `args` into words, so a caller may pass several options but must quote
        // a path that contains spaces. The data folder lies beside the content and is kept between
        // runs of the same Scratch.
        const std::string command = "timeout 60 " + std::string(LV_BINARY_DIR) + "/lanternvale --content '" +
                                    content().string() + "' --data-dir '" + (dir_ / "data").string() + "' " +
                                    args + " >'" + out.string() + "' 2>&1";
        const int raw = std::system(command.c_str());
        // std::system returns a wait status, not an exit code. An abort, signal 6, comes out as
        // 134 whether the shell reports it as its own exit code or dies of it.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw), readFile(out)};
    }

private:
    fs::path dir_;
};

// One way to damage the content and the report it must cause. `damage` works on the scratch copy;
// `file` is relative to the content folder and can differ from the file that was changed, as when
// a missing template is reported in the scene that uses it.
struct DamagedContent {
    const char* name;
    std::function<void(const fs::path& content)> damage;
    const char* file;   // the file the report must name
    const char* reason; // and a part of its reason
};
void PrintTo(const DamagedContent& c, std::ostream* out) {
    *out << c.name;
}

class DamagedContentTest : public ::testing::TestWithParam<DamagedContent> {};

// The validator finds it (status 3, file named), and the game does not crash on it either.
TEST_P(DamagedContentTest, IsReportedWithTheFileByTheValidatorAndNeverCrashesTheGame) {
    Scratch s;
    GetParam().damage(s.content());
    const Scratch::Result check = s.run("--validate");
    EXPECT_EQ(check.status, 3) << check.output;
    EXPECT_THAT(check.output, HasSubstr(std::string(GetParam().file) + ": "));
    EXPECT_THAT(check.output, HasSubstr(GetParam().reason));
    const Scratch::Result game =
        s.run("--headless --seconds 3 --trace '" + (s.dir() / "t.jsonl").string() + "'");
    // Either the game ends normally, with 0, or it gives up in order, with 1. A timeout (124) or a
    // crash by signal (134 for an abort, 139 for a bad memory access) fails the test.
    EXPECT_TRUE(game.status == 0 || game.status == 1) << game.status << "\n" << game.output;
}

// A glTF file that is consistent except for its buffer, whose uri climbs out of the content
// folder. One VEC3 of three 4-byte floats takes the 12 bytes that the buffer and its view declare,
// so the size gives no other reason to refuse it.
const char* const kBuffer =
    R"({"asset":{"version":"2.0"},"buffers":[{"uri":"../../../../../../../../etc/passwd","byteLength":12}],
"bufferViews":[{"buffer":0,"byteLength":12}],"accessors":[{"bufferView":0,"componentType":5126,"count":1,"type":"VEC3"}],
"meshes":[{"primitives":[{"attributes":{"POSITION":0}}]}],"nodes":[{"mesh":0}]})";

// Builds a minimal WAV file, one channel of 16-bit PCM with two silent samples, in which only the
// sample rate and the byte rate derived from it vary.
std::string wavWithRate(uint32_t rate) {
    std::string w = "RIFF";
    // RIFF numbers are little-endian, lowest byte first: 40 becomes 28 00 00 00 in hex.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            w += char((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&](uint16_t v) { w += char(v & 0xFF), w += char(v >> 8); };
    // The RIFF size covers what follows this field: 36 bytes of form type, format chunk and data
    // header, plus 4 bytes of samples.
    u32(36 + 4);
    w += "WAVEfmt ";
    // Format chunk of 16 bytes: PCM, one channel, rate, bytes per second, 2 bytes per sample
    // frame, 16 bits. At 4000000000 Hz the product rate * 2 wraps round in 32 bits to 3705032704;
    // unsigned arithmetic makes that well defined.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    w += "data";
    u32(4), u16(0), u16(0);
    return w;
}

// Each row runs the test above on a copy of its own. The size of a number decides how it is
// caught: 1e400 is too large for a double, so the JSON parser stops and the report gives the line
// and column; 1e308 still fits a double but not a float, so the report names the field by its JSON
// path.
INSTANTIATE_TEST_SUITE_P(
    BadInput, DamagedContentTest,
    ::testing::Values(
        DamagedContent{"NumberTooLargeForADouble",
                       [](const fs::path& c) { edit(c / "scenes/Boot.json", "\"seconds\": 1.5", "\"seconds\": 1e400"); },
                       "scenes/Boot.json", "line 4, column"},
        DamagedContent{"NegativeNumberTooLarge",
                       [](const fs::path& c) { edit(c / "scenes/Boot.json", "\"nextScene\": 1", "\"nextScene\": -1e999"); },
                       "scenes/Boot.json", "number overflow"},
        DamagedContent{"ByteThatIsNotUtf8",
                       [](const fs::path& c) { edit(c / "scenes/Boot.json", "Splash", "Spl\xFF"); },
                       "scenes/Boot.json", "ill-formed UTF-8"},
        DamagedContent{"TruncatedScene",
                       [](const fs::path& c) { writeFile(c / "scenes/Boot.json", readFile(c / "scenes/Boot.json").substr(0, 200)); },
                       "scenes/Boot.json", "line 5, column 68: syntax error"},
        DamagedContent{"TemplateHoldingFourCopiesOfItself",
                       [](const fs::path& c) {
                           // Each copy brings four more, so the objects grow as 4, 16, 64 and
                           // reach 1024 at the fifth level. The expected reason is the number of
                           // objects, not the depth.
                           writeFile(c / "templates/Boom.json", R"({"name":"Boom","children":[{"template":"Boom"},
                                     {"template":"Boom"},{"template":"Boom"},{"template":"Boom"}]})");
                       },
                       "templates/Boom.json", "too many objects"},
        DamagedContent{"TenThousandNestedChildren",
                       [](const fs::path& c) { writeFile(c / "scenes/Boot.json", nested(10000)); },
                       "scenes/Boot.json", "nest too deep"},
        DamagedContent{"TwoBillionParticles",
                       [](const fs::path& c) { edit(c / "templates/TreeBlossom.json", "\"maxParticles\": 600", "\"maxParticles\": 2000000000"); },
                       "templates/TreeBlossom.json", "expected a number from 0 to 10000"},
        DamagedContent{"SceneFileIsAFifo",
                       [](const fs::path& c) {
                           // mkfifo fails on a path that exists, so the scene goes first. Opening
                           // a FIFO for reading waits for a writer, and none comes here: a loader
                           // that simply opened it would hang until the timeout.
                           fs::remove(c / "scenes/Boot.json");
                           ASSERT_EQ(::mkfifo((c / "scenes/Boot.json").c_str(), 0644), 0);
                       },
                       "scenes/Boot.json", "not a regular file"},
        DamagedContent{"SceneLinkedToAnEndlessDevice",
                       [](const fs::path& c) {
                           // create_symlink needs a free name as well. /dev/zero never reaches an
                           // end of file, so reading the link to its end would not finish.
                           fs::remove(c / "scenes/Boot.json");
                           fs::create_symlink("/dev/zero", c / "scenes/Boot.json");
                       },
                       "scenes/Boot.json", "not a regular file"},
        DamagedContent{"TemplateLinkedToAnEndlessDevice",
                       [](const fs::path& c) {
                           // The report is expected in a scene that uses the template, not in the
                           // template's own file: the link is not taken as a template, so the name
                           // 'Player' has nothing behind it.
                           fs::remove(c / "templates/Player.json");
                           fs::create_symlink("/dev/zero", c / "templates/Player.json");
                       },
                       "scenes/TestGround.json", "no template named 'Player'"},
        DamagedContent{"BuildListNamingAnAbsolutePath",
                       [](const fs::path& c) { edit(c / "build.json", "scenes/Boot.json", "/etc/passwd"); },
                       "build.json", "/scenes/0/file: a scene file is a path inside the content folder"},
        DamagedContent{"BuildListClimbingOut",
                       [](const fs::path& c) { edit(c / "build.json", "scenes/Boot.json", "../../../../etc/passwd"); },
                       "build.json", "/scenes/0/file"},
        DamagedContent{"BuildListEntryWithoutAFile",
                       [](const fs::path& c) { edit(c / "build.json", "\"file\"", "\"fiel\""); },
                       "build.json", "/scenes/0: expected"},
        DamagedContent{"EmptyBuildList",
                       [](const fs::path& c) { writeFile(c / "build.json", R"({"scenes": []})"); },
                       "build.json", "the list of scenes is empty"},
        DamagedContent{"GarbagePng", [](const fs::path& c) { writeFile(c / "pictures/Splash.png", "not a picture at all"); },
                       "pictures/Splash.png", "/"},
        DamagedContent{"EmptyPng", [](const fs::path& c) { writeFile(c / "pictures/Splash.png", ""); },
                       "pictures/Splash.png", "/"},
        DamagedContent{"TruncatedPng",
                       [](const fs::path& c) { writeFile(c / "pictures/Splash.png", readFile(c / "pictures/Splash.png").substr(0, 60)); },
                       "pictures/Splash.png", "/"},
        DamagedContent{"PictureDescriptionRadiusInfinite",
                       [](const fs::path& c) { edit(c / "pictures/Panel.json", "\"cornerRadius\": 28", "\"cornerRadius\": 1e308"); },
                       "pictures/Panel.json", "/cornerRadius"},
        DamagedContent{"PictureDescriptionNotJson",
                       [](const fs::path& c) { writeFile(c / "pictures/Panel.json", "{\"shape\":"); },
                       "pictures/Panel.json", "unexpected end of input"},
        DamagedContent{"GarbageGltf", [](const fs::path& c) { writeFile(c / "models/Bad.gltf", "\x01\x02garbage"); },
                       "models/Bad.gltf", "/"},
        DamagedContent{"GarbageGlb", [](const fs::path& c) { writeFile(c / "models/Bad.glb", "glTF\x02\0\0\0garbage"); },
                       "models/Bad.glb", "/"},
        DamagedContent{"GltfBufferOutsideContent", [](const fs::path& c) { writeFile(c / "models/Bad.gltf", kBuffer); },
                       "models/Bad.gltf", "File not found : ../../"},
        DamagedContent{"MissingTextTable", [](const fs::path& c) { fs::remove(c / "text/LanguageData.csv"); },
                       "text/LanguageData.csv", "missing"},
        DamagedContent{"BinaryTextTable",
                       [](const fs::path& c) { writeFile(c / "text/LanguageData.csv", std::string("Key,English\0\0\1\2", 16)); },
                       "text/LanguageData.csv", "zero byte"},
        DamagedContent{"TextTableWithAnOpenQuote",
                       [](const fs::path& c) { edit(c / "text/LanguageData.csv", "New Game", "\"New Game"); },
                       "text/LanguageData.csv", "line 2: a double quote is not closed"},
        DamagedContent{"TextTableCellNotUtf8",
                       [](const fs::path& c) { edit(c / "text/LanguageData.csv", "New Game", "New \xFF"); },
                       "text/LanguageData.csv", "line 2: bytes that are not UTF-8"},
        DamagedContent{"NextSceneNotInTheBuildList",
                       [](const fs::path& c) { edit(c / "scenes/Boot.json", "\"nextScene\": 1", "\"nextScene\": 999"); },
                       "scenes/Boot.json", "/objects/0/components/0/nextScene: there is no scene 999 in build.json"},
        DamagedContent{"NextSceneBeyondAnInt",
                       [](const fs::path& c) { edit(c / "scenes/Boot.json", "\"nextScene\": 1", "\"nextScene\": 1e10"); },
                       "scenes/Boot.json", "there is no scene 1e+10"},
        DamagedContent{"WholeNumberBeyondAnInt",
                       [](const fs::path& c) { edit(c / "templates/TreeBlossom.json", "\"seed\": 17", "\"seed\": 1e10"); },
                       "templates/TreeBlossom.json", "too large"},
        DamagedContent{"FloatThatBecomesInfinite",
                       [](const fs::path& c) { edit(c / "scenes/Boot.json", "\"seconds\": 1.5", "\"seconds\": 1e308"); },
                       "scenes/Boot.json", "/objects/0/components/0/seconds"},
        DamagedContent{"PositionThatBecomesInfinite",
                       [](const fs::path& c) { edit(c / "scenes/Boot.json", R"({"name": "Splash", )", R"({"name": "Splash", "position": [0, 1e308, 0], )"); },
                       "scenes/Boot.json", "/objects/0/position"},
        DamagedContent{"NegativeDuration",
                       [](const fs::path& c) { edit(c / "scenes/Boot.json", "\"seconds\": 1.5", "\"seconds\": -4"); },
                       "scenes/Boot.json", "expected a number from 0 to 3600"},
        // Puzzles that cannot work: what one field cannot tell, checked on the built scene.
        DamagedContent{"MemoryBridgeSlotWithoutATile",
                       [](const fs::path& c) { edit(c / "templates/MemoryBridgeArea.json", "\"Tiles/Tile03\"", "\"Keeper\""); },
                       "scenes/RainbowValley.json", "MemoryBridgeManager.mT/3: holds no tile"},
        DamagedContent{"SimonSaysLevelWithFourEffects",
                       [](const fs::path& c) { edit(c / "templates/SimonSaysArea.json", ",\n    \"SS_EffectSway\"\n   ],\n   \"level2_effects\"", "],\n   \"level2_effects\""); },
                       "scenes/RainbowValley.json", "SimonSaysManager.level1_effects: holds 4 entries"},
        DamagedContent{"RainbowIndicatorMissing",
                       [](const fs::path& c) { edit(c / "templates/RainbowBridgeArea.json", "\"Arch/Lamps/Orange:Animator\"", "null"); },
                       "scenes/RainbowValley.json", "RBManager.anim/1: no indicator (an Animator) for Orange"},
        DamagedContent{"MelodyPlatformWithoutItsKeystone",
                       [](const fs::path& c) { edit(c / "templates/MelodyCubeArea.json", "\"Platforms/PlatformC/Trigger\"", "\"Platforms/PlatformC\""); },
                       "scenes/MusicGarden.json", "MelodyCubeTrigger.PlatformTrigger: 'MelodyCubeArea/Platforms/PlatformC' carries no PlatformTrigger"},
        DamagedContent{"MelodyCubeNamedWithoutItsColour",
                       [](const fs::path& c) { edit(c / "templates/MelodyCubeArea.json", "\"IT_BlueMelodyCube_C\"", "\"IT_MelodyCube_C\""); },
                       "scenes/MusicGarden.json", "carries no \"Blue\""},
        DamagedContent{"XylophoneKeyWithoutItsNote",
                       [](const fs::path& c) { edit(c / "templates/XylophoneArea.json", "\"noteSound\": \"XyloC4\"", "\"noteSound\": \"\""); },
                       "scenes/MusicGarden.json", "XylophoneTrigger.noteSound: no note"},
        DamagedContent{"WavAtFourBillionHertz",
                       [](const fs::path& c) { writeFile(c / "sounds/Loud.wav", wavWithRate(4000000000u)); },
                       "sounds/Loud.wav", "sample rate"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadRun {
    const char* name;
    // With a script, `args` must contain %s: the test replaces it without a check, and a missing
    // one would make replace throw std::out_of_range.
    const char* script; // input script text, or null for none
    const char* args;   // %s stands for the script's path
    const char* message;
};
void PrintTo(const BadRun& r, std::ostream* out) {
    *out << r.name;
}

class BadRunTest : public ::testing::TestWithParam<BadRun> {};

TEST_P(BadRunTest, EndsWithStatusTwoAndSaysWhy) {
    Scratch s;
    std::string args = GetParam().args;
    if (GetParam().script) {
        const fs::path script = s.dir() / "bad.input";
        writeFile(script, GetParam().script);
        args.replace(args.find("%s"), 2, script.string());
    }
    // A case that gives --seconds repeats an option already set here, so the test also needs the
    // later, bad value to be looked at.
    const Scratch::Result r = s.run("--headless --seconds 2 " + args);
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_THAT(r.output, HasSubstr(GetParam().message));
}

// The number after the script's name is the line, counted from 1 with blank lines and the '#' line
// included: the joystick entry stands on the third line, hence bad.input:3. A folder has no lines
// and is reported with 0.
INSTANTIATE_TEST_SUITE_P(
    BadInput, BadRunTest,
    ::testing::Values(
        BadRun{"FrameDeltaNotANumber", nullptr, "--dt nan", "--dt needs"},
        BadRun{"SecondsNotANumber", nullptr, "--seconds nan", "--seconds needs"},
        BadRun{"SecondsInfinite", nullptr, "--seconds inf", "--seconds needs"},
        BadRun{"ScreenshotTimeNotANumber", nullptr, "--screenshot x.png --at nan", "--at needs"},
        BadRun{"ScriptIsAFolder", nullptr, "--input /tmp", "/tmp:0: cannot read the script: is a folder"},
        BadRun{"ScriptIsAnEndlessDevice", nullptr, "--input /dev/zero", "not a regular file"},
        BadRun{"ScriptNumberTooLarge", "{\"t\": 1e400, \"key\": \"a\", \"down\": true}\n", "--input %s",
               "bad.input:1: bad JSON: number overflow"},
        BadRun{"ScriptNotUtf8", "\n{\"t\": 1, \"key\": \"\xFF\", \"down\": true}\n", "--input %s",
               "bad.input:2: bad JSON"},
        BadRun{"ScriptUnknownKey", "{\"t\": 1, \"key\": \"spacebar\", \"down\": true}\n", "--input %s",
               "bad.input:1: unknown key \"spacebar\""},
        BadRun{"ScriptUnknownJoystick", "#\n\n{\"t\": 1, \"joystick\": \"Movment\", \"x\": 0, \"y\": 1}\n",
               "--input %s", "bad.input:3: unknown joystick \"Movment\""}),
    [](const auto& info) { return std::string(info.param.name); });

// A hand edit or a damaged disk can leave bytes in the preferences that are not UTF-8. The game
// starts with its defaults, reports each value, writes the trace as valid JSON and keeps the file.
TEST(BadInput, PreferenceValuesThatAreNotUtf8AreReportedAndTheGameStarts) {
    Scratch s;
    // The literal is split after \xFF because a hex escape takes in every hex digit that follows,
    // and the e and a of "ean" are hex digits.
    const std::string prefs = "Language=Kor\xFF"
                              "ean\nMusicVolume=0.\xFE\nFrameRateCap=45\n";
    writeFile(s.dir() / "data" / "preferences.txt", prefs);
    const fs::path trace = s.dir() / "t.jsonl";
    const fs::path log = s.dir() / "log.txt";
    const Scratch::Result r = s.run("--headless --scene 1 --seconds 2 --trace '" + trace.string() +
                                    "' --log '" + log.string() + "'");
    ASSERT_EQ(r.status, 0) << r.output;
    // The log file keeps the stored bytes as they are, the bad one included; the trace checked
    // below does not.
    EXPECT_THAT(readFile(log), HasSubstr("the stored Language 'Kor\xFF"
                                         "ean' is not one of the game's languages"));
    EXPECT_THAT(readFile(log), HasSubstr("the stored MusicVolume '0.\xFE' is not a number"));

    std::vector<std::string> logged;
    bool titleShown = false;
    double themeVolume = -1;
    std::istringstream lines(readFile(trace));
    for (std::string line; std::getline(lines, line);) {
        // The two extra arguments mean no callback and no exceptions: a bad line gives a discarded
        // value, and the next check can show its text.
        const nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(entry.is_discarded()) << "not JSON: " << line;
        if (entry.contains("log")) logged.push_back(entry["log"]);
        // An entry is recognised by the key it holds. titleShown stays true once set, while with
        // several TitleTheme entries the last volume counts.
        if (entry.contains("scene")) titleShown |= entry["scene"]["name"] == "Title";
        if (entry.contains("sound") && entry["sound"]["clip"] == "TitleTheme")
            themeVolume = entry["sound"]["volume"];
    }
    // EF BF BD is U+FFFD, the replacement character, in UTF-8. JSON text must be UTF-8, so the
    // trace holds it in place of the bad byte.
    EXPECT_THAT(logged, ::testing::Contains(HasSubstr("the stored Language 'Kor\xEF\xBF\xBD"
                                                      "ean'")));
    EXPECT_THAT(logged, ::testing::Contains(HasSubstr("the stored MusicVolume '0.\xEF\xBF\xBD'")));
    EXPECT_TRUE(titleShown);
    EXPECT_DOUBLE_EQ(themeVolume, 0.8) << "the music plays at its default volume";
    // The game may not write its defaults over values it could not use; the raw FF byte must still
    // be there after the run.
    EXPECT_THAT(readFile(s.dir() / "data" / "preferences.txt"), HasSubstr("Language=Kor\xFF"
                                                                          "ean\n"))
        << "the stored values are left as they were";
}

} // namespace
