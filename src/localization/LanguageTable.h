#pragma once
// The localized strings: one entry per key, one text per language, built from the rows of the
// text table. Building checks the table's shape and reports each problem with the file and the
// line; a bad row is left out and everything else is kept, so one typo never blanks the game.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "localization/CSVReader.h"
#include "localization/Location.h"

namespace lv {

struct LanguageEntry {
    std::array<std::optional<std::string>, kLocations.size()> texts;
    int line = 0;

    const std::string* text(Location loc) const {
        const size_t i = size_t(loc);
        return i < texts.size() && texts[i] ? &*texts[i] : nullptr;
    }
};

class LanguageTable {
public:
    using Report = std::function<void(const std::string&)>;

    // `file` names the resource in messages ("text/LanguageData.csv").
    static LanguageTable build(const CsvDocument& doc, const std::string& file, const Report& report);

    // Null when the table has no such key; entries never move once built.
    const LanguageEntry* find(std::string_view key) const;
    size_t size() const { return entries_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::unordered_map<std::string, LanguageEntry, Hash, std::equal_to<>> entries_;
};

} // namespace lv
