// Every text the player can be shown exists in English and in Korean: each row of the game's text
// table has both, and every key a scene, a template or a dialogue names is in the table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "localization/LanguageTable.h"

namespace lv {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Keys named by content: a "UID" member (a label's key, or a dialogue's list of keys) or a
// template override ending in ".UID", with the file they are named in.
void collectKeys(const nlohmann::json& j, const std::string& file,
                 std::multimap<std::string, std::string>& out) {
    if (j.is_object()) {
        for (const auto& [name, value] : j.items()) {
            const bool isKey = name == "UID" || (name.size() > 4 && name.ends_with(".UID"));
            if (isKey && value.is_string() && !value.get<std::string>().empty()) out.emplace(value, file);
            if (isKey && value.is_array())
                for (const auto& k : value)
                    if (k.is_string()) out.emplace(k, file);
            collectKeys(value, file, out);
        }
    } else if (j.is_array()) {
        for (const auto& v : j)
            collectKeys(v, file, out);
    }
}

struct Table {
    CsvDocument doc;
    LanguageTable table;
    std::vector<std::string> problems;
};

Table gameTable() {
    Table t;
    t.doc = CSVReader::parse(readFile(fs::path(LV_CONTENT_DIR) / "text/LanguageData.csv"));
    t.table = LanguageTable::build(t.doc, "text/LanguageData.csv",
                                   [&t](const std::string& m) { t.problems.push_back(m); });
    return t;
}

TEST(TextKeys, EveryRowOfTheTextTableHasEnglishAndKorean) {
    const Table t = gameTable();
    EXPECT_TRUE(t.problems.empty()) << t.problems.front();
    ASSERT_GT(t.doc.rows.size(), 50u) << "the game's text table was read";
    for (const CsvRow& row : t.doc.rows) {
        const std::string key = csvText(row.cells.at(t.doc.columns.front()));
        const LanguageEntry* e = t.table.find(key);
        ASSERT_NE(e, nullptr) << key << " (line " << row.line << ") was left out of the table";
        for (Location loc : kLocations) {
            const std::string* text = e->text(loc);
            EXPECT_TRUE(text && !text->empty()) << "text/LanguageData.csv line " << row.line << ": " << key
                                                << " has no " << locationName(loc) << " text";
        }
    }
}

TEST(TextKeys, EveryKeyTheContentNamesIsInTheTextTable) {
    const Table t = gameTable();
    std::multimap<std::string, std::string> keys;
    for (const char* folder : {"scenes", "templates"})
        for (const auto& f : fs::recursive_directory_iterator(fs::path(LV_CONTENT_DIR) / folder))
            if (f.path().extension() == ".json")
                collectKeys(nlohmann::json::parse(readFile(f.path())),
                            fs::relative(f.path(), LV_CONTENT_DIR).string(), keys);
    ASSERT_GT(keys.size(), 40u) << "the content's keys were found";
    for (const auto& [key, file] : keys)
        EXPECT_NE(t.table.find(key), nullptr)
            << file << " names the text key '" << key << "', which is not in the table";
}

} // namespace
} // namespace lv
