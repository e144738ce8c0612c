/*
 * Stores each integer in a file named after its key. Every public operation on a key first passes
 * it through one check, because the key is joined to the folder path as it stands. Reading then
 * goes through file access, record parsing and a type check in turn, and the first problem becomes
 * a warning and an absent value. Writing and deleting hand over to the shared file functions and
 * turn their errors into warnings.
 */
#include "platform/storage/SaveStore.h"

#include "platform/storage/SaveRecord.h"
#include "platform/storage/StorageFile.h"
#include "platform/storage/StorageNames.h"

#include <bit>
#include <cstdio>
#include <utility>
#include <vector>

namespace lv {
namespace {

// A valid file is 16 bytes; the slack only lets odd-but-valid tagged files through.
constexpr std::size_t kMaxSaveFileBytes = 64 * 1024;

// Keys end up in log lines, so control bytes (a NUL in particular) are shown escaped.
std::string printable(const std::string& key) {
    std::string out = "\"";
    for (const char c : key) {
        const auto u = static_cast<unsigned char>(c);
        // Quotes and backslashes are escaped as well, so the quoted form stays unambiguous: a
        // quote shows as \x22. Bytes from 0x80 up pass through, which keeps UTF-8 keys readable.
        if (u < 0x20 || u == 0x7F || c == '"' || c == '\\') {
            char text[8];
            std::snprintf(text, sizeof text, "\\x%02X", u);
            out += text;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string hex32(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(value));
    return text;
}

// Every record must be a 4-byte integer; anything else means the file was not written by this store.
std::string checkIntegerRecords(const std::vector<storage::SaveRecord>& records) {
    for (const storage::SaveRecord& record : records) {
        if (record.typeCode != storage::kInt32TypeCode)
            return "unexpected type code " + hex32(record.typeCode) + " (expected " +
                   hex32(storage::kInt32TypeCode) + ", a 32-bit integer)";
        if (record.payload.size() != 4)
            return "integer record holds " + std::to_string(record.payload.size()) + " bytes instead of 4";
    }
    return {};
}

// Needs a payload of at least 4 bytes; read() calls it only after checkIntegerRecords has
// confirmed exactly 4.
std::int32_t decodeInt32(const std::string& payload) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(payload[i])} << (8 * i);
    return std::bit_cast<std::int32_t>(value);
}

} // namespace

SaveStore::SaveStore(std::filesystem::path folder, StorageWarning warn)
    : folder_(std::move(folder)), warn_(std::move(warn)) {}

std::string SaveStore::keyProblem(const std::string& key) {
    if (key.empty()) return "the key is empty";
    if (key.find('\0') != std::string::npos) return "the key contains a NUL byte";
    if (key.find('/') != std::string::npos || key.find('\\') != std::string::npos)
        return "the key contains a path separator";
    // Two dots are refused anywhere in the key, so a..b is rejected too.
    if (key == "." || key.find("..") != std::string::npos) return "the key contains \"..\" or is \".\"";
    // Writing a key goes through a file named key plus this suffix, so such a key could name
    // another key's temporary file.
    if (key.ends_with(storage::kTempSuffix))
        return "keys ending in \"" + std::string(storage::kTempSuffix) +
               "\" are reserved for temporary files";
    // Both stores may share one folder, and saving under this name would replace the preferences.
    if (key == storage::kPreferencesFileName) return "the name is used by the preferences file";
    return {};
}

bool SaveStore::acceptKey(const std::string& key, const char* action) const {
    const std::string problem = keyProblem(key);
    if (problem.empty()) return true;
    warn("Save store: refusing to " + std::string(action) + " key " + printable(key) + ": " + problem);
    return false;
}

void SaveStore::warn(const std::string& message) const {
    if (warn_) warn_(message);
}

// A missing file returns no value without a warning, whatever the report setting. An unreadable or
// malformed file warns in both settings.
std::optional<std::int32_t> SaveStore::read(const std::string& key, Report report) const {
    const std::filesystem::path path = folder_ / key;
    const storage::FileContents file = storage::readWholeFile(path, kMaxSaveFileBytes);
    if (file.status == storage::ReadStatus::Missing) return std::nullopt;

    // The error is empty after a successful read, so one string carries the first problem from any
    // of the three stages, and a later stage runs only while it is still empty.
    std::string problem = file.error;
    std::vector<storage::SaveRecord> records;
    if (problem.empty() && storage::parseRecords(file.bytes, records, problem))
        problem = checkIntegerRecords(records);
    if (!problem.empty()) {
        warn("Save store: ignoring '" + path.string() + "', it is not a readable save file: " + problem);
        return std::nullopt;
    }
    // The first untagged record wins. All records were checked beforehand, so one bad record makes
    // the whole file count as unreadable.
    for (const storage::SaveRecord& record : records) {
        if (record.tag.empty()) return decodeInt32(record.payload);
    }
    if (report == Report::AlsoMissingValue)
        warn("Save store: '" + path.string() + "' holds only tagged records, no value for key " +
             printable(key));
    return std::nullopt;
}

bool SaveStore::exists(const std::string& key) const {
    // A file with only tagged records simply counts as absent here, while loadInt warns about it.
    return acceptKey(key, "look up") && read(key, Report::BadFileOnly).has_value();
}

// A stored 0 and an absent value look the same to the caller; exists() tells them apart.
std::int32_t SaveStore::loadInt(const std::string& key) const {
    if (!acceptKey(key, "load")) return 0;
    return read(key, Report::AlsoMissingValue).value_or(0);
}

void SaveStore::saveInt(std::int32_t value, const std::string& key) {
    if (!acceptKey(key, "save")) return;
    std::string error, notice;
    // False can also mean that the new file is in place but its folder could not be flushed.
    if (!storage::writeFileAtomically(folder_ / key, storage::encodeIntRecord(value), error, &notice))
        warn("Save store: could not save key " + printable(key) + ": " + error);
    // Checked apart from the result, since a notice can accompany a successful save.
    if (!notice.empty()) warn("Save store: key " + printable(key) + ": " + notice);
}

// Deleting a key that has no file succeeds silently, and a leftover temporary file for the key is
// removed too.
void SaveStore::remove(const std::string& key) {
    if (!acceptKey(key, "delete")) return;
    std::string error;
    if (!storage::removeFileDurably(folder_ / key, error))
        warn("Save store: could not delete key " + printable(key) + ": " + error);
}

} // namespace lv
