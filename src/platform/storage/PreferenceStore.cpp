/*
 * Keeps a text file of preferences in memory as an ordered list of lines, with an index from key
 * to list position. Lookups go through the index, while saving walks the list, so the file keeps
 * its order and its unparsable lines. Loading runs once, in the constructor, and settles whether
 * this object may write the file at all. Each set changes memory first and then rewrites the whole
 * file.
 */
#include "platform/storage/PreferenceStore.h"

#include "platform/storage/PreferenceText.h"
#include "platform/storage/StorageFile.h"
#include "platform/storage/StorageNames.h"

#include <string_view>
#include <utility>

namespace lv {
namespace {

// A file above this size comes back as Failed, so the store starts empty and does not write over
// it.
constexpr std::size_t kMaxPreferenceFileBytes = 4 * 1024 * 1024;
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path folder, StorageWarning warn)
    : file_(std::move(folder) / std::string(storage::kPreferencesFileName)), warn_(std::move(warn)) {
    load();
}

void PreferenceStore::warn(const std::string& message) const {
    if (warn_) warn_(message);
}

void PreferenceStore::load() {
    const storage::FileContents file = storage::readWholeFile(file_, kMaxPreferenceFileBytes);
    if (file.status == storage::ReadStatus::Missing) return;
    if (file.status == storage::ReadStatus::Failed) {
        mayWrite_ = false;
        warn("Preferences: cannot read '" + file_.string() + "': " + file.error +
             "; using defaults and leaving the file untouched");
        return;
    }

    std::string_view text = file.bytes;
    if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size()); // some editors add one
    // Blank lines are counted too, so the number in a warning matches what an editor shows.
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Real carriage returns are always escaped, so a raw one can only come from a CRLF editor.
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Blank lines are not stored, so the next save drops them.
        if (line.empty()) continue;

        std::string key, value, error;
        if (!storage::parsePreferenceLine(line, key, value, error)) {
            warn("Preferences: '" + file_.string() + "' line " + std::to_string(lineNumber) + ": " + error +
                 "; ignoring the line");
            // Verbatim lines get no entry in index_, so lookups never reach them.
            lines_.push_back({true, {}, std::string(line)});
            continue;
        }
        // The position is taken before the push, so it is the slot the new line will fill.
        // Positions stay valid because lines_ only ever grows.
        const auto [it, added] = index_.try_emplace(key, lines_.size());
        if (added) {
            lines_.push_back({false, std::move(key), std::move(value)});
        } else {
            warn("Preferences: '" + file_.string() + "' line " + std::to_string(lineNumber) +
                 ": the key appears again; the later value wins");
            // The later value moves into the first line's slot: a=1, b=2, a=3 is held, and next
            // saved, as a=3, b=2.
            lines_[it->second].value = std::move(value);
        }
    }
}

bool PreferenceStore::hasKey(const std::string& key) const {
    return index_.contains(key);
}

std::string PreferenceStore::getString(const std::string& key, const std::string& fallback) const {
    const auto it = index_.find(key);
    return it == index_.end() ? fallback : lines_[it->second].value;
}

void PreferenceStore::setString(const std::string& key, const std::string& value) {
    const auto [it, added] = index_.try_emplace(key, lines_.size());
    if (added)
        lines_.push_back({false, key, value});
    else
        lines_[it->second].value = value;

    // The new value is already in memory here, so it can be read back until the program ends even
    // though it is not saved.
    if (!mayWrite_) {
        warn("Preferences: not saving the change, '" + file_.string() +
             "' could not be read at start and is left untouched");
        return;
    }
    std::string error, notice;
    if (!save(error, notice)) warn("Preferences: could not save: " + error);
    if (!notice.empty()) warn("Preferences: " + notice);
}

bool PreferenceStore::save(std::string& error, std::string& notice) const {
    std::string text;
    for (const Line& line : lines_) {
        // Verbatim text must not be formatted, since escaping it again would change it on every
        // save.
        text += line.verbatim ? line.value : storage::formatPreferenceLine(line.key, line.value);
        text += '\n';
    }
    return storage::writeFileAtomically(file_, text, error, &notice);
}

} // namespace lv
