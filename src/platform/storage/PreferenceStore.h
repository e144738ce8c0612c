#pragma once

#include "platform/storage/StorageWarning.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace lv {

// String preferences kept in "preferences.txt" in the data folder, read once on construction and
// rewritten safely on every change. Lines that cannot be read are reported and ignored, but written
// back unchanged so a hand edit gone wrong is never silently thrown away.
class PreferenceStore {
public:
    PreferenceStore(std::filesystem::path folder, StorageWarning warn);

    const std::filesystem::path& filePath() const { return file_; }

    bool hasKey(const std::string& key) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    void setString(const std::string& key, const std::string& value);

private:
    // A line of the file in its original order: a preference, or a line kept verbatim.
    struct Line {
        bool verbatim = false;
        std::string key;
        std::string value; // the raw text when verbatim
    };

    void load();
    // notice: what went unusually but still saved (a folder in the temporary file's place).
    bool save(std::string& error, std::string& notice) const;
    void warn(const std::string& message) const;

    std::filesystem::path file_;
    StorageWarning warn_;
    std::vector<Line> lines_;
    std::unordered_map<std::string, std::size_t> index_; // key -> position in lines_
    // False when the file exists but could not be read: overwriting it would lose whatever it holds.
    bool mayWrite_ = true;
};

} // namespace lv
