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

// The share a picture keeps in one byte of alpha: a sharp pixel must store full alpha whatever its
// share, or the picture shows through where nothing blends over it; a blurred one one less its
// share, within a step, so the blur reads back how far it reaches.
TEST(BlurShareCode, SharpPixelsStayOpaqueAndBlurredOnesKeepTheirShare) {
    for (int i = 0; i <= 2000; ++i) {
        const float share = float(i) / 2000.0f;
        SCOPED_TRACE(share);
        EXPECT_EQ(BlurShareCode::encode(share, true), 255);
        EXPECT_NEAR(1.0f - float(BlurShareCode::encode(share, false)) / 255.0f, share, 0.51f / 255.0f);
    }
    EXPECT_EQ(BlurShareCode::encode(3.5f, false), 0) << "past the largest radius is the largest radius";
    EXPECT_EQ(BlurShareCode::encode(-1.0f, false), 255);
}

} // namespace
} // namespace lv
