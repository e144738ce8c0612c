// A synthesised sound's description, rendered as the game would play it.
#include <nlohmann/json.hpp>

#include "platform/audio/SoundDescription.h"
#include "platform/audio/SoundDescriptionFile.h"
#include "platform/content/ContentFileReader.h"

// Three stages, each run only if the one before gave a result: the JSON text, the description read
// from it, and the rendered sound. The run returns 0 wherever it stops.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto body = lv::parseJsonText(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!body) return 0;
    lv::ContentFileReader reader("sounds/Fuzz.json", nullptr);
    if (auto description = lv::readSoundDescription(*body, reader)) lv::renderSound(*description);
    return 0;
}
