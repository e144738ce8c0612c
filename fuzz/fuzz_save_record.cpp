// A save file's records, as the save store reads them back.
#include <string_view>
#include <vector>

#include "platform/storage/SaveRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<lv::storage::SaveRecord> records;
    std::string error;
    lv::storage::parseRecords(std::string_view(reinterpret_cast<const char*>(data), size), records, error);
    return 0;
}
