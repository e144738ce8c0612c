#pragma once
// Clip files of the asset kind "clip" in content/sounds/: a recording (.wav, see WavFile.h; .ogg,
// see OggFile.h) or a description to synthesise (.json, see SoundDescriptionFile.h).
#include <filesystem>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/content/ContentFileReader.h"

namespace lv {

// Null when the file cannot be played; reader has the reasons.
std::shared_ptr<const AudioClip> loadAudioClip(const std::filesystem::path& file, ContentFileReader& reader);

} // namespace lv
