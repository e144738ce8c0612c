// The text table built from rows: well-formed tables, and each way a table can be malformed,
// reported with the file and the line while the rest stays readable.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "localization/LanguageTable.h"
#include "support/CaseNames.h"

using namespace lv;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

struct Built {
    LanguageTable table;
    std::vector<std::string> reports;
};

// The callback captures the local b by reference, so each report must arrive while
// LanguageTable::build is running. The parsed document is a temporary that ends with the same
// statement, so lookups made later rely on the table holding its own texts.
Built build(const char* csv) {
    Built b;
    b.table = LanguageTable::build(CSVReader::parse(csv), "text/T.csv",
                                   [&b](const std::string& m) { b.reports.push_back(m); });
    return b;
}

// Returns a pointer into b's table, so b must outlive it. Null has two meanings, an unknown key or
// a known key without a text for that language; a test that cares which one it is has to check the
// table as well.
const std::string* text(const Built& b, const char* key, Location loc) {
    const LanguageEntry* e = b.table.find(key);
    return e ? e->text(loc) : nullptr;
}

struct Malformed {
    const char* csv;
    const char* report;
    // How many entries can still be found after the problem was reported.
    size_t entries;
};

class MalformedTables : public ::testing::TestWithParam<Malformed> {};

} // namespace

TEST(LanguageTable, GivesEachLanguageItsColumnInAnyOrder) {
    // The key column stands in the middle here, so cells must be matched by header name rather
    // than by position. The quoted cell keeps its comma instead of being split at it.
    const Built b = build("Korean,Key,English\n안녕,HELLO,\"Hello, you\"\n잘 가,BYE,Bye\\nnow\n\n");
    EXPECT_TRUE(b.reports.empty());
    EXPECT_EQ(b.table.size(), 2u) << "a trailing empty line adds nothing";
    EXPECT_EQ(*text(b, "HELLO", Location::English), "Hello, you");
    EXPECT_EQ(*text(b, "HELLO", Location::Korean), "안녕");
    // The C++ literal \\n puts a backslash and the letter n into the table, and the entry's text
    // holds a real line break in their place.
    EXPECT_EQ(*text(b, "BYE", Location::English), "Bye\nnow");
    EXPECT_EQ(text(b, "hello", Location::English), nullptr) << "keys are case-sensitive";
}

TEST(LanguageTable, ALineWithOnlyTheEnglishTextHasNoKoreanText) {
    // The row has two cells under three headers. A short row is no problem to report, unlike a
    // header without a Korean column, which is.
    const Built b = build("Key,English,Korean\nSHORT,just English\n");
    EXPECT_TRUE(b.reports.empty());
    EXPECT_EQ(*text(b, "SHORT", Location::English), "just English");
    EXPECT_EQ(text(b, "SHORT", Location::Korean), nullptr);
}

TEST_P(MalformedTables, AreReportedWithFileAndLineAndKeepWhatCanBeRead) {
    const Built b = build(GetParam().csv);
    // The message is evaluated only when the count is wrong, which includes zero reports, hence
    // the check for empty. Being an ASSERT, it also keeps the next line from reading reports[0]
    // when there is none.
    ASSERT_EQ(b.reports.size(), 1u) << (b.reports.empty() ? "" : b.reports[0]);
    EXPECT_THAT(b.reports[0], HasSubstr(GetParam().report));
    EXPECT_EQ(b.table.size(), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MalformedTables,
    ::testing::Values(
        Malformed{"English,Korean\nx,y\n", "text/T.csv:1: no \"Key\" column", 0},
        Malformed{"Key,English,Korean\nA,x,y\nB,p,q\nA,r,s\n",
                  "text/T.csv:4: the key 'A' was already given on line 2; the first one is kept", 2},
        Malformed{"Key,English,Korean\n42,x,y\nB,p,q\n", "text/T.csv:2: the key 42 is a number", 1},
        Malformed{"Key,English,Korean\n1.5,x,y\n", "text/T.csv:2: the key 1.5 is a number", 0},
        Malformed{"Key,English,Korean,French\nA,x,y,z\n", "text/T.csv:1: unknown column 'French'", 1},
        Malformed{"Key,English\nA,x\n", "text/T.csv:1: no column for Korean", 1},
        Malformed{"Key,English,Korean,English\nA,x,y,z\n", "text/T.csv:1: column 'English' appears twice", 1},
        Malformed{"Key,English,Korean\nA,42,y\n", "text/T.csv:2: the English text of 'A' is the number 42",
                  1},
        Malformed{"English,Korean,Key\nx,y\n", "text/T.csv:2: the line has no key", 0}),
    lv::test::caseNames([](const Malformed& c) {
        // GoogleTest needs unique case names, and these are built from the expected report. Two
        // cases whose reports reduce to the same words would clash.
        return lv::test::wordsName(lv::test::reasonOf(c.report));
    }));

TEST(LanguageTable, ANumericTextLeavesThatLanguageEmptyButQuotingKeepsIt) {
    // An unquoted 42 is read as a number and gives no text, while the quoted "42" is a string. The
    // entry itself stays, so the Korean text can still be found.
    const Built b = build("Key,English,Korean\nCOUNT,42,\"42\"\n");
    EXPECT_EQ(text(b, "COUNT", Location::English), nullptr);
    ASSERT_NE(text(b, "COUNT", Location::Korean), nullptr);
    EXPECT_EQ(*text(b, "COUNT", Location::Korean), "42");
}

TEST(LanguageTable, ReportsEveryProblemOfOneTableInLineOrder) {
    const Built b = build("Key,English,Korean,Notes\nA,x,y,n\nA,p,q,n\n7,x,y,n\n");
    EXPECT_THAT(b.reports, ElementsAre(HasSubstr(":1: unknown column 'Notes'"), HasSubstr(":3: the key 'A'"),
                                       HasSubstr(":4: the key 7 is a number")));
    EXPECT_EQ(*text(b, "A", Location::English), "x");
}
