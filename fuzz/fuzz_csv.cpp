// The text table: split into rows and cells, then built into the language table.
#include <string_view>

#include "localization/CSVReader.h"
#include "localization/LanguageTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const lv::CsvDocument doc = lv::CSVReader::parse(text);
    lv::LanguageTable::build(doc, "text/LanguageData.csv", [](const std::string&) {});
    return 0;
}
