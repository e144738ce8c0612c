/*
 * Checks a store that keeps one 32-bit integer per file, the file being named after its key,
 * inside a data folder. The fixture gives each test a fresh temporary folder and a store whose
 * reports go into a log. Tests either save through the store and inspect the raw bytes, or plant
 * files by hand and see what the store makes of them. The log is checked almost everywhere,
 * because a missing value and an unreadable one both load as 0 and differ only in what gets
 * reported.
 */
#include "platform/storage/SaveStore.h"

#include "StorageTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

namespace lv {
namespace {

using test::bytesOf;
using test::readBytes;
using test::writeBytes;
using ::testing::_;
using ::testing::AllOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace fs = std::filesystem;

// The record for 3, written out by hand so the tests do not trust the encoder they check.
const std::string kRecordOfThree =
    bytesOf({0x7E, 0x00, 0x0A, 0x00, 0x00, 0x00, 0xFF, 0x56, 0x08, 0xA8, 0xE2, 0x03, 0x00, 0x00, 0x00, 0x7B});

// The error_code overload turns a folder that cannot be opened into an empty list instead of an
// exception. Names are sorted because directory order is unspecified, and the callers compare
// against exact lists.
std::vector<std::string> folderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// Members are built in declaration order, so temp must come before folder, and folder and log
// before store. The fixture does not create the data folder itself; tests that plant files must
// create it first.
class SaveStoreTest : public ::testing::Test {
protected:
    test::TempFolder temp;
    fs::path folder = temp / "data";
    test::WarningLog log;
    SaveStore store{folder, log.sink()};
};

struct EncodingCase {
    std::int32_t value;
    std::string bytes;
};

TEST_F(SaveStoreTest, WritesTheExactRecordBytes) {
    // Only bytes 11 to 14 differ between the cases: the value in little-endian two's complement.
    // So -2 becomes FE FF FF FF and INT32_MIN becomes 00 00 00 80. The size field 0A counts the
    // ten bytes after it: separator, four type bytes, four value bytes and terminator.
    const std::vector<EncodingCase> cases = {
        {3, kRecordOfThree},
        {-2, bytesOf({0x7E, 0x00, 0x0A, 0x00, 0x00, 0x00, 0xFF, 0x56, 0x08, 0xA8, 0xE2, 0xFE, 0xFF, 0xFF,
                      0xFF, 0x7B})},
        {INT32_MIN, bytesOf({0x7E, 0x00, 0x0A, 0x00, 0x00, 0x00, 0xFF, 0x56, 0x08, 0xA8, 0xE2, 0x00, 0x00,
                             0x00, 0x80, 0x7B})},
    };
    for (const EncodingCase& c : cases) {
        store.saveInt(c.value, "levelToLoad");
        EXPECT_EQ(readBytes(folder / "levelToLoad"), c.bytes) << "value " << c.value;
    }
    EXPECT_THAT(log.messages, IsEmpty());
}

// A folder left where the temporary file goes (by hand, or by another program) must not block
// every later save; it may hold someone's files, so it stays.
TEST_F(SaveStoreTest, AFolderInTheTemporaryFilesPlaceIsReportedAndTheSaveGoesBesideIt) {
    fs::create_directories(folder / "levelToLoadtmp");
    writeBytes(folder / "levelToLoadtmp" / "keep.txt", "mine");
    // Two saves show that the obstacle does not block the later one either, and that each save
    // reports it once.
    store.saveInt(3, "levelToLoad");
    store.saveInt(4, "levelToLoad");
    EXPECT_EQ(SaveStore(folder, nullptr).loadInt("levelToLoad"), 4);
    EXPECT_EQ(readBytes(folder / "levelToLoadtmp" / "keep.txt"), "mine");
    EXPECT_THAT(log.messages, ElementsAre(HasSubstr("levelToLoadtmp"), HasSubstr("levelToLoadtmp")));
    // The replacement temporary file must be gone as well, so only the record and the untouched
    // folder remain.
    EXPECT_THAT(folderEntries(folder), ElementsAre("levelToLoad", "levelToLoadtmp"));
    store.remove("levelToLoad");
    EXPECT_FALSE(store.exists("levelToLoad"));
}

TEST_F(SaveStoreTest, ValuesRoundTripAndOverwrite) {
    for (const std::int32_t value : {0, 1, -1, 123456789, INT32_MAX, INT32_MIN}) {
        store.saveInt(value, "score");
        EXPECT_EQ(store.loadInt("score"), value);
        // Loading through a second store proves the value reached the disk and was not merely
        // remembered by the first one.
        EXPECT_EQ(SaveStore(folder, nullptr).loadInt("score"), value) << "a fresh store must read it too";
    }
    // Only the key's own file remains: the temporary file was renamed into place.
    EXPECT_THAT(folderEntries(folder), ElementsAre("score"));
    EXPECT_THAT(log.messages, IsEmpty());
}

TEST_F(SaveStoreTest, ExistsAndRemove) {
    EXPECT_FALSE(store.exists("coins"));
    // A missing key loads as 0 without a report, so only exists can tell it apart from a saved
    // zero.
    EXPECT_EQ(store.loadInt("coins"), 0);
    store.remove("coins"); // removing what is not there is fine

    store.saveInt(0, "coins");
    EXPECT_TRUE(store.exists("coins")) << "a saved zero still exists";
    store.remove("coins");
    EXPECT_FALSE(store.exists("coins"));
    EXPECT_FALSE(fs::exists(folder / "coins"));
    EXPECT_THAT(log.messages, IsEmpty());
}

TEST_F(SaveStoreTest, CreatesNestedDataFolderOnFirstSave) {
    // None of a, b and c exist yet, so the save has to create the whole chain.
    SaveStore nested(temp / "a" / "b" / "c", log.sink());
    nested.saveInt(3, "levelToLoad");
    EXPECT_EQ(readBytes(temp / "a" / "b" / "c" / "levelToLoad"), kRecordOfThree);
    EXPECT_THAT(log.messages, IsEmpty());
}

struct ForeignCase {
    const char* name;
    std::string bytes;
    const char* reason; // part of the report
};

// Takes the record by value, so the shared constant stays intact and each case damages its own
// copy. The offset must lie inside the string.
std::string withByte(std::string bytes, std::size_t offset, unsigned char value) {
    bytes[offset] = static_cast<char>(value);
    return bytes;
}

TEST_F(SaveStoreTest, ForeignFilesReadAsAbsentAreReportedAndLeftAlone) {
    // Each case breaks one rule of the format. Byte 5 is the top byte of the little-endian size,
    // so 0x80 there makes it 0x8000000A, negative as a signed number. The type bytes 56 08 A8 E3
    // read little-endian as 0xE3A80856. The tag length holds five 7-bit groups, 35 set bits, which
    // cannot fit in 32. With 17 bytes the first record is complete, and the stray byte at offset
    // 16 is what spoils the file.
    const std::vector<ForeignCase> cases = {
        {"empty", "", "empty"},
        {"short", kRecordOfThree.substr(0, 10), "runs past the end"},
        {"cut in the size field", kRecordOfThree.substr(0, 4), "cut off"},
        {"wrong marker", withByte(kRecordOfThree, 0, 0x7F), "marker"},
        {"wrong separator", withByte(kRecordOfThree, 6, 0x00), "0xFF"},
        {"wrong type code", withByte(kRecordOfThree, 10, 0xE3), "type code 0xE3A80856"},
        {"wrong terminator", withByte(kRecordOfThree, 15, 0x7C), "terminator"},
        {"17 bytes", kRecordOfThree + '\0', "offset 16"},
        {"negative size", withByte(kRecordOfThree, 5, 0x80), "too small"},
        {"tag length over 32 bits", bytesOf({0x7E, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), "32 bits"},
        {"five-byte integer",
         bytesOf({0x7E, 0x00, 0x0B, 0x00, 0x00, 0x00, 0xFF, 0x56, 0x08, 0xA8, 0xE2, 1, 2, 3, 4, 5, 0x7B}),
         "5 bytes instead of 4"},
        {"text", "levelToLoad=3\n", "marker"},
    };
    const fs::path path = folder / "levelToLoad";
    fs::create_directories(folder);
    for (const ForeignCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the count below covers just this file: one report from exists
        // and one from loadInt.
        log.messages.clear();
        writeBytes(path, c.bytes);

        EXPECT_FALSE(store.exists("levelToLoad"));
        EXPECT_EQ(store.loadInt("levelToLoad"), 0);

        EXPECT_THAT(log.messages, SizeIs(2));
        EXPECT_THAT(log.messages, Each(AllOf(HasSubstr(path.string()), HasSubstr(c.reason))));
        EXPECT_EQ(readBytes(path), c.bytes) << "reading must not alter the file";
    }
}

TEST_F(SaveStoreTest, FolderUnderTheKeyIsReportedAndKept) {
    // The inner folder makes the outer one non-empty, so a delete that is not recursive has to
    // fail on it.
    fs::create_directories(folder / "levelToLoad" / "inside");
    EXPECT_FALSE(store.exists("levelToLoad"));
    EXPECT_THAT(log.messages, ElementsAre(HasSubstr("not a regular file")));

    store.remove("levelToLoad");
    EXPECT_THAT(log.messages, ElementsAre(_, AllOf(HasSubstr("could not delete"), HasSubstr("levelToLoad"))));
    EXPECT_TRUE(fs::exists(folder / "levelToLoad" / "inside"));
}

// Another tool may tag its records; only the untagged one is this key's value.
TEST_F(SaveStoreTest, TaggedRecordsAreSkippedOverCorrectly) {
    const std::string taggedFive = bytesOf({0x7E, 0x03, 'a', 'b', 'c', 0x0A, 0x00, 0x00, 0x00, 0xFF, 0x56,
                                            0x08, 0xA8, 0xE2, 0x05, 0x00, 0x00, 0x00, 0x7B});
    // 200 needs two 7-bit groups: 0xC8 0x01.
    const std::string longTagSeven =
        bytesOf({0x7E, 0xC8, 0x01}) + std::string(200, 'x') +
        bytesOf({0x0A, 0x00, 0x00, 0x00, 0xFF, 0x56, 0x08, 0xA8, 0xE2, 0x07, 0x00, 0x00, 0x00, 0x7B});
    fs::create_directories(folder);

    // The tagged record comes first, so a reader that took the first record it met would return 5
    // or 7 instead of 3. In b the tag length is 0x48 + (1 << 7) = 72 + 128 = 200, and misreading
    // it would land the reader inside the run of x.
    writeBytes(folder / "a", taggedFive + kRecordOfThree);
    writeBytes(folder / "b", longTagSeven + kRecordOfThree);
    EXPECT_TRUE(store.exists("a"));
    EXPECT_EQ(store.loadInt("a"), 3);
    EXPECT_EQ(store.loadInt("b"), 3);
    EXPECT_THAT(log.messages, IsEmpty());

    writeBytes(folder / "onlyTagged", taggedFive);
    EXPECT_FALSE(store.exists("onlyTagged"));
    EXPECT_EQ(store.loadInt("onlyTagged"), 0);
    EXPECT_THAT(log.messages, ElementsAre(HasSubstr("only tagged records")));
    EXPECT_EQ(readBytes(folder / "onlyTagged"), taggedFive);
}

TEST_F(SaveStoreTest, LeftoverTemporaryFileIsIgnoredThenReplaced) {
    fs::create_directories(folder);
    // This is what a save interrupted before its rename leaves behind. It must not count as a
    // value, must not hide the real file, and must be gone after the next save.
    writeBytes(folder / "levelToLoadtmp", "half a rec");
    EXPECT_FALSE(store.exists("levelToLoad"));

    writeBytes(folder / "levelToLoad", kRecordOfThree);
    EXPECT_EQ(store.loadInt("levelToLoad"), 3);

    store.saveInt(4, "levelToLoad");
    EXPECT_EQ(store.loadInt("levelToLoad"), 4);
    EXPECT_THAT(folderEntries(folder), ElementsAre("levelToLoad"));
    EXPECT_THAT(log.messages, IsEmpty());
}

TEST_F(SaveStoreTest, UnsafeKeysAreRefusedForEveryOperation) {
    // Besides separators and dot names, a key ending in tmp is refused: levelToLoadtmp is the
    // temporary file of levelToLoad. The explicit length 3 keeps the zero byte in the key, which a
    // plain literal would cut to "a".
    const std::vector<std::string> keys = {
        "",
        ".",
        "..",
        "../escaped",
        "a/b",
        "/tmp/absolute",
        "a\\b",
        std::string("a\0b", 3),
        "levelToLoadtmp",
        "preferences.txt",
    };
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        log.messages.clear();
        store.saveInt(1, key);
        EXPECT_FALSE(store.exists(key));
        EXPECT_EQ(store.loadInt(key), 0);
        store.remove(key);
        EXPECT_THAT(log.messages,
                    ElementsAre(HasSubstr("refusing to save"), HasSubstr("refusing to look up"),
                                HasSubstr("refusing to load"), HasSubstr("refusing to delete")));
    }
    // Looks at the parent of the data folder, where "../escaped" would land. It must be wholly
    // empty, so a refused key may not even cause the data folder to be created.
    EXPECT_THAT(folderEntries(temp.path()), IsEmpty()) << "nothing may be written anywhere";
}

TEST_F(SaveStoreTest, SaveIntoUnwritableFolderIsReported) {
    writeBytes(temp / "notAFolder", "x"); // fails even for root, unlike permission bits
    SaveStore blocked(temp / "notAFolder", log.sink());
    blocked.saveInt(3, "levelToLoad");
    EXPECT_THAT(log.messages, ElementsAre(AllOf(HasSubstr("could not save"), HasSubstr("notAFolder"))));
    EXPECT_EQ(readBytes(temp / "notAFolder"), "x");
}

} // namespace
} // namespace lv
