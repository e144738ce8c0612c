// The smaller copies a texture samples from: each pixel the average of what it covers, odd edges
// folded in rather than dropped, down to a single pixel.
#include <gtest/gtest.h>

#include "platform/render/MipChain.h"

namespace lv {
namespace {

// A grey picture whose red channel holds the given values, row by row.
Image reds(int width, int height, std::vector<int> values) {
    Image image;
    image.width = width;
    image.height = height;
    for (int v : values)
        image.rgba.insert(image.rgba.end(), {uint8_t(v), 100, 100, 255});
    return image;
}

std::vector<int> redsOf(const Image& image) {
    std::vector<int> out;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            out.push_back(image.at(x, y).r);
    return out;
}

struct HalfCase {
    const char* name;
    Image from;
    int width, height;
    std::vector<int> expected;
};

TEST(MipChain, EachPixelIsTheAverageOfWhatItCovers) {
    const HalfCase cases[] = {
        {"four by four",
         reds(4, 4, {0, 40, 200, 200, 80, 120, 200, 200, 10, 10, 0, 0, 10, 10, 0, 255}),
         2,
         2,
         {60, 200, 10, 64}},
        {"an odd column folds into its neighbour", reds(3, 2, {0, 30, 90, 60, 90, 150}), 1, 1, {70}},
        {"a single column halves only its height", reds(1, 4, {0, 100, 200, 250}), 1, 2, {50, 225}},
        {"a single pixel stays", reds(1, 1, {77}), 1, 1, {77}},
    };
    for (const HalfCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Image half = halfSize(c.from);
        ASSERT_EQ(half.width, c.width);
        ASSERT_EQ(half.height, c.height);
        EXPECT_EQ(redsOf(half), c.expected);
        EXPECT_EQ(half.at(0, 0).g, 100) << "the other channels are averaged alike";
        EXPECT_EQ(half.at(0, 0).a, 255);
    }
}

} // namespace
} // namespace lv
