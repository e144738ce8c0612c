/*
 * Checks pictures drawn from JSON descriptions and pictures loaded from files. The drawing tests
 * sample alpha at chosen pixels to see what a shape covers. The failure tests expect an empty
 * result and a filled error string: for a description it begins with the path of the bad field,
 * for a file it contains the file's path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/render/PictureLoader.h"
#include "support/TempFolder.h"

namespace lv {
namespace {

TEST(PictureDescriptions, ShapesCoverTheirInsideAndLeaveCornersClear) {
    struct Case {
        const char* shape;
        bool centreCovered;
        bool cornerCovered;
    } cases[] = {
        {"Rectangle", true, true}, {"RoundedRectangle", true, false}, {"Circle", true, false},
        {"Ring", false, false},    {"SoftDot", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        std::string error;
        const auto img = drawPictureDescription({{"shape", c.shape},
                                                 {"size", {40, 20}},
                                                 {"colour", "#FF8000C0"},
                                                 {"cornerRadius", 6},
                                                 {"thickness", 3}},
                                                error);
        ASSERT_TRUE(img) << error;
        ASSERT_EQ(img->width, 40);
        ASSERT_EQ(img->height, 20);
        // The colour's alpha is C0, or 192, so 150 separates covered from clear. The colour checks
        // below run for the Ring too, so even its clear centre must carry the red and green of the
        // description.
        EXPECT_EQ(img->at(20, 10).a > 150, c.centreCovered);
        EXPECT_EQ(img->at(0, 0).a > 150, c.cornerCovered);
        EXPECT_EQ(img->at(20, 10).r, 255);
        EXPECT_EQ(img->at(20, 10).g, 128);
    }
}

TEST(PictureDescriptions, RingIsCoveredOnItsBand) {
    std::string error;
    const auto img = drawPictureDescription({{"shape", "Ring"}, {"size", {32, 32}}, {"thickness", 4}}, error);
    ASSERT_TRUE(img) << error;
    // At mid-height the 4 pixel band covers about x 0 to 4, so x = 2 lies in its middle, away from
    // softened edges.
    EXPECT_GT(img->at(2, 16).a, 200); // on the band near the left edge
    EXPECT_LT(img->at(16, 16).a, 10); // the hole
}

TEST(PictureDescriptions, MistakesNameTheField) {
    struct Case {
        nlohmann::json description;
        // The start of the message. A description that is not an object has no field to name, so
        // its case expects only the root slash.
        const char* expected;
    } cases[] = {
        {{{"shape", "Star"}, {"size", {8, 8}}}, "/shape"},
        {{{"shape", "Circle"}}, "/size"},
        {{{"shape", "Circle"}, {"size", {0, 8}}}, "/size"},
        {{{"shape", "Circle"}, {"size", {8.5, 8}}}, "/size"},
        {{{"shape", "Circle"}, {"size", {8, 8}}, {"colour", "#12"}}, "/colour"},
        {{{"shape", "Ring"}, {"size", {8, 8}}}, "/thickness"},
        {{{"shape", "RoundedRectangle"}, {"size", {8, 8}}, {"cornerRadius", -2}}, "/cornerRadius"},
        {nlohmann::json::array(), "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description.dump());
        std::string error;
        EXPECT_FALSE(drawPictureDescription(c.description, error));
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
    }
}

TEST(PictureFiles, UnreadableFilesNameTheFile) {
    const test::TempFolder folder("lv-picture-files");
    const auto dir = folder.path();
    // Each temporary stream closes at the end of its statement, so the text is on disk before
    // loadPicture reads it. Broken.json stops in mid-object, Wrong.json parses but gives one size
    // instead of two, and Absent.png is not written at all.
    std::ofstream(dir / "Broken.png") << "not a png";
    std::ofstream(dir / "Broken.json") << "{\"shape\": ";
    std::ofstream(dir / "Wrong.json") << R"({"shape": "Circle", "size": [4]})";
    for (const char* name : {"Broken.png", "Broken.json", "Wrong.json", "Absent.png"}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(loadPicture(dir / name, error));
        EXPECT_NE(error.find((dir / name).string()), std::string::npos) << error;
    }
}

} // namespace
} // namespace lv
