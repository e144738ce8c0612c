/*
 * Byte-level file helpers and a message recorder, which let storage tests plant and inspect files
 * without going through the store.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/storage/StorageWarning.h"
#include "support/TempFolder.h"

namespace lv::test {

// A file that cannot be opened reads as an empty string, just like an empty file.
inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Does not create parent folders.
inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string bytesOf(std::initializer_list<unsigned char> values) {
    return std::string(values.begin(), values.end());
}

// Collects what a store reports so tests can check what was said.
struct WarningLog {
    std::vector<std::string> messages;
    // The returned function captures this, so the log must outlive the store using it and must not
    // be moved.
    StorageWarning sink() {
        return [this](const std::string& message) { messages.push_back(message); };
    }
};

} // namespace lv::test
