/*
 * Runs a table of made-up environments through the data folder lookup and checks its order:
 * XDG_DATA_HOME, then .local/share under HOME, then the current folder.
 */
#include "platform/storage/DataFolder.h"

#include "EnvironmentTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace lv {
namespace {

namespace fs = std::filesystem;

struct FolderCase {
    const char* name;
    std::map<std::string, std::string> environment;
    fs::path expected;
};

TEST(DataFolder, FollowsTheUserDataConventions) {
    // An empty or relative XDG_DATA_HOME is passed over as if unset, and so is an empty HOME.
    const std::vector<FolderCase> cases = {
        {"XDG_DATA_HOME wins", {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/Lanternvale"},
        {"empty XDG_DATA_HOME",
         {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}},
         "/home/p/.local/share/Lanternvale"},
        {"relative XDG_DATA_HOME",
         {{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/p"}},
         "/home/p/.local/share/Lanternvale"},
        {"only HOME", {{"HOME", "/home/p"}}, "/home/p/.local/share/Lanternvale"},
        {"empty HOME", {{"HOME", ""}}, fs::current_path() / "Lanternvale"},
        {"nothing set", {}, fs::current_path() / "Lanternvale"},
    };
    // environmentOf keeps a reference to the map, so the table has to outlive the lookup.
    for (const FolderCase& c : cases)
        EXPECT_EQ(defaultDataFolder("Lanternvale", test::environmentOf(c.environment)), c.expected) << c.name;
}

} // namespace
} // namespace lv
