// Every text a player can see exists in both languages: each key that a scene, a template or the
// code uses has a non-empty English and Korean text in the table, and no label shows a text of its
// own unless it is a proper name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "dialogue/TapTutorial.h"
#include "localization/CSVReader.h"
#include "localization/LanguageTable.h"

using namespace lv;
using nlohmann::json;

namespace {

// The folder comes from a macro defined by the build. The first two tests read the real game
// content there, so a change to a scene or to the text table can fail them without any change in
// code.
const std::filesystem::path kContent = LV_CONTENT_DIR;

// Texts shown as they stand in every language.
const std::vector<std::string> kProperNames = {"Lanternvale"};

// One record for each use, not for each key: a key named in three places is listed three times, so
// a missing text is reported at each place that needs it.
struct KeyUse {
    std::string key;
    std::string where; // file: /json/pointer
};

struct TextUses {
    std::vector<KeyUse> keys;
    std::vector<std::string> ownTexts; // "where: the text"
};

// Binary mode keeps the bytes as stored, including UTF-8 text and line ends. A file that cannot be
// opened gives an empty string, not an error here; for JSON the parser then throws on the empty
// input.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool endsWith(const std::string& s, const std::string& tail) {
    // The length is compared first because the subtraction is unsigned and would wrap round for a
    // string shorter than the tail.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool hasComponent(const json& components, const char* type) {
    return components.is_array() && std::any_of(components.begin(), components.end(), [&](const json& c) {
               // value() throws when called on anything but an object, so the type is checked
               // before it. The result is a std::string, which makes the comparison one of
               // contents and not of pointers.
               return c.is_object() && c.value("type", "") == type;
           });
}

// Records a text that is shown as written. Values that are not strings and empty texts are passed
// over, since they put no words on screen. A proper name is excused only when it is the whole
// text: "Lanternvale" passes, but a longer sentence containing it is recorded.
void ownText(TextUses& uses, const std::string& where, const json& text) {
    if (!text.is_string() || text.get<std::string>().empty()) return;
    const std::string t = text.get<std::string>();
    if (std::find(kProperNames.begin(), kProperNames.end(), t) != kProperNames.end()) return;
    uses.ownTexts.push_back(where + ": \"" + t + "\"");
}

// A single key is recorded at the given place, and a key in a list at that place plus its index,
// so the second key of a dialogue ends in "/UID/1". Entries that are not strings are skipped
// without shifting the indexes of the others.
void addKeys(TextUses& uses, const std::string& where, const json& uid) {
    if (uid.is_string()) uses.keys.push_back({uid.get<std::string>(), where});
    if (uid.is_array())
        for (size_t i = 0; i < uid.size(); ++i)
            if (uid[i].is_string()) uses.keys.push_back({uid[i].get<std::string>(), where + "/" + std::to_string(i)});
}

// Keys: any "UID" member (a MyUiText's, a dialogue's list) and any "set" entry naming a
// MyUiText.UID. Own texts: a TextLabel's text on an object without a MyUiText (which would replace
// it), a "set" entry naming a TextLabel.text, and the sentences of a dialogue whose keys do not
// match them one for one (the dialogue then shows its sentences as written).
void collect(const json& node, const std::string& where, TextUses& uses) {
    if (node.is_array()) {
        for (size_t i = 0; i < node.size(); ++i)
            collect(node[i], where + "/" + std::to_string(i), uses);
        return;
    }
    if (!node.is_object()) return;
    if (auto uid = node.find("UID"); uid != node.end()) addKeys(uses, where + "/UID", *uid);
    // size() is the element count for a list and 1 for a single string, so one key with one
    // sentence counts as a match. One key with two sentences does not, and then both sentences are
    // recorded, including the one that has a key.
    if (auto sentences = node.find("sentences"); sentences != node.end() && node.contains("UID") &&
                                                 sentences->size() != node["UID"].size())
        for (size_t i = 0; i < sentences->size(); ++i)
            ownText(uses, where + "/sentences/" + std::to_string(i), (*sentences)[i]);
    if (auto components = node.find("components"); components != node.end() && components->is_array()) {
        // Decided for the whole object before its components are walked, so a MyUiText covers the
        // label whether it is listed before or after it.
        const bool localized = hasComponent(*components, "MyUiText");
        for (size_t i = 0; i < components->size(); ++i) {
            const json& c = (*components)[i];
            if (!localized && c.is_object() && c.value("type", "") == "TextLabel" && c.contains("text"))
                ownText(uses, where + "/components/" + std::to_string(i) + "/text", c["text"]);
        }
    }
    if (auto set = node.find("set"); set != node.end() && set->is_object())
        for (const auto& [field, value] : set->items()) {
            // Field names such as "Label:MyUiText.UID" or ":MyUiText.UID" carry the target object
            // before the colon, so only the ending tells which kind of value is being set.
            const std::string at = where + "/set/" + field;
            if (endsWith(field, "MyUiText.UID")) addKeys(uses, at, value);
            if (endsWith(field, "TextLabel.text")) ownText(uses, at, value);
        }
    // Walks on into every member except "set", whose fields were handled just above under their
    // full names. "UID" is visited again, but its strings are neither lists nor objects and add
    // nothing, so no key is counted twice.
    for (const auto& [name, value] : node.items())
        if (name != "set") collect(value, where + "/" + name, uses);
}

// Only files directly inside the two folders are read, not those in subfolders. The order in which
// a directory is listed is unspecified, so problems from different files may come in a different
// order on another machine.
TextUses contentUses() {
    TextUses uses;
    for (const char* folder : {"scenes", "templates"})
        for (const auto& file : std::filesystem::directory_iterator(kContent / folder)) {
            if (file.path().extension() != ".json") continue;
            const std::string name = std::string(folder) + "/" + file.path().filename().string();
            // The walk appends its pointer to this prefix, giving places such as "scenes/T.json:
            // /objects/0/components/0/text".
            collect(json::parse(readFile(file.path())), name + ": ", uses);
        }
    return uses;
}

// The problem with a key, or "" when both languages have a text for it.
std::string keyProblem(const LanguageTable& table, const std::string& key) {
    const LanguageEntry* entry = table.find(key);
    if (!entry) return "is not in the table";
    std::string missing;
    // Gathers the names of the languages without a text, so one key gives one problem even when
    // both are missing: "has no English and Korean text".
    for (const auto& [loc, name] : {std::pair{Location::English, "English"}, std::pair{Location::Korean, "Korean"}}) {
        const std::string* text = entry->text(loc);
        // A row that stops before the column gives null and a cell left blank gives an empty
        // string. The player would see no words in either case, so both count as missing.
        if (!text || text->empty()) missing += missing.empty() ? name : std::string(" and ") + name;
    }
    return missing.empty() ? "" : "has no " + missing + " text (line " + std::to_string(entry->line) + ")";
}

// Returns the problems in the order of the uses, and an empty list when every key has both texts.
// The place goes into the message because the same key may be used in several files.
std::vector<std::string> missingTexts(const LanguageTable& table, const std::vector<KeyUse>& uses) {
    std::vector<std::string> problems;
    for (const KeyUse& use : uses)
        if (const std::string p = keyProblem(table, use.key); !p.empty())
            problems.push_back("key \"" + use.key + "\" " + p + ", used at " + use.where);
    return problems;
}

std::string lines(const std::vector<std::string>& list) {
    std::string out;
    for (const std::string& l : list)
        out += "  " + l + "\n";
    return out;
}

LanguageTable buildTable(const std::string& csv, std::vector<std::string>& reports) {
    return LanguageTable::build(CSVReader::parse(csv), "text/LanguageData.csv",
                                [&](const std::string& m) { reports.push_back(m); });
}

} // namespace

TEST(TextCoverage, EveryKeyInUseHasAnEnglishAndAKoreanText) {
    std::vector<std::string> reports;
    const LanguageTable table = buildTable(readFile(kContent / "text/LanguageData.csv"), reports);
    // Problems in the table are checked apart from the keys, since a duplicate key or a numeric
    // cell should be reported even if no scene uses that row.
    EXPECT_TRUE(reports.empty()) << "the table itself:\n" << lines(reports);

    TextUses uses = contentUses();
    // Without this lower bound the test would pass on nothing: a walk that found no keys would
    // also find no missing texts.
    ASSERT_GT(uses.keys.size(), 50u) << "the walk found the content's labels";
    // This key is named in C++ and so cannot be found by walking the JSON. Another key used only
    // from code has to be added here in the same way to be covered.
    uses.keys.push_back({TapTutorial::kForestText, "the tap prompt's forest text (code)"});
    const std::vector<std::string> problems = missingTexts(table, uses.keys);
    EXPECT_TRUE(problems.empty()) << lines(problems);
}

TEST(TextCoverage, NoLabelShowsATextOfItsOwnButAProperName) {
    const TextUses uses = contentUses();
    EXPECT_TRUE(uses.ownTexts.empty()) << "texts shown as written instead of through a key:\n"
                                       << lines(uses.ownTexts);
}

// The check itself, on small cases: what it must catch and what it must let through.
TEST(TextCoverage, TheCheckNamesTheKeyTheLanguageAndThePlace) {
    std::vector<std::string> reports;
    const LanguageTable table = buildTable("Key,English,Korean\n"
                                           "BOTH,Hello,안녕\n"
                                           "NO_KOREAN,Hello\n"
                                           "EMPTY_KOREAN,Hello,\n"
                                           "EMPTY_BOTH,,\n",
                                           reports);
    TextUses uses;
    collect(json::parse(R"({"objects": [
        {"name": "A", "components": [{"type": "TextLabel"}, {"type": "MyUiText", "UID": "BOTH"}]},
        {"name": "B", "components": [{"type": "MyUiText", "UID": "NO_KOREAN"}]},
        {"template": "TextLine", "set": {":MyUiText.UID": "EMPTY_KOREAN", "Label:MyUiText.UID": "GONE"}},
        {"name": "C", "components": [{"type": "DialogueTrigger",
          "dialogue": {"UID": ["BOTH", "EMPTY_BOTH"], "sentences": ["x", "y"]}}]}
    ]})"),
            "scenes/T.json: ", uses);
    const std::vector<std::string> problems = missingTexts(table, uses.keys);
    // BOTH is used twice and must not appear. The order is that of the walk: lists by index, and
    // object members sorted by name as nlohmann's json keeps them, which puts ":MyUiText.UID"
    // before "Label:MyUiText.UID".
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "key \"NO_KOREAN\" has no Korean text (line 3), used at scenes/T.json: "
                            "/objects/1/components/0/UID",
                            "key \"EMPTY_KOREAN\" has no Korean text (line 4), used at scenes/T.json: "
                            "/objects/2/set/:MyUiText.UID",
                            "key \"GONE\" is not in the table, used at scenes/T.json: /objects/2/set/Label:MyUiText.UID",
                            "key \"EMPTY_BOTH\" has no English and Korean text (line 5), used at scenes/T.json: "
                            "/objects/3/components/0/dialogue/UID/1",
                        }));
    // The label of A has no text member, and the dialogue has two keys for two sentences, so
    // nothing here counts as shown as written.
    EXPECT_TRUE(uses.ownTexts.empty()) << lines(uses.ownTexts);
}

TEST(TextCoverage, TheCheckFindsTextsShownAsWritten) {
    TextUses uses;
    collect(json::parse(R"({"objects": [
        {"name": "Plain", "components": [{"type": "TextLabel", "text": "Pause"}]},
        {"name": "Covered", "components": [{"type": "TextLabel", "text": "old"}, {"type": "MyUiText", "UID": "K"}]},
        {"name": "Name", "components": [{"type": "TextLabel", "text": "Lanternvale"}]},
        {"name": "Empty", "components": [{"type": "TextLabel", "text": ""}]},
        {"template": "MenuButton", "set": {"Label:TextLabel.text": "Go"}},
        {"name": "Talk", "components": [{"type": "DialogueTrigger",
          "dialogue": {"UID": ["K"], "sentences": ["One.", "Two."]}}]}
    ]})"),
            "scenes/T.json: ", uses);
    // "Covered" is left out because of its MyUiText, "Name" as a proper name and "Empty" for
    // having no words. "Talk" has one key for two sentences, so both are listed. No table is
    // needed, as only the own texts are compared.
    EXPECT_EQ(uses.ownTexts, (std::vector<std::string>{
                                 "scenes/T.json: /objects/0/components/0/text: \"Pause\"",
                                 "scenes/T.json: /objects/4/set/Label:TextLabel.text: \"Go\"",
                                 "scenes/T.json: /objects/5/components/0/dialogue/sentences/0: \"One.\"",
                                 "scenes/T.json: /objects/5/components/0/dialogue/sentences/1: \"Two.\"",
                             }));
}
