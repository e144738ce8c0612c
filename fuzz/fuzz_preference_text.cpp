// The preference file, line by line, and each parsed line written back and read again.
#include <cstdlib>
#include <string_view>

#include "platform/storage/PreferenceText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        std::string key, value, error;
        if (lv::storage::parsePreferenceLine(text.substr(0, end), key, value, error)) {
            std::string key2, value2;
            if (!lv::storage::parsePreferenceLine(lv::storage::formatPreferenceLine(key, value), key2, value2,
                                                  error) ||
                key2 != key || value2 != value)
                std::abort(); // a written line must read back as it was
        }
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return 0;
}
