// Cells to values, lines to rows: what the text table is made of.
#include <gtest/gtest.h>

#include <locale>

#include "localization/CSVReader.h"
#include "support/CaseNames.h"

using namespace lv;

namespace {

// The expected value is built from the C++ type the reader should choose: an int for 42, a float
// for 1.5 and a std::string for what is neither.
struct CellCase {
    const char* cell;
    CsvValue value;
};

class CellValues : public ::testing::TestWithParam<CellCase> {};

// A locale that writes and reads 1,5 for one and a half, as many players' systems do.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

} // namespace

// The cell is streamed into the message because the parameter's generated name spells it in
// another form.
TEST_P(CellValues, BecomeIntsFloatsOrTexts) {
    EXPECT_EQ(CSVReader::cellValue(GetParam().cell), GetParam().value) << GetParam().cell;
}

// 2147483647 is the largest 32-bit int, so one more turns into a float, and the smallest is
// written as a subtraction because its digits alone do not fit an int. Quotes force text, so "42"
// in quotes is no number; doubled quotes inside become one, and a lone quote stays. A backslash
// with n becomes a line break, while other backslashes stay.
INSTANTIATE_TEST_SUITE_P(
    Table, CellValues,
    ::testing::Values(
        CellCase{"42", 42}, CellCase{" -7 ", -7}, CellCase{"+5", 5}, CellCase{"\t12\r", 12},
        CellCase{"2147483647", 2147483647}, CellCase{"-2147483648", std::int32_t(-2147483647 - 1)},
        CellCase{"2147483648", 2147483648.0f}, CellCase{"1.5", 1.5f}, CellCase{".5", 0.5f},
        CellCase{"2.", 2.0f}, CellCase{"-3e2", -300.0f}, CellCase{"1E+2", 100.0f},
        CellCase{"", std::string()}, CellCase{"abc", std::string("abc")}, CellCase{"inf", std::string("inf")},
        CellCase{"nan", std::string("nan")}, CellCase{"0x10", std::string("0x10")},
        CellCase{"1 2", std::string("1 2")}, CellCase{"+", std::string("+")},
        CellCase{"1e", std::string("1e")}, CellCase{"\"42\"", std::string("42")},
        CellCase{"\"a, b\"", std::string("a, b")}, CellCase{"\"say \"\"hi\"\"\"", std::string("say \"hi\"")},
        CellCase{"\"\"", std::string()}, CellCase{"\"", std::string("\"")},
        CellCase{"two\\nlines", std::string("two\nlines")}, CellCase{"\"a\\nb, c\"", std::string("a\nb, c")},
        CellCase{"back\\slash", std::string("back\\slash")},
        CellCase{"안녕\\n하세요", std::string("안녕\n하세요")}),
    lv::test::caseNames([](const CellCase& c) { return lv::test::spelledName(c.cell); }));

TEST(CsvNumbers, ReadTheSameWhateverThePlayersLocale) {
    // The locale takes ownership of the new facet and deletes it with its last copy. Setting the
    // global locale returns the previous one, kept here to be put back.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    const CsvValue half = CSVReader::cellValue("1.5");
    const CsvValue comma = CSVReader::cellValue("1,5");
    const std::string written = csvText(2.25f);
    // The old locale returns before the first check, so the comma rule covers just the three calls
    // above.
    std::locale::global(before);
    EXPECT_EQ(half, CsvValue(1.5f));
    // A comma is never a decimal point to the reader, even where the player's system writes one,
    // so the cell stays text.
    EXPECT_EQ(comma, CsvValue(std::string("1,5")));
    EXPECT_EQ(written, "2.25");
}

TEST(CsvRows, FollowTheHeaderSkipLinesWithoutAFirstCellAndIgnoreExtraCells) {
    const CsvDocument doc = CSVReader::parse("Key,English,Korean\r\n"
                                             "A,one,하나\n"
                                             "\n"
                                             ",orphan,고아\r"
                                             "B,two\n\r"
                                             "C,three,셋,extra\r\n");
    EXPECT_EQ(doc.columns, (std::vector<std::string>{"Key", "English", "Korean"}));
    // Stops the test here if rows are missing, since the lines below index into them.
    ASSERT_EQ(doc.rows.size(), 3u);
    EXPECT_EQ(doc.rows[0].line, 2);
    EXPECT_EQ(doc.rows[0].cells.at("Korean"), CsvValue(std::string("하나")));
    EXPECT_EQ(doc.rows[1].line, 5);
    EXPECT_FALSE(doc.rows[1].cells.contains("Korean")) << "a short line fills only its own cells";
    EXPECT_EQ(doc.rows[2].line, 6);
    // The header names three columns, so the fourth cell has no key to go under and is dropped.
    EXPECT_EQ(doc.rows[2].cells.size(), 3u);
}

TEST(CsvRows, ARepeatedColumnKeepsTheLaterCell) {
    const CsvDocument doc = CSVReader::parse("Key,English,English\nA,first,second");
    ASSERT_EQ(doc.rows.size(), 1u);
    // Cells are stored by column name, so both land on the same key and "second" replaces "first".
    EXPECT_EQ(doc.rows[0].cells.at("English"), CsvValue(std::string("second")));
}

TEST(CsvRows, OneLineOrNoneGivesNoRows) {
    // A final line break leaves an empty last line, which must not become a row.
    for (const char* text : {"", "Key,English,Korean", "Key,English,Korean\n"}) {
        EXPECT_TRUE(CSVReader::parse(text).rows.empty()) << text;
    }
    // Without any text there is no header at all, rather than one column with an empty name.
    EXPECT_TRUE(CSVReader::parse("").columns.empty());
}
