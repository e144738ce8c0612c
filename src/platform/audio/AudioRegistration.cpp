#include "platform/audio/AudioRegistration.h"

#include "platform/audio/AudioClipFile.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Content.h"
#include "platform/content/ContentAssetCache.h"
#include "platform/content/Registry.h"

namespace lv {

void registerAudioComponents(ComponentRegistry& registry) {
    registry.add<AudioSource>("AudioSource")
        .field("clip", &AudioSource::clip_)
        .field("volume", &AudioSource::volume_)
        .field("pitch", &AudioSource::pitch_)
        .field("loop", &AudioSource::loop_)
        .field("playOnCreate", &AudioSource::playOnCreate_)
        .field("minDistance", &AudioSource::minDistance_)
        .field("maxDistance", &AudioSource::maxDistance_);
    registry.add<AudioListener>();
}

void addAudioAssetKinds(Content& content) {
    content.addAssetKind("clip", "sounds", {".wav", ".json"});
}

std::vector<ContentProblem> checkAudioAssets(const Content& content) {
    return checkContentAssets<AudioClip>(content, "clip", loadAudioClip);
}

} // namespace lv
