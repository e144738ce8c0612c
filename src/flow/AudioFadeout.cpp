/*
 * Steps a source's volume down or up in coroutines, one change per wait. The source is held by
 * Handle and tested again on each pass, because it can vanish while the coroutine is suspended.
 */
#include "flow/AudioFadeout.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"

namespace lv {

Sequence AudioFadeout::FadeOut(Handle<AudioSource> audioSource, float FadeTime) {
    if (!audioSource) co_return;
    const float startVolume = audioSource->volume();
    while (audioSource && audioSource->volume() > 0) {
        // FadeTime is an amount of volume, not a duration: from 1 with 0.25 the fade takes four
        // steps.
        audioSource->setVolume(audioSource->volume() - FadeTime);
        co_await waitSeconds(kStepSeconds);
        co_await nextFrame();
    }
    if (!audioSource) co_return; // the source went away mid-fade: nothing left to stop
    audioSource->stop();
    audioSource->setVolume(startVolume);
}

Sequence AudioFadeout::FadeIn(Handle<AudioSource> audioSource, float FadeTime) {
    if (!audioSource || FadeTime <= 0) co_return;
    const float target = audioSource->volume() > 0 ? audioSource->volume() : 1.0f;
    audioSource->setVolume(0);
    if (!audioSource->isPlaying()) audioSource->play();
    while (audioSource && audioSource->volume() < target) {
        // The cap stops an overshoot: towards 0.5 in steps of 0.2 the volume goes 0.2, 0.4, 0.5.
        audioSource->setVolume(std::min(target, audioSource->volume() + FadeTime));
        co_await waitSeconds(kStepSeconds);
        co_await nextFrame();
    }
}

} // namespace lv
