// The input script, and a parsed script written out and read again.
#include <string_view>

#include "platform/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const lv::ParsedScript script =
        lv::parseInputScript(std::string_view(reinterpret_cast<const char*>(data), size));
    if (script.problems.empty()) lv::parseInputScript(lv::formatInputScript(script.events));
    return 0;
}
