/*
 * Makes a listener the audio system's current one when it is enabled and withdraws it when it is
 * disabled.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"

namespace lv {

void AudioListener::describe(TypeBuilder<AudioListener>&) {}

void AudioListener::onEnable() {
    if (AudioSystem* audio = engine().service<AudioSystem>()) audio->setListener(this);
}

void AudioListener::onDisable() {
    AudioSystem* audio = engine().service<AudioSystem>();
    // If B was enabled after A, disabling A must leave B listening.
    if (audio && audio->listener() == this) audio->setListener(nullptr);
}

} // namespace lv
