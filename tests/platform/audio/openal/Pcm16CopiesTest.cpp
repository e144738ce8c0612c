#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/audio/openal/Pcm16Copies.h"

namespace lv {
namespace {

// Half a step rounds away from zero; beyond full scale, and NaN, clamp.
TEST(Pcm16Copies, SamplesRoundHalfAwayFromZeroAndClamp) {
    const struct {
        float sample;
        int16_t pcm;
    } cases[] = {
        {0.0f, 0},
        {0.5f / 32768, 1},
        {-0.5f / 32768, -1},
        {0.49f / 32768, 0},
        {1.5f / 32768, 2},
        {-2.5f / 32768, -3},
        {0.25f, 8192},
        {1.0f, 32767},
        {-1.0f, -32768},
        {3.0f, 32767},
        {-3.0f, -32768},
        {std::numeric_limits<float>::infinity(), 32767},
        {std::numeric_limits<float>::quiet_NaN(), -32768},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toPcm16(c.sample), c.pcm) << c.sample;
}

std::shared_ptr<const AudioClip> clipOf(std::vector<float> samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->samples = std::move(samples);
    return clip;
}

TEST(Pcm16Copies, AnExpectedCopyIsMadeOnceAndTakenOnce) {
    Pcm16Copies copies;
    auto clip = clipOf({0.5f, -0.5f});
    auto other = clipOf({1.0f});
    copies.make(other); // nobody expects it: nothing is made
    copies.expect(clip);
    EXPECT_TRUE(copies.onItsWay(clip));
    EXPECT_FALSE(copies.onItsWay(other));
    EXPECT_TRUE(copies.takeMade().empty()) << "not made yet";
    copies.make(clip);
    copies.make(clip); // asked for twice
    EXPECT_TRUE(copies.onItsWay(clip)) << "made, but not handed over yet";
    const auto made = copies.takeMade();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].clip, clip);
    EXPECT_EQ(made[0].pcm, (std::vector<int16_t>{16384, -16384}));
    EXPECT_FALSE(copies.onItsWay(clip));
    EXPECT_TRUE(copies.takeMade().empty());
}

// A clip let go before its copy was taken leaves nothing behind, even for a new clip that comes
// to live at its address.
TEST(Pcm16Copies, ACopyOfAClipLetGoIsDropped) {
    Pcm16Copies copies;
    auto clip = clipOf({0.5f});
    copies.expect(clip);
    copies.make(clip);
    clip.reset();
    EXPECT_TRUE(copies.takeMade().empty());
    auto later = clipOf({0.25f});
    EXPECT_FALSE(copies.onItsWay(later));
}

} // namespace
} // namespace lv
