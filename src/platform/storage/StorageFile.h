#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace lv::storage {

enum class ReadStatus { Ok, Missing, Failed };

struct FileContents {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
    std::string error; // why it failed, without the path; empty unless status is Failed
};

// Reads a whole regular file. Anything larger than maxBytes is refused rather than read, so a stray
// huge file in the data folder cannot exhaust memory.
FileContents readWholeFile(const std::filesystem::path& path, std::size_t maxBytes);

// Replaces `target` so that a crash at any moment leaves either the old contents or the new ones: the
// bytes go to "<target>tmp" in the same folder, are flushed to disk, then renamed over the target and
// the folder entry is flushed too. Creates the folder if missing. On failure `error` names the path
// and the cause, the target is untouched and the temporary file is removed.
// notice, when given, tells of a problem the write worked around (a folder where its temporary
// file goes).
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string& error,
                         std::string* notice = nullptr);

// Deletes `target` (a missing file is not an error) and any temporary file left beside it by a crash.
bool removeFileDurably(const std::filesystem::path& target, std::string& error);

std::filesystem::path tempPathFor(const std::filesystem::path& target);

} // namespace lv::storage
