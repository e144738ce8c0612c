// The reader's own splitters against the regular expressions they stand in for, on lines that
// have tripped up CSV readers before.
#include <gtest/gtest.h>

// GCC 12 warns falsely about std::regex's internals when the sanitizers are on.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <regex>
#include <string>
#include <vector>

#include "localization/CSVReader.h"
#include "support/CaseNames.h"

using namespace lv;

namespace {

// Splits as .NET's Regex.Split does: every piece between matches, empty ones and a trailing one
// included; an empty input gives one empty piece.
std::vector<std::string> regexSplit(const std::string& text, const char* pattern) {
    const std::regex re(pattern, std::regex::ECMAScript);
    std::vector<std::string> pieces;
    auto start = text.cbegin();
    std::smatch m;
    while (std::regex_search(start, text.cend(), m, re,
                             start == text.cbegin() ? std::regex_constants::match_default
                                                    : std::regex_constants::match_prev_avail)) {
        pieces.emplace_back(start, m[0].first);
        start = m[0].second;
    }
    pieces.emplace_back(start, text.cend());
    return pieces;
}

std::vector<std::string> strings(const std::vector<std::string_view>& views) {
    return {views.begin(), views.end()};
}

class LineEndings : public ::testing::TestWithParam<std::string> {};
class CellSeparators : public ::testing::TestWithParam<std::string> {};

} // namespace

TEST_P(LineEndings, SplitLikeTheLineExpression) {
    EXPECT_EQ(strings(CSVReader::splitLines(GetParam())), regexSplit(GetParam(), CSVReader::LINE_SPLIT_RE));
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineEndings,
    ::testing::Values("", "a", "a\r\nb", "a\n\rb", "a\nb", "a\rb", "a\n", "\n", "\r\n", "\n\r", "\r\r",
                      "\n\n", "a\r\n\rb", "a\n\r\nb", "a\r\r\nb", "a\n\n\rb", "a\r\n\r\nb",
                      "Key,English\r\nA,\"x\"\r\n", "\"quoted\nline\",b"),
    lv::test::caseNames([](std::string_view text) { return lv::test::spelledName(text); }));

TEST_P(CellSeparators, SplitLikeTheCellExpression) {
    EXPECT_EQ(strings(CSVReader::splitCells(GetParam())), regexSplit(GetParam(), CSVReader::SPLIT_RE));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CellSeparators,
    ::testing::Values("", ",", ",,", "a", "a,b,c", "a,,c", "a,b,", ",a", "\"a,b\"", "a,\"b,c\",d",
                      "\"a\"\"b\",c", "a,\"\",b", "\"\"", "\"", "\",\"", "\"unterminated,a,b", "a,\"b\"c\",d",
                      "a\"b,c\"d,e", "\"a,b\",\"c,d\"", "a,\",\",\"", "K,\"x, \"\"y\"\", z\",w",
                      "\"\"\"\",\",\"", "a,b\"", "한국어,\"안녕, 세상\",끝"),
    lv::test::caseNames([](std::string_view text) { return lv::test::spelledName(text); }));
