// Sources with a hearing range: what reaches the back-end depends on how far the listener is.
#include "AudioFixture.h"
#include "platform/audio/AudioListener.h"

namespace lv::test {
namespace {

class HearingRangeTest : public AudioFixture {
protected:
    // Returns -1 when the clip is not sounding, a value no volume can have, so a voice that ended
    // is not mistaken for one faded to 0.
    float heard() {
        for (const auto& [id, voice] : silent->sounding())
            if (voice.clip == "Hum") return voice.volume;
        return -1;
    }
};

struct RangeCase {
    const char* name;
    float distance;
    float expected;
};

// Between the two distances the volume is scaled by (12 - distance) / 10: at 7 m, 0.8 * 0.5 = 0.4;
// at 4.5 m, 0.8 * 0.75 = 0.6.
TEST_F(HearingRangeTest, VolumeFadesLinearlyFromTheNearToTheFarDistance) {
    tone("Hum", 10);
    AudioSource* hum = source("Hum");
    hum->setVolume(0.8f);
    hum->setHearingRange(2, 12);
    SceneObject* ear = engine.createObject("Ear");
    ear->addComponent<AudioListener>();
    hum->play();

    for (const RangeCase& c :
         {RangeCase{"inside the near distance", 1.5f, 0.8f}, RangeCase{"halfway", 7, 0.4f},
          RangeCase{"a quarter of the way", 4.5f, 0.6f}, RangeCase{"beyond the far distance", 20, 0}}) {
        ear->setPosition({c.distance, 0, 0});
        // The new distance reaches the voice when a frame runs, so the move alone is not enough.
        frames(1, 1.0 / 60);
        EXPECT_NEAR(heard(), c.expected, 1e-4) << c.name;
    }

    // The source moving counts as much as the listener moving.
    ear->setPosition({0, 0, 0});
    // Seven metres again, but along another axis and in the negative direction.
    hum->object().setPosition({0, 0, -7});
    frames(1, 1.0 / 60);
    EXPECT_NEAR(heard(), 0.4f, 1e-4);
}

TEST_F(HearingRangeTest, WithoutARangeOrWithoutAListenerTheSourcePlaysAtItsVolume) {
    tone("Hum", 10);
    AudioSource* hum = source("Hum");
    hum->setVolume(0.5f);
    hum->object().setPosition({50, 0, 0});
    hum->play();
    SceneObject* ear = engine.createObject("Ear");
    ear->addComponent<AudioListener>();
    frames(1, 1.0 / 60);
    EXPECT_NEAR(heard(), 0.5f, 1e-4) << "no range: heard everywhere alike";

    // Set while the clip plays, and it takes effect on that voice.
    hum->setHearingRange(1, 10);
    // With its listener switched off, a ranged source falls back to full volume, not to silence.
    ear->setActive(false);
    frames(1, 1.0 / 60);
    EXPECT_NEAR(heard(), 0.5f, 1e-4) << "no listener: nothing to be far from";

    ear->setActive(true);
    frames(1, 1.0 / 60);
    EXPECT_NEAR(heard(), 0, 1e-4) << "the listener back, 50 m off";
}

} // namespace
} // namespace lv::test
