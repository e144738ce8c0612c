#include "platform/audio/AudioClipFile.h"

#include <fstream>
#include <sstream>

#include "platform/audio/SoundDescriptionFile.h"
#include "platform/audio/WavFile.h"

namespace lv {

namespace {

std::shared_ptr<AudioClip> loadWav(const std::filesystem::path& file, ContentFileReader& reader) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        reader.problem("/", "cannot open the file");
        return nullptr;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    WavProblem problem;
    auto clip = decodeWav(bytes.str(), problem);
    if (!clip) reader.problem("byte " + std::to_string(problem.offset), problem.reason);
    return clip;
}

std::shared_ptr<AudioClip> synthesise(const std::filesystem::path& file, ContentFileReader& reader) {
    auto body = reader.load(file);
    if (!body) return nullptr;
    auto description = readSoundDescription(*body, reader);
    if (!description) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    const size_t frames = soundFrames(*description); // before the description moves away
    clip->makeLater(frames, [sound = std::move(*description)] { return renderSound(sound).samples; });
    return clip;
}

} // namespace

std::shared_ptr<const AudioClip> loadAudioClip(const std::filesystem::path& file, ContentFileReader& reader) {
    std::shared_ptr<AudioClip> clip =
        file.extension() == ".wav" ? loadWav(file, reader) : synthesise(file, reader);
    if (clip) clip->name = file.stem().string();
    return clip;
}

} // namespace lv
