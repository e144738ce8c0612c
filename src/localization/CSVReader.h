#pragma once
// A small CSV reader for the game's text tables.
//
// Lines end with CR LF, LF CR, LF or CR (LINE_SPLIT_RE). A comma separates cells unless an odd
// number of double quotes follows it on the line, i.e. unless it sits inside a quoted part
// (SPLIT_RE). The splitters below give exactly the pieces those expressions give, without running
// a regular expression engine over every line; CsvSplitTest holds them side by side.
//
// Each cell then becomes a value:
//   - a cell written in double quotes is always text: the outer quotes go and a doubled quote
//     inside stands for one, so a designer can keep "42" as text;
//   - the two characters \n become a line break;
//   - an unquoted whole number that fits 32 bits (sign and surrounding white space allowed) is an
//     int, another decimal number a float, anything else text. Numbers are read the same way
//     whatever the player's locale ('.' is the decimal point).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lv {

class Content;

using CsvValue = std::variant<std::string, std::int32_t, float>;

// The text a value shows as: the text itself, or the number written out.
std::string csvText(const CsvValue& value);

struct CsvRow {
    int line = 0; // 1-based line of the resource, for messages
    // By column name; a repeated column name keeps the later cell.
    std::map<std::string, CsvValue, std::less<>> cells;
};

struct CsvDocument {
    std::vector<std::string> columns; // line 1, as split
    std::vector<CsvRow> rows;         // lines whose first cell is not empty
};

class CSVReader {
public:
    static constexpr const char* LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";
    static constexpr const char* SPLIT_RE = R"re(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))re";
    static constexpr const char* TRIM_CHARS = "\"";

    // The rows of the text resource `file` (text/<file>.csv); empty when the resource holds at most
    // one line. `found` tells a missing resource from an empty one.
    static CsvDocument Read(const Content& content, std::string_view file, bool* found = nullptr);
    static CsvDocument parse(std::string_view text);

    static std::vector<std::string_view> splitLines(std::string_view text);
    static std::vector<std::string_view> splitCells(std::string_view line);
    static CsvValue cellValue(std::string_view cell);
};

} // namespace lv
