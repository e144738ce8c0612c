// Depth of field leaves the picture as drawn between two distances and blurs only beyond them; a
// band that falls outside the camera's clip range is left out, so nothing is drawn for it.
#include <gtest/gtest.h>

#include <optional>

#include "platform/render/FocusBands.h"

namespace lv {
namespace {

struct BandsCase {
    const char* name;
    float focus, aperture, maxRadius;
    std::optional<float> nearLimit, farLimit;
};

// Clip range 0.3 - 100 m throughout. Half a pixel of blur comes at 0.5 / (aperture x radius) from
// the focus plane.
const BandsCase kBands[] = {
    {"FocusInTheMiddleBlursBothSides", 10, 0.1f, 5, 9.0f, 11.0f},
    {"WiderApertureNarrowsTheSharpBand", 10, 0.5f, 5, 9.8f, 10.2f},
    {"FocusNearTheCameraLeavesNothingInFrontToBlur", 1, 0.1f, 5, std::nullopt, 2.0f},
    {"FocusNearTheFarClipLeavesNothingBehindToBlur", 99.5f, 0.1f, 5, 98.5f, std::nullopt},
    {"NoApertureBlursNothing", 10, 0, 5, std::nullopt, std::nullopt},
    {"NegativeApertureBlursNothing", 10, -0.2f, 5, std::nullopt, std::nullopt},
    {"RadiusUnderHalfAPixelBlursNothing", 10, 0.1f, 0.4f, std::nullopt, std::nullopt},
};

class FocusBandsOf : public ::testing::TestWithParam<BandsCase> {};

TEST_P(FocusBandsOf, SharpBetweenTheLimits) {
    const BandsCase& c = GetParam();
    const FocusBands bands = FocusBands::of(0.3f, 100, c.focus, c.aperture, c.maxRadius);
    ASSERT_EQ(bands.nearLimit.has_value(), c.nearLimit.has_value());
    ASSERT_EQ(bands.farLimit.has_value(), c.farLimit.has_value());
    if (c.nearLimit) {
        EXPECT_NEAR(*bands.nearLimit, *c.nearLimit, 1e-4f);
    }
    if (c.farLimit) {
        EXPECT_NEAR(*bands.farLimit, *c.farLimit, 1e-4f);
    }
    EXPECT_EQ(bands.any(), c.nearLimit || c.farLimit);
}

INSTANTIATE_TEST_SUITE_P(Cases, FocusBandsOf, ::testing::ValuesIn(kBands),
                         [](const auto& info) { return std::string(info.param.name); });

// The share a picture keeps in one byte of alpha: sharp pixels (blur under half a pixel) must read
// back as sharp, whatever the rounding, or depth of field would blend what is in focus; blurred ones
// as blurred, and both within a step of their share.
TEST(BlurShareCode, SharpAndBlurredPixelsStayApartWithinAStepOfTheirShare) {
    for (const float maxRadius : {0.6f, 2.0f, 3.0f, 6.0f, 7.3f, 40.0f}) {
        SCOPED_TRACE(maxRadius);
        const BlurShareCode code = BlurShareCode::of(maxRadius);
        const float sharpLimit = 0.5f / maxRadius; // the share of half a pixel of blur
        for (int i = 0; i <= 2000; ++i) {
            const float share = float(i) / 2000.0f;
            const bool sharp = share * maxRadius < 0.5f;
            const int byte = code.encode(share, sharp);
            EXPECT_EQ(byte <= code.sharpByte, sharp) << share;
            EXPECT_NEAR(float(byte) / 255.0f, share, 1.5f / 255.0f) << share;
        }
        EXPECT_LE(code.sharpShare(), sharpLimit);
        EXPECT_GT(code.blurredShare(), code.sharpShare());
        EXPECT_EQ(code.encode(1, false), 255);
        EXPECT_EQ(code.encode(0, true), 0);
        EXPECT_EQ(code.encode(3.5f, false), 255) << "past the largest radius is the largest radius";
    }
}

} // namespace
} // namespace lv
