/*
 * Encodes one integer as a binary record and parses a byte string into a list of records. Parsing
 * moves a single cursor forward through the input, and each field is checked against the bytes
 * left before it is read. The first mismatch stops everything with an error naming its offset.
 * Type codes and payload sizes are not judged here, so callers must check them before decoding a
 * payload.
 */
#include "platform/storage/SaveRecord.h"

#include <bit>
#include <cstdio>

namespace lv::storage {
namespace {

// Fields after the length: separator, type code and terminator; the payload is whatever is left.
constexpr std::int32_t kFramingBytes = 1 + 4 + 1;

// Shifting out the low byte first fixes the order in the file whatever the machine's own byte
// order: 10 becomes 0A 00 00 00.
void appendUint32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

std::string hexByte(std::uint8_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(value));
    return text;
}

// A forward-only reader over bytes it does not own. It makes no bounds checks of its own, so
// callers must compare with remaining() or atEnd() before byte() or uint32(). In take(), a count
// beyond the end would push offset_ past the data and make remaining() wrap around.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}

    std::size_t offset() const { return offset_; }
    std::size_t remaining() const { return bytes_.size() - offset_; }
    bool atEnd() const { return offset_ == bytes_.size(); }

    std::uint8_t byte() { return static_cast<std::uint8_t>(bytes_[offset_++]); }
    std::uint32_t uint32() {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8)
            value |= std::uint32_t{byte()} << shift;
        return value;
    }
    std::string_view take(std::size_t count) {
        const std::string_view part = bytes_.substr(offset_, count);
        offset_ += count;
        return part;
    }

private:
    std::string_view bytes_;
    std::size_t offset_ = 0;
};

// Tag lengths use 7 bits per byte, low group first, high bit set while more groups follow.
bool readTagLength(Cursor& in, std::uint32_t& length, std::string& error) {
    const std::size_t start = in.offset();
    length = 0;
    for (int group = 0; group < 5; ++group) {
        if (in.atEnd()) {
            error = "tag length at offset " + std::to_string(start) + " is cut off";
            return false;
        }
        const std::uint8_t b = in.byte();
        // Four groups have filled 28 bits, so the fifth may add only 4. The test also rejects a
        // fifth byte with its high bit set, which would announce a sixth.
        if (group == 4 && b > 0x0F) break; // more than 32 bits
        // Bytes AC 02 give 0x2C = 44 from the first group and 2 << 7 = 256 from the second, so a
        // length of 300.
        length |= std::uint32_t{b & 0x7Fu} << (7 * group);
        if ((b & 0x80) == 0) return true;
    }
    error = "tag length at offset " + std::to_string(start) + " does not fit in 32 bits";
    return false;
}

// Needs at least one byte left, which the loop in parseRecords ensures. On failure the record may
// be partly filled and the cursor stays where parsing stopped.
bool parseRecord(Cursor& in, SaveRecord& record, std::string& error) {
    const std::size_t start = in.offset();
    const std::uint8_t marker = in.byte();
    if (marker != kRecordMarker) {
        error =
            "expected record marker 0x7E at offset " + std::to_string(start) + ", found " + hexByte(marker);
        return false;
    }
    std::uint32_t tagLength = 0;
    if (!readTagLength(in, tagLength, error)) return false;
    if (tagLength > in.remaining()) {
        error = "tag of " + std::to_string(tagLength) + " bytes at offset " + std::to_string(in.offset()) +
                " runs past the end of the file";
        return false;
    }
    record.tag = std::string(in.take(tagLength));

    if (in.remaining() < 4) {
        error = "record size at offset " + std::to_string(in.offset()) + " is cut off";
        return false;
    }
    const std::size_t sizeOffset = in.offset();
    // Read as signed, so a count with the top bit set turns negative and fails the minimum check
    // below. That check has to precede the cast to an unsigned size.
    const std::int32_t size = std::bit_cast<std::int32_t>(in.uint32());
    if (size < kFramingBytes) {
        error = "record size " + std::to_string(size) + " at offset " + std::to_string(sizeOffset) +
                " is too small for a record";
        return false;
    }
    // Once the whole count is known to fit, the separator, type code, payload and terminator need
    // no further length checks.
    if (static_cast<std::size_t>(size) > in.remaining()) {
        error = "record size " + std::to_string(size) + " at offset " + std::to_string(sizeOffset) +
                " runs past the end of the file (" + std::to_string(in.remaining()) + " bytes left)";
        return false;
    }
    const std::uint8_t separator = in.byte();
    if (separator != kRecordSeparator) {
        error =
            "expected 0xFF at offset " + std::to_string(in.offset() - 1) + ", found " + hexByte(separator);
        return false;
    }
    record.typeCode = in.uint32();
    // The payload is what the count leaves after 6 framing bytes: a count of 10 gives 4 bytes.
    record.payload = std::string(in.take(static_cast<std::size_t>(size - kFramingBytes)));
    const std::uint8_t terminator = in.byte();
    if (terminator != kRecordTerminator) {
        error = "expected record terminator 0x7B at offset " + std::to_string(in.offset() - 1) + ", found " +
                hexByte(terminator);
        return false;
    }
    return true;
}

} // namespace

std::string encodeIntRecord(std::int32_t value) {
    std::string out;
    out.push_back(static_cast<char>(kRecordMarker));
    out.push_back('\0'); // empty tag
    // The count is 6 + 4 = 10, and with the marker, the tag length byte and the count itself the
    // record takes 16 bytes.
    appendUint32(out, static_cast<std::uint32_t>(kFramingBytes + 4));
    out.push_back(static_cast<char>(kRecordSeparator));
    appendUint32(out, kInt32TypeCode);
    appendUint32(out, std::bit_cast<std::uint32_t>(value));
    out.push_back(static_cast<char>(kRecordTerminator));
    return out;
}

bool parseRecords(std::string_view bytes, std::vector<SaveRecord>& records, std::string& error) {
    records.clear();
    if (bytes.empty()) {
        error = "file is empty";
        return false;
    }
    Cursor in(bytes);
    // Any byte after a record must start another one, so stray trailing data fails the marker
    // check. Records parsed before a failure stay in the list.
    while (!in.atEnd()) {
        SaveRecord record;
        if (!parseRecord(in, record, error)) return false;
        records.push_back(std::move(record));
    }
    return true;
}

} // namespace lv::storage
