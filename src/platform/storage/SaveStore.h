#pragma once

#include "platform/storage/StorageWarning.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace lv {

// Integer save values, one small binary file per key in the data folder (see SaveRecord.h for the
// layout). Nothing here throws: unreadable files read as absent and every problem goes to `warn`.
// Keys are plain file names; a key that could reach outside the folder, or collide with the store's
// temporary files or the preferences file, is refused.
class SaveStore {
public:
    SaveStore(std::filesystem::path folder, StorageWarning warn);

    const std::filesystem::path& folder() const { return folder_; }

    bool exists(const std::string& key) const;
    // 0 when the key has no readable value.
    std::int32_t loadInt(const std::string& key) const;
    void saveInt(std::int32_t value, const std::string& key);
    void remove(const std::string& key);

    // Why `key` cannot be used as a file name, or empty when it can.
    static std::string keyProblem(const std::string& key);

private:
    enum class Report { BadFileOnly, AlsoMissingValue };

    std::optional<std::int32_t> read(const std::string& key, Report report) const;
    bool acceptKey(const std::string& key, const char* action) const;
    void warn(const std::string& message) const;

    std::filesystem::path folder_;
    StorageWarning warn_;
};

} // namespace lv
