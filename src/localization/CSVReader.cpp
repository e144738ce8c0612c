#include "localization/CSVReader.h"

#include <charconv>

#include "platform/content/Content.h"

namespace lv {

namespace {

// The white space that may surround a number, as .NET-style number parsing allows.
bool isNumberSpace(char c) {
    // The range from tab to carriage return also covers line feed, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view trimNumberSpace(std::string_view s) {
    while (!s.empty() && isNumberSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isNumberSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool parseInt32(std::string_view s, std::int32_t& out) {
    s = trimNumberSpace(s);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    std::int64_t value = 0;
    for (char c : s) {
        if (!isDigit(c)) return false;
        value = value * 10 + (c - '0');
        // Stops before the 64-bit sum can overflow. The limit is one above INT32_MAX, 2147483648,
        // so that -2147483648 still gets through; the positive number is refused after the sign is
        // applied.
        if (value > std::int64_t(INT32_MAX) + 1) return false;
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) return false;
    out = std::int32_t(value);
    return true;
}

// Plain decimal notation only ("1.5", ".5", "2.", "-3e4"): words such as "inf" or "nan" stay text.
bool parseFloat(std::string_view s, float& out) {
    s = trimNumberSpace(s);
    // std::from_chars accepts a leading minus but no plus, so the plus has to go first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    size_t digits = 0;
    while (i < s.size() && isDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++digits;
    }
    // Digits on both sides of the point count together, so ".5" and "2." pass while "." and "-" do
    // not.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t exponentDigits = 0;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    if (i != s.size()) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    // The form is already checked, so what can still fail here is the range: "1e99" does not fit a
    // float and stays text.
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

std::string unquote(std::string_view cell) {
    const char quote = CSVReader::TRIM_CHARS[0];
    std::string out;
    out.reserve(cell.size());
    // The caller guarantees at least two characters, the outer quotes; with fewer, the length
    // would wrap around.
    cell = cell.substr(1, cell.size() - 2);
    for (size_t i = 0; i < cell.size(); ++i) {
        out += cell[i];
        // Skips the second quote of a pair after the first was copied: a""b becomes a"b.
        if (cell[i] == quote && i + 1 < cell.size() && cell[i + 1] == quote) ++i;
    }
    return out;
}

void replaceLineBreaks(std::string& s) {
    size_t at = s.find("\\n");
    // Cells without the sequence, the common case for plain numbers and names, return without a
    // copy.
    if (at == std::string::npos) return;
    std::string out;
    out.reserve(s.size());
    size_t from = 0;
    for (; at != std::string::npos; at = s.find("\\n", from)) {
        out.append(s, from, at - from);
        out += '\n';
        from = at + 2;
    }
    out.append(s, from);
    s = std::move(out);
}

} // namespace

std::string csvText(const CsvValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, std::get<float>(value));
    return std::string(buffer, r.ptr);
}

std::vector<std::string_view> CSVReader::splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        // Only the opposite character completes a pair, so CR LF is one line end but LF LF is two
        // and keeps the empty line between, which keeps line numbers right.
        const char pair = c == '\r' ? '\n' : '\r';
        if (i + 1 < text.size() && text[i + 1] == pair) ++i;
        start = i + 1;
    }
    // What follows the last line end is a line too, even if empty: "a" with a line feed gives two
    // lines, and empty text gives one.
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> CSVReader::splitCells(std::string_view line) {
    const char quote = TRIM_CHARS[0];
    // Counting all quotes first lets one pass know how many still follow each comma. In a,"b,c"
    // the first comma has two after it and splits; the second has one and stays in its cell.
    size_t quotesAfter = 0;
    for (char c : line)
        quotesAfter += c == quote;
    std::vector<std::string_view> cells;
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == quote) {
            --quotesAfter;
        } else if (line[i] == ',' && quotesAfter % 2 == 0) {
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    cells.push_back(line.substr(start));
    return cells;
}

CsvValue CSVReader::cellValue(std::string_view cell) {
    const char quote = TRIM_CHARS[0];
    // The length test keeps a cell that is a single quote character from passing as both its
    // opening and closing quote.
    const bool quoted = cell.size() >= 2 && cell.front() == quote && cell.back() == quote;
    std::string text = quoted ? unquote(cell) : std::string(cell);
    replaceLineBreaks(text);
    if (quoted) return text;
    std::int32_t i;
    // Whole numbers are tried first, since parseFloat would accept them too. 2147483648 is too
    // large for an int and becomes a float; 007 becomes 7.
    if (parseInt32(text, i)) return i;
    float f;
    if (parseFloat(text, f)) return f;
    return text;
}

CsvDocument CSVReader::parse(std::string_view text) {
    CsvDocument doc;
    const std::vector<std::string_view> lines = splitLines(text);
    if (lines.size() <= 1) return doc;
    for (std::string_view name : splitCells(lines[0]))
        doc.columns.emplace_back(name);
    doc.rows.reserve(lines.size() - 1);
    for (size_t n = 1; n < lines.size(); ++n) {
        const std::vector<std::string_view> cells = splitCells(lines[n]);
        // The raw cell is tested, so a first cell written as "" is not empty and its row is kept.
        if (cells.empty() || cells[0].empty()) continue;
        CsvRow& row = doc.rows.emplace_back();
        row.line = int(n) + 1;
        // Cells beyond the last column are dropped; a short line simply lacks the later columns.
        for (size_t j = 0; j < cells.size() && j < doc.columns.size(); ++j)
            row.cells.insert_or_assign(doc.columns[j], cellValue(cells[j]));
    }
    return doc;
}

CsvDocument CSVReader::Read(const Content& content, std::string_view file, bool* found) {
    std::optional<std::string> text = content.readText(file);
    if (found) *found = text.has_value();
    if (!text) return {};
    std::string_view body = *text;
    // Editors on some systems start UTF-8 files with a byte-order mark; it is not part of "Key".
    if (body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
    return parse(body);
}

} // namespace lv
