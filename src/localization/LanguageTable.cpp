/*
 * Builds a lookup from key to texts out of a parsed CSV document. The columns are checked first,
 * and without a "Key" column nothing is read. Then each row becomes one entry or is left out.
 * Problems go to the caller's report function as "file:line:" messages and do not stop the build,
 * so one run names them all.
 */
#include "localization/LanguageTable.h"

#include <set>

namespace lv {

namespace {

std::string inQuotes(std::string_view s) {
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "'" + std::string(s).
    std::string out;
    out.reserve(s.size() + 2);
    out.append(1, '\'').append(s).append(1, '\'');
    return out;
}

std::string expectedColumns() {
    std::string all = "Key";
    for (Location loc : kLocations)
        all += ", " + std::string(locationName(loc));
    return all;
}

// Reports problems of line 1; false when there is no "Key" column, which leaves nothing to read.
bool checkColumns(const std::vector<std::string>& columns, const std::string& where,
                  const LanguageTable::Report& report) {
    // std::less<> lets contains() take the names from locationName without building a string for
    // each.
    std::set<std::string, std::less<>> seen;
    for (const std::string& name : columns) {
        // A repeated name is reported as such and skips the unknown-column test. "The later one is
        // used" holds because the reader overwrites a cell when its column name comes again.
        if (!seen.insert(name).second) {
            report(where + "column " + inQuotes(name) + " appears twice; the later one is used");
        } else if (name != "Key" && !locationFromName(name)) {
            report(where + "unknown column " + inQuotes(name) + " (the columns are " + expectedColumns() +
                   "); it is ignored");
        }
    }
    if (!seen.contains("Key")) {
        report(where + "no \"Key\" column (the columns are " + expectedColumns() + "); no text can be read");
        return false;
    }
    // A missing language is reported but does not fail the check; the other languages remain
    // readable.
    for (Location loc : kLocations)
        if (!seen.contains(locationName(loc)))
            report(where + "no column for " + std::string(locationName(loc)) + "; its texts show their keys");
    return true;
}

} // namespace

LanguageTable LanguageTable::build(const CsvDocument& doc, const std::string& file, const Report& report) {
    LanguageTable table;
    auto at = [&file](int line) { return file + ":" + std::to_string(line) + ": "; };
    // The reader leaves the columns empty for a text of at most one line, so such a file gives an
    // empty table without a report.
    if (doc.columns.empty()) return table;
    if (!checkColumns(doc.columns, at(1), report)) return table;

    table.entries_.reserve(doc.rows.size());
    for (const CsvRow& row : doc.rows) {
        const auto keyCell = row.cells.find("Key");
        if (keyCell == row.cells.end() || csvText(keyCell->second).empty()) {
            report(at(row.line) + "the line has no key; it is left out");
            continue;
        }
        const std::string key = csvText(keyCell->second);
        // An unquoted 42 was read as a number and is refused here; "42" in double quotes is text
        // and passes as a key.
        if (!std::holds_alternative<std::string>(keyCell->second)) {
            report(at(row.line) + "the key " + key + " is a number; keys are names, so the line is left out");
            continue;
        }
        LanguageEntry entry;
        entry.line = row.line;
        for (Location loc : kLocations) {
            const auto cell = row.cells.find(locationName(loc));
            // A line that ends before this column has no such cell; the entry's text stays as
            // constructed, with no report.
            if (cell == row.cells.end()) continue;
            if (const auto* text = std::get_if<std::string>(&cell->second)) {
                // The language's enum value is its index in texts.
                entry.texts[size_t(loc)] = *text;
            } else {
                report(at(row.line) + "the " + std::string(locationName(loc)) + " text of " + inQuotes(key) +
                       " is the number " + csvText(cell->second) + "; write it in double quotes to show it");
            }
        }
        // try_emplace changes nothing when the key exists, and returns the earlier entry. That is
        // how the message can name the line of the first one.
        const auto [it, added] = table.entries_.try_emplace(key, std::move(entry));
        if (!added)
            report(at(row.line) + "the key " + inQuotes(key) + " was already given on line " +
                   std::to_string(it->second.line) + "; the first one is kept");
    }
    return table;
}

// Null means the key is unknown. Otherwise the pointer leads into the table itself, so it must not
// outlive the table.
const LanguageEntry* LanguageTable::find(std::string_view key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

} // namespace lv
