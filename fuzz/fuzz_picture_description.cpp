// A drawn picture's description.
#include <nlohmann/json.hpp>

#include "platform/content/JsonFile.h"
#include "platform/render/PictureLoader.h"

// Only a body that parsed as JSON is drawn, and the picture is dropped, since the run needs just
// the drawing itself.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto body = lv::parseJsonText(std::string(reinterpret_cast<const char*>(data), size), error);
    if (body) lv::drawPictureDescription(*body, error);
    return 0;
}
