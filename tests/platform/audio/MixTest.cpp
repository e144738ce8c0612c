// The mix: music and effects each follow their own volume on top of their sources' volumes.
#include "AudioFixture.h"

namespace lv::test {
namespace {

class MixTest : public AudioFixture {
protected:
    float heard(const std::string& clip) {
        for (const auto& [id, voice] : silent->sounding())
            if (voice.clip == clip) return voice.volume;
        return -1;
    }
};

TEST_F(MixTest, EachGroupFollowsItsOwnVolumeAtOnceIncludingOneShots) {
    tone("Theme", 10);
    tone("Wind", 10);
    tone("Chime", 10);
    AudioSource* theme = source("Theme");
    theme->setMusic(true);
    theme->setVolume(0.8f);
    AudioSource* wind = source("Wind");
    wind->setVolume(0.5f);
    theme->play();
    wind->play();
    wind->playOneShot({"Chime"}, 0.4f);

    audio->setMusicVolume(0.25f);
    EXPECT_FLOAT_EQ(heard("Theme"), 0.2f) << "music follows without waiting for a frame";
    EXPECT_FLOAT_EQ(heard("Wind"), 0.5f) << "effects keep their volume";

    audio->setEffectsVolume(0.5f);
    EXPECT_FLOAT_EQ(heard("Wind"), 0.25f);
    EXPECT_FLOAT_EQ(heard("Chime"), 0.1f) << "a one-shot is an effect of its source";
    EXPECT_FLOAT_EQ(heard("Theme"), 0.2f);

    // A voice started later starts at the mixed volume; a source's own volume change keeps the mix.
    theme->play();
    EXPECT_FLOAT_EQ(silent->started().back().volume, 0.2f);
    theme->setVolume(0.4f);
    EXPECT_FLOAT_EQ(heard("Theme"), 0.1f);

    // A source moved into the music group is heard at the music volume.
    wind->setMusic(true);
    EXPECT_FLOAT_EQ(heard("Wind"), 0.125f);
}

TEST_F(MixTest, GroupVolumesStayWithinSilenceAndFull) {
    tone("Theme", 10);
    AudioSource* theme = source("Theme");
    theme->setMusic(true);
    theme->play();
    audio->setMusicVolume(1.5f);
    EXPECT_FLOAT_EQ(audio->musicVolume(), 1);
    EXPECT_FLOAT_EQ(heard("Theme"), 1);
    audio->setMusicVolume(-0.5f);
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0);
    EXPECT_FLOAT_EQ(heard("Theme"), 0);
    audio->setEffectsVolume(2);
    EXPECT_FLOAT_EQ(audio->effectsVolume(), 1);
}

} // namespace
} // namespace lv::test
