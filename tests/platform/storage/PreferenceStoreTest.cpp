/*
 * Checks the preference store through its file: the exact bytes it writes, what it reads back, and
 * how it copes with damaged, oversized or blocked files. Each test gets its own temporary folder
 * and a log that collects warnings. The fixture only names the data folder, so a test either
 * prepares it or leaves its creation to the first setString. A successful setString has reached
 * the disk when it returns, which lets tests read the file or open a second store while the first
 * is alive.
 */
#include "platform/storage/PreferenceStore.h"

#include "StorageTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace lv {
namespace {

using test::readBytes;
using test::writeBytes;
using ::testing::_;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace fs = std::filesystem;

class PreferenceStoreTest : public ::testing::Test {
protected:
    // Must stay above folder and file, whose initialisers build on it.
    test::TempFolder temp;
    fs::path folder = temp / "data";
    fs::path file = folder / "preferences.txt";
    test::WarningLog log;

    void writeFile(const std::string& text) {
        fs::create_directories(folder);
        writeBytes(file, text);
    }
};

TEST_F(PreferenceStoreTest, AwkwardStringsSurviveAReload) {
    // Covers the characters that the line format itself uses (newline, equals sign and backslash)
    // as well as carriage returns, an empty key and NUL bytes. The NUL strings need explicit
    // lengths, 7 and 1, because a plain literal would end at the NUL.
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"plain", "value"},
        {"multi\nline key", "first\nsecond\n"},
        {"a=b", "x=y=z"},
        {"back\\slash", "C:\\path\\n not a newline\\"},
        {"언어", "한국어 텍스트"},
        {"", "empty key"},
        {"empty value", ""},
        {"crlf", "line\r\nend\r"},
        {std::string("nul\0key", 7), std::string("\0", 1)},
        {"escape-looking", "\\n\\=\\\\"},
    };
    {
        PreferenceStore writer(folder, log.sink());
        for (const auto& [key, value] : entries)
            writer.setString(key, value);
    }
    // The writer is gone by now, so these values can come only from the file.
    PreferenceStore reader(folder, log.sink());
    for (const auto& [key, value] : entries) {
        EXPECT_TRUE(reader.hasKey(key)) << key;
        EXPECT_EQ(reader.getString(key, "missing"), value) << key;
    }
    EXPECT_THAT(log.messages, IsEmpty());
}

// The file is meant to be readable and editable by hand, so its exact text matters.
TEST_F(PreferenceStoreTest, WritesOneEscapedLinePerKeyInOrder) {
    PreferenceStore store(folder, log.sink());
    store.setString("volume", "0.8");
    store.setString("a=b", "x\ny\\");
    store.setString("volume", "0.5");
    // Setting volume again replaces 0.8 in its first place instead of moving the key to the end.
    // In the second line the equals sign of the key and the final backslash are escaped, and the
    // newline becomes a backslash and an n.
    EXPECT_EQ(readBytes(file), "volume=0.5\na\\=b=x\\ny\\\\\n");
    EXPECT_FALSE(fs::exists(folder / "preferences.txttmp"));
}

TEST_F(PreferenceStoreTest, MissingKeyGivesFallback) {
    PreferenceStore store(folder, log.sink());
    EXPECT_FALSE(store.hasKey("language"));
    EXPECT_EQ(store.getString("language"), "");
    EXPECT_EQ(store.getString("language", "English"), "English");
    EXPECT_FALSE(fs::exists(folder)) << "reading alone must not create anything";
    EXPECT_THAT(log.messages, IsEmpty());
}

TEST_F(PreferenceStoreTest, MalformedLinesAreReportedByNumberAndKeptOnRewrite) {
    // The byte order mark and the carriage return must not end up in the first key or value. The
    // blank third line draws no warning but still counts, so the bad lines are 2, 4 and 6.
    writeFile("\xEF\xBB\xBF"
              "language=Korean\r\n"
              "no separator here\n"
              "\n"
              "bad=escape \\q\n"
              "url=https://example.com/?a=b\n"
              "trailing=backslash\\");
    PreferenceStore store(folder, log.sink());

    EXPECT_EQ(store.getString("language"), "Korean");
    // Only the first unescaped equals sign splits a line; the later one belongs to the value.
    EXPECT_EQ(store.getString("url"), "https://example.com/?a=b");
    EXPECT_FALSE(store.hasKey("bad"));
    EXPECT_FALSE(store.hasKey("trailing"));
    EXPECT_THAT(log.messages, ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr("line 2")),
                                          AllOf(HasSubstr("line 4"), HasSubstr("\\q")),
                                          AllOf(HasSubstr("line 6"), HasSubstr("backslash"))));

    store.setString("volume", "1");
    // Lines that could not be parsed stay in place as they were, while the byte order mark, the
    // carriage return and the blank line go. The last line gains the newline it lacked, or volume
    // would be joined to it.
    EXPECT_EQ(readBytes(file), "language=Korean\n"
                               "no separator here\n"
                               "bad=escape \\q\n"
                               "url=https://example.com/?a\\=b\n" // rewritten in canonical form
                               "trailing=backslash\\\n"
                               "volume=1\n");
}

TEST_F(PreferenceStoreTest, RepeatedKeyUsesTheLaterLine) {
    writeFile("quality=low\nquality=high\n");
    PreferenceStore store(folder, log.sink());
    EXPECT_EQ(store.getString("quality"), "high");
    // The later line is the one reported, although its value wins.
    EXPECT_THAT(log.messages, ElementsAre(HasSubstr("line 2")));
}

TEST_F(PreferenceStoreTest, SecondStoreSeesWhatTheFirstWrote) {
    PreferenceStore first(folder, log.sink());
    first.setString("language", "Japanese");
    first.setString("language", "Korean");
    PreferenceStore second(folder, log.sink());
    EXPECT_EQ(second.getString("language"), "Korean");
    second.setString("subtitles", "on");
    // The second store's save must write back the language it loaded, not just its own new key.
    EXPECT_EQ(PreferenceStore(folder, log.sink()).getString("language"), "Korean");
    EXPECT_THAT(log.messages, IsEmpty());
}

// Rewriting a file that could not be read would replace whatever it holds with just the new keys.
TEST_F(PreferenceStoreTest, UnreadableFileIsNeverOverwritten) {
    // One byte over 4 MiB, which is more than the store agrees to read.
    const std::string huge(4 * 1024 * 1024 + 1, 'x');
    writeFile(huge);
    PreferenceStore store(folder, log.sink());
    EXPECT_THAT(log.messages, ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr("more than"))));

    store.setString("language", "Korean");
    EXPECT_EQ(store.getString("language"), "Korean") << "the session keeps the value";
    // The first message came from loading, the second from the refused save.
    EXPECT_THAT(log.messages, ElementsAre(_, HasSubstr("not saving")));
    EXPECT_EQ(readBytes(file), huge);
}

// A folder left where the temporary file goes must not block saving, nor be emptied: the save goes
// beside it and says so, as the save store does.
TEST_F(PreferenceStoreTest, AFolderInTheTemporaryFilesPlaceIsReportedAndTheSaveGoesBesideIt) {
    fs::create_directories(folder / "preferences.txttmp");
    // With a file inside, the folder cannot be cleared away by a plain remove, and its contents
    // show whether it was left alone.
    writeBytes(folder / "preferences.txttmp" / "keep.txt", "mine");
    PreferenceStore store(folder, log.sink());
    store.setString("language", "Korean");
    store.setString("music", "0.5");
    // Each of the two saves gives its own warning, and both still reach the real file.
    EXPECT_THAT(log.messages, ElementsAre(AllOf(HasSubstr("preferences.txttmp"), HasSubstr("in the way")),
                                          HasSubstr("preferences.txttmp")));
    EXPECT_EQ(readBytes(file), "language=Korean\nmusic=0.5\n");
    EXPECT_EQ(readBytes(folder / "preferences.txttmp" / "keep.txt"), "mine");
    // Listing the folder catches a leftover under whatever name the store chose for its other
    // temporary file.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    EXPECT_THAT(names, ::testing::UnorderedElementsAre("preferences.txt", "preferences.txttmp"))
        << "no temporary file may be left beside the folder";
}

TEST_F(PreferenceStoreTest, FailedWriteIsReported) {
    // A plain file stands where the data folder should be, so nothing can be created inside it.
    writeBytes(temp / "notAFolder", "x");
    PreferenceStore store(temp / "notAFolder", log.sink());
    store.setString("language", "Korean");
    // Opening the store gives no warning here; the single message comes from the save, and the
    // value stays usable in memory.
    EXPECT_THAT(log.messages, ElementsAre(AllOf(HasSubstr("could not save"), HasSubstr("notAFolder"))));
    EXPECT_EQ(store.getString("language"), "Korean");
}

} // namespace
} // namespace lv
