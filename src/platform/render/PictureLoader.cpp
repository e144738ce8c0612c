/*
 * Turns a picture file into an RGBA image with four bytes a pixel. loadPicture() picks the path by
 * extension: .json goes through drawPictureDescription(), anything else is decoded by stb_image.
 * The drawing path checks every value first, then asks distance() how far each pixel centre lies
 * from the shape's edge and turns that into alpha. Errors inside the drawing path name only the
 * place in the JSON; loadPicture() puts the file in front.
 */
#include "platform/render/PictureLoader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stb_image.h>

#include "platform/content/FieldTraits.h"
#include "platform/content/JsonFile.h"

namespace lv {

namespace {

// Collects the first problem of a colour read by the content's own colour rules.
class ColourContext : public ReadContext {
public:
    void error(std::string message) override {
        // Later problems are dropped, so the message reports the one met first.
        if (first.empty()) first = std::move(message);
    }
    void deferObject(std::string, std::function<std::string(SceneObject*)>) override {}
    bool hasAsset(std::string_view, std::string_view) override { return false; }
    std::string first;
};

// The defaults stand for keys the description leaves out, because readNumber() does not touch its
// output then.
struct Shape {
    std::string kind;
    glm::vec2 size{0};
    float cornerRadius = 0;
    float thickness = 0;
    float softness = 1;
};

// Signed distance from the shape's edge, negative inside, in pixels.
float distance(const Shape& s, glm::vec2 p) {
    const glm::vec2 half = s.size * 0.5f;
    const glm::vec2 q = p - half;
    if (s.kind == "Circle" || s.kind == "Ring" || s.kind == "SoftDot") {
        // An ellipse: scale to a unit circle, then back to pixels along the short axis.
        const float r = std::min(half.x, half.y);
        // For size 40x20, half is (20, 10) and r is 10: the centre gives -10 and every point on
        // the ellipse gives 0. Away from the short axis the result is scaled, not a true pixel
        // distance, unless the shape is a circle.
        const float d = glm::length(q / half) * r - r;
        // Folds the distance around the middle of the band, which lies inside the outer edge. With
        // thickness 4, d = -2 gives -2, while d = 0 and d = -4 both give 0.
        return s.kind == "Ring" ? std::abs(d + s.thickness * 0.5f) - s.thickness * 0.5f : d;
    }
    // A radius above half the short side would make the inner box negative, so it is cut to that.
    const float radius =
        s.kind == "RoundedRectangle" ? std::min(s.cornerRadius, std::min(half.x, half.y)) : 0;
    // e measures from the box that remains after taking the radius off each side. For size 96x48
    // and radius 16 that box has half-size (32, 8), so the centre has e = (-32, -8) and the result
    // is -8 - 16 = -24, the distance to the nearest long side.
    const glm::vec2 e = glm::abs(q) - (half - radius);
    return glm::length(glm::max(e, 0.0f)) + std::min(std::max(e.x, e.y), 0.0f) - radius;
}

bool readNumber(const nlohmann::json& d, const char* key, float& out, float min, std::string& error) {
    // A missing key counts as success and leaves the caller's default in place.
    if (!d.contains(key)) return true;
    const nlohmann::json& v = d[key];
    constexpr double kMost = 4096; // no picture is larger, so no radius or border need be
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < min ||
        v.get<double>() > kMost) {
        error = std::string("/") + key + ": expected a number from " + std::to_string(int(min)) + " to 4096";
        return false;
    }
    out = v.get<float>();
    return true;
}

} // namespace

std::optional<Image> drawPictureDescription(const nlohmann::json& d, std::string& error) {
    if (!d.is_object()) {
        error = "/: expected an object with \"shape\" and \"size\"";
        return std::nullopt;
    }
    Shape s;
    static const char* kinds[] = {"Rectangle", "RoundedRectangle", "Circle", "Ring", "SoftDot"};
    if (!d.contains("shape") || !d["shape"].is_string() ||
        std::none_of(std::begin(kinds), std::end(kinds), [&](const char* k) { return d["shape"] == k; })) {
        error = "/shape: expected one of Rectangle, RoundedRectangle, Circle, Ring, SoftDot";
        return std::nullopt;
    }
    s.kind = d["shape"].get<std::string>();
    // A missing size becomes null and fails the array test below. Reading by value needs an
    // object, which the first check has ensured.
    const nlohmann::json size = d.value("size", nlohmann::json());
    // The range is tested on 64-bit values before narrowing to int; otherwise 4294967297 could
    // pass as 1. A number written as 96.0 is refused because JSON reads it as floating point.
    if (!size.is_array() || size.size() != 2 || !size[0].is_number_integer() ||
        !size[1].is_number_integer() || size[0].get<int64_t>() < 1 || size[1].get<int64_t>() < 1 ||
        size[0].get<int64_t>() > 4096 || size[1].get<int64_t>() > 4096) {
        error = "/size: expected [width, height] in whole pixels from 1 to 4096";
        return std::nullopt;
    }
    s.size = {size[0].get<int>(), size[1].get<int>()};
    glm::vec4 colour(1);
    if (d.contains("colour")) {
        ColourContext ctx;
        bool ok = false;
        colour = detail::parseColour(d["colour"], ctx, ok);
        if (!ok) {
            error = "/colour: " + ctx.first;
            return std::nullopt;
        }
    }
    // Below the allowed minimum, so -1 can only mean that the key was absent and cornerRadius is
    // used instead. An explicit 0 is kept.
    float border = -1;
    if (!readNumber(d, "cornerRadius", s.cornerRadius, 0, error) ||
        !readNumber(d, "thickness", s.thickness, 0, error) ||
        !readNumber(d, "softness", s.softness, 0, error) || !readNumber(d, "border", border, 0, error))
        return std::nullopt;
    if (s.kind == "Ring" && s.thickness <= 0) {
        error = "/thickness: a Ring needs a thickness above 0";
        return std::nullopt;
    }

    Image img;
    img.width = int(s.size.x);
    img.height = int(s.size.y);
    img.border = border >= 0 ? border : s.cornerRadius;
    img.rgba.resize(size_t(img.width) * size_t(img.height) * 4);
    // Keeps the division below defined when softness is 0; the edge is then practically hard.
    const float soft = std::max(s.softness, 1e-3f);
    const float radius = std::min(s.size.x, s.size.y) * 0.5f;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            // Samples at the pixel's centre, so the shape comes out symmetrical in the image.
            const glm::vec2 p(x + 0.5f, y + 0.5f);
            const float dist = distance(s, p);
            // The edge ramp is centred on distance 0. With softness 1.5, alpha is full at -0.75,
            // half at 0 and gone at 0.75.
            float coverage = std::clamp(0.5f - dist / soft, 0.0f, 1.0f);
            // Replaces the edge ramp, so softness has no effect on a SoftDot. Halfway to the edge
            // -dist / radius is 0.5, which squares to 0.25.
            if (s.kind == "SoftDot") coverage = std::clamp(-dist / radius, 0.0f, 1.0f), coverage *= coverage;
            uint8_t* px = &img.rgba[(size_t(y) * size_t(img.width) + size_t(x)) * 4];
            for (int c = 0; c < 3; ++c)
                px[c] = uint8_t(std::lround(std::clamp(colour[c], 0.0f, 1.0f) * 255));
            // Colour is written in full even where coverage is 0; the shape lives in alpha alone,
            // which is not multiplied into the colour.
            px[3] = uint8_t(std::lround(std::clamp(colour.a * coverage, 0.0f, 1.0f) * 255));
        }
    return img;
}

std::optional<Image> loadPicture(const std::filesystem::path& file, std::string& error) {
    if (file.extension() == ".json") {
        std::string what;
        const auto d = readJsonFile(file, what);
        if (!d) {
            error = file.string() + ": " + what;
            return std::nullopt;
        }
        auto img = drawPictureDescription(*d, what);
        if (!img) error = file.string() + ": " + what;
        return img;
    }
    std::string what;
    const auto bytes = readRegularFile(file, what);
    if (!bytes) {
        error = file.string() + ": " + what;
        return std::nullopt;
    }
    // stb_image takes the length as an int, so a larger size could not be passed on intact.
    if (bytes->size() > size_t(std::numeric_limits<int>::max())) {
        error = file.string() + ": the file is too large";
        return std::nullopt;
    }
    int w = 0, h = 0, channels = 0;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes->data());
    // The header is checked first: a picture that claims to be vast would be allocated in full.
    if (!stbi_info_from_memory(data, int(bytes->size()), &w, &h, &channels)) {
        error = file.string() + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "is not a picture");
        return std::nullopt;
    }
    if (w > 8192 || h > 8192) {
        error = file.string() + ": the picture is " + std::to_string(w) + "x" + std::to_string(h) +
                " pixels (at most 8192x8192)";
        return std::nullopt;
    }
    // The final 4 asks for RGBA whatever the file holds, which is what makes the w * h * 4 copy
    // below the right length; channels still reports the file's own count.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                                            int(bytes->size()), &w, &h, &channels, 4);
    if (!pixels) {
        error = file.string() + ": " + (stbi_failure_reason() ? stbi_failure_reason() : "cannot be read");
        return std::nullopt;
    }
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.assign(pixels, pixels + size_t(w) * size_t(h) * 4);
    // The buffer belongs to stb_image and must go back through its own free function, once the
    // pixels have been copied.
    stbi_image_free(pixels);
    return img;
}

} // namespace lv
