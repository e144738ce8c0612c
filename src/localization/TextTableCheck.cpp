/*
 * Checks the text table in two passes and collects the problems in one list. The first pass walks
 * the raw bytes for encoding and quotes; the second parses and builds the table and turns each
 * report into a problem. A missing file or a zero byte ends the check with that single problem.
 */
#include "localization/TextTableCheck.h"

#include <algorithm>

#include "localization/CSVReader.h"
#include "localization/LanguageTable.h"
#include "localization/LanguagesData.h"

namespace lv {

namespace {

// Length of the UTF-8 sequence at text[at], or 0 when it is not one (overlong forms, surrogates
// and code points past U+10FFFF are not).
size_t utf8Length(std::string_view text, size_t at) {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char c = b(at);
    if (c < 0x80) return 1;
    size_t n;
    // Some lead bytes narrow the range of the second byte: E0 80 80 would be overlong, so E0 needs
    // at least A0, and ED A0 80 would be a surrogate, so ED allows at most 9F.
    unsigned lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3, lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4, lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
    else
        return 0;
    // Must come before the reads below: a lead byte E2 as the last byte has n = 3 and would be
    // read past the end.
    if (at + n > text.size()) return 0;
    if (b(at + 1) < lo || b(at + 1) > hi) return 0;
    for (size_t i = 2; i < n; ++i)
        if (b(at + i) < 0x80 || b(at + i) > 0xBF) return 0;
    return n;
}

} // namespace

std::vector<ContentProblem> checkTextTable(const Content& content) {
    const std::string file = std::string("text/") + LanguagesData::kResource + ".csv";
    std::vector<ContentProblem> problems;
    const std::optional<std::string> text = content.readText(LanguagesData::kResource);
    if (!text) return {{file, "", "the file is missing or cannot be read; every text would show its key"}};
    auto where = [](int line) { return "line " + std::to_string(line); };
    int line = 1;
    bool quoteOpen = false;
    for (size_t at = 0; at < text->size();) {
        const char c = (*text)[at];
        if (c == '\0') return {{file, where(line), "a zero byte: this is not a text file"}};
        const size_t n = utf8Length(*text, at);
        if (n == 0) {
            problems.push_back({file, where(line), "bytes that are not UTF-8"});
            // Stops at the newline without consuming it, so a line gets one encoding report and
            // the next round still counts the line and resets the quote.
            while (at < text->size() && (*text)[at] != '\n')
                ++at;
            continue;
        }
        // A doubled quote inside a quoted text flips this twice and so changes nothing.
        if (c == '"') quoteOpen = !quoteOpen;
        if (c == '\n') {
            if (quoteOpen)
                problems.push_back({file, where(line), "a double quote is not closed on its line"});
            quoteOpen = false;
            ++line;
        }
        at += n;
    }
    // The last line may end without a newline, so the check in the loop would not see it.
    if (quoteOpen) problems.push_back({file, where(line), "a double quote is not closed on its line"});
    // The table as the game builds it; its reports read "<file>:<line>: <reason>".
    const CsvDocument doc = CSVReader::Read(content, LanguagesData::kResource);
    if (doc.columns.empty()) problems.push_back({file, "", "the table has no heading line and no texts"});
    LanguageTable::build(doc, file, [&](const std::string& message) {
        std::string rest = message.starts_with(file + ":") ? message.substr(file.size() + 1) : message;
        const size_t colon = rest.find(": ");
        if (colon == std::string::npos) return problems.push_back({file, "", rest});
        problems.push_back({file, "line " + rest.substr(0, colon), rest.substr(colon + 2)});
    });
    return problems;
}

} // namespace lv
