// An animation clip file.
#include <nlohmann/json.hpp>

#include "platform/animation/AnimationClipFile.h"
#include "platform/content/ContentFileReader.h"

// Text that does not parse as JSON ends the run early; a parsed body goes to the clip reader under
// a made-up path, its result unused.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto body = lv::parseJsonText(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!body) return 0;
    lv::ContentFileReader reader("animations/clips/Fuzz.json", nullptr);
    lv::readAnimationClip(*body, reader);
    return 0;
}
