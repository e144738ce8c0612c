#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lv::storage {

// Byte layout of a saved value (little-endian):
//   0x7E marker | tag: byte length in 7-bit groups, then UTF-8 bytes | int32 count of the bytes that
//   follow it up to and including the terminator | 0xFF | uint32 type code | payload | 0x7B terminator
// The game only writes one untagged integer per file, but files with tagged records still parse.
inline constexpr std::uint8_t kRecordMarker = 0x7E;
inline constexpr std::uint8_t kRecordSeparator = 0xFF;
inline constexpr std::uint8_t kRecordTerminator = 0x7B;
inline constexpr std::uint32_t kInt32TypeCode = 0xE2A80856;

struct SaveRecord {
    std::string tag;
    std::uint32_t typeCode = 0;
    std::string payload;
};

std::string encodeIntRecord(std::int32_t value);

// Reads every record in `bytes`. Returns false with `error` (which mentions the byte offset) when the
// bytes do not have the record shape, including stray bytes after the last record.
bool parseRecords(std::string_view bytes, std::vector<SaveRecord>& records, std::string& error);

} // namespace lv::storage
