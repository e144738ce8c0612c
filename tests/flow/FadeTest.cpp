// Music fades and the screen fade, stepped at a fixed 60 frames per second.
#include <gtest/gtest.h>

#include "GameComponents.h"
#include "flow/AudioFadeout.h"
#include "flow/FadeBlack.h"
#include "platform/app/PlatformModules.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/content/Content.h"
#include "platform/content/Registry.h"
#include "platform/ui/UiImage.h"
#include "support/CaseNames.h"

using namespace lv;

namespace {

// Steps an engine by hand, one fixed frame at a time, and watches what the fade sequences do to a
// source's volume or an image's alpha. The music fades run on a bare runner component and write
// straight to the source, so two of them share its volume and both act on it. The screen fade runs
// on its own FadeBlack component instead. Starting a music fade already makes its first step,
// before a frame has run.
constexpr double kFrame = 1.0 / 60;

class Fades : public ::testing::Test {
protected:
    // Filled while the member is being built, because the members below are built in order and
    // Content is given the finished registry.
    ComponentRegistry registry = [] {
        ComponentRegistry r;
        registerPlatformComponents(r);
        registerGameComponents(r);
        return r;
    }();
    Engine engine;
    // The engine owns the service; this reference is only a shortcut to it.
    Content& content = *engine.addService(std::make_unique<Content>(engine, LV_CONTENT_DIR, registry));
    AudioSystem& audio = *engine.addService(std::make_unique<AudioSystem>(engine));
    Component* runner = engine.createObject("Runner")->addComponent<Component>();

    void SetUp() override { addPlatformAssetKinds(content); }

    // The source loops so that a long fade cannot outlast the clip: 1001 steps of 7 frames are
    // about 117 s at 60 frames per second.
    AudioSource* music(float volume) {
        auto* source = engine.createObject("Music")->addComponent<AudioSource>();
        source->setClip({"TitleTheme"});
        source->setLoop(true);
        source->setVolume(volume);
        source->play();
        return source;
    }
    void frame() { engine.runFrame(kFrame); }

    // Runs the fade to its end; the volume after each step that lowered it.
    std::vector<float> fadeOut(AudioSource* source, float step) {
        // The start volume is the first entry, so the number of steps is the size less one.
        std::vector<float> volumes{source->volume()};
        runner->startSequence("fade", AudioFadeout::FadeOut(source, step));
        float last = volumes.back();
        // Catches the step made inside startSequence, which the loop below would miss.
        if (source->volume() < last) volumes.push_back(last = source->volume());
        // The limit turns a fade that never ends into a failure. The slowest case needs about 7000
        // frames.
        for (int i = 0; i < 20000 && runner->isSequenceRunning("fade"); ++i) {
            frame();
            // Compared with the frame before, so the rise back to the start volume at the end is
            // not recorded as a step.
            if (source->volume() < last) volumes.push_back(source->volume());
            last = source->volume();
        }
        EXPECT_FALSE(runner->isSequenceRunning("fade"));
        return volumes;
    }
};

struct FadeCase {
    float start, step;
    size_t steps;
};

class FadeSteps : public Fades, public ::testing::WithParamInterface<FadeCase> {};

} // namespace

TEST_P(FadeSteps, StepsDownToSilenceThenStopsAndRestoresTheStartVolume) {
    AudioSource* source = music(GetParam().start);
    const std::vector<float> volumes = fadeOut(source, GetParam().step);
    EXPECT_EQ(volumes.size() - 1, GetParam().steps);
    EXPECT_EQ(volumes.back(), 0.0f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), GetParam().start);
}

// The last step is a partial one: 1 / 0.022 is 45.5, hence 46 steps, and 0.5 / 0.022 is 22.7,
// hence 23. With 0.001 the repeated float subtraction leaves a small rest after 1000 steps, which
// takes one more. From 0 nothing can be lowered, so the list holds just the start volume.
INSTANTIATE_TEST_SUITE_P(Table, FadeSteps,
                         ::testing::Values(FadeCase{1.0f, 0.022f, 46}, FadeCase{0.5f, 0.022f, 23},
                                           FadeCase{1.0f, 0.001f, 1001}, FadeCase{0.0f, 0.022f, 0}),
                         lv::test::caseNames([](const FadeCase& c) {
                             std::ostringstream n;
                             n << "From " << c.start << " by " << c.step;
                             return lv::test::wordsName(n.str());
                         }));

TEST_F(Fades, EachStepTakesATenthOfASecondAndOneMoreFrame) {
    AudioSource* source = music(1);
    runner->startSequence(AudioFadeout::FadeOut(source, 0.022f));
    EXPECT_FLOAT_EQ(source->volume(), 0.978f) << "the first step comes at once";
    int frames = 0;
    // 0.977 lies just under the volume after the first step, 0.978, so the loop ends with the
    // second step, at 0.956.
    while (source->volume() > 0.977f) {
        frame();
        ++frames;
    }
    EXPECT_EQ(frames, 7); // six frames make 0.1 s, then one more
}

TEST_F(Fades, TwoFadesOnOneSourceAddUpAndTheFirstToFinishRaisesTheStoppedSource) {
    AudioSource* source = music(1);
    runner->startSequence("a", AudioFadeout::FadeOut(source, 0.022f));
    runner->startSequence("b", AudioFadeout::FadeOut(source, 0.022f));
    EXPECT_FLOAT_EQ(source->volume(), 1 - 2 * 0.022f);
    while (runner->isSequenceRunning("a") && runner->isSequenceRunning("b"))
        frame();
    EXPECT_FALSE(source->isPlaying());
    // Fade a began at 1 and b at 0.978, after a's first step, so the limit of 0.9 holds whichever
    // ends first.
    EXPECT_GT(source->volume(), 0.9f) << "the finished fade put back its start volume";
    EXPECT_TRUE(runner->isSequenceRunning("a") || runner->isSequenceRunning("b"));
}

TEST_F(Fades, AFadeWhoseRunnerGoesAwayStopsWhereItIsAndTheMusicPlaysOn) {
    AudioSource* source = music(1);
    runner->startSequence(AudioFadeout::FadeOut(source, 0.022f));
    for (int i = 0; i < 30; ++i)
        frame();
    // The runner pointer must not be used after this. The volume is read one frame later, once the
    // destruction has had a frame to take effect.
    engine.destroy(&runner->object());
    frame();
    const float partWay = source->volume();
    EXPECT_LT(partWay, 1.0f);
    EXPECT_GT(partWay, 0.0f);
    for (int i = 0; i < 60; ++i)
        frame();
    EXPECT_FLOAT_EQ(source->volume(), partWay);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(Fades, TheRaisingFadeStartsFromSilenceAndClimbsBackToTheSourcesVolume) {
    AudioSource* source = music(0.5f);
    // Stopped first, so that isPlaying below shows that the fade itself started the source.
    source->stop();
    runner->startSequence("in", AudioFadeout::FadeIn(source, 0.1f));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.1f);
    while (runner->isSequenceRunning("in"))
        frame();
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
}

TEST_F(Fades, TheScreenFadeTakesAHundredFramesAndLeavesItsImageOn) {
    SceneObject* overlay = engine.createObject("Overlay");
    auto* image = overlay->addComponent<UiImage>();
    image->colour = {0, 0, 0, 1};
    auto* fade = overlay->addComponent<FadeBlack>();
    fade->fadeImage = image;
    int frames = 0;
    for (; frames < 500; ++frames) {
        frame();
        // In the first pass the sequence may not count as running yet, so the check waits for the
        // second. The break skips the increment: a count of 100 means that 101 frames were run.
        if (frames > 0 && !fade->isSequenceRunning("FadeIn")) break;
    }
    EXPECT_EQ(frames, 100); // the first step runs in the frame the fade begins
    EXPECT_NEAR(image->colour.a, 0, 1e-4);
    EXPECT_TRUE(overlay->activeSelf());
}

TEST_F(Fades, AScreenFadeFromPartOpacityEndsBelowZeroAndHoldsWhilePaused) {
    SceneObject* overlay = engine.createObject("Overlay");
    auto* image = overlay->addComponent<UiImage>();
    image->colour = {0.1f, 0.2f, 0.3f, 0.4f};
    auto* fade = overlay->addComponent<FadeBlack>();
    fade->fadeImage = image;
    for (int i = 0; i < 10; ++i)
        frame();
    engine.setTimeScale(0);
    const float held = image->colour.a;
    for (int i = 0; i < 30; ++i)
        frame();
    EXPECT_FLOAT_EQ(image->colour.a, held);
    engine.setTimeScale(1);
    for (int i = 0; i < 200; ++i)
        frame();
    // The fade takes a fixed 1.0 off the alpha, whatever it starts from: 0.4 - 1.0 = -0.6. The 200
    // frames are more than the 90 or so left after the pause.
    EXPECT_NEAR(image->colour.a, -0.6f, 1e-4);
    EXPECT_FLOAT_EQ(image->colour.r, 0.1f);
}
