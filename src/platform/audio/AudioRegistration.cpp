#include "platform/audio/AudioRegistration.h"

#include "platform/audio/AudioClipFile.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Content.h"
#include "platform/content/ContentAssetCache.h"
#include "platform/content/Registry.h"

namespace lv {

void registerAudioComponents(ComponentRegistry& registry) {
    registry.add<AudioSource>();
    registry.add<AudioListener>();
}

void addAudioAssetKinds(Content& content) {
    content.addAssetKind("clip", "sounds", {".wav", ".json"});
}

std::vector<ContentProblem> checkAudioAssets(const Content& content) {
    return checkContentAssets<AudioClip>(content, "clip", loadAudioClip);
}

} // namespace lv
