#include "platform/audio/AudioClipFile.h"

#include <fstream>
#include <sstream>

#include "platform/audio/OggFile.h"
#include "platform/audio/SoundDescriptionFile.h"
#include "platform/audio/WavFile.h"

namespace lv {

namespace {

using Decoder = std::shared_ptr<AudioClip> (*)(std::string_view, WavProblem&);

std::shared_ptr<AudioClip> loadRecording(const std::filesystem::path& file, Decoder decode,
                                         ContentFileReader& reader) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        reader.problem("/", "cannot open the file");
        return nullptr;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    WavProblem problem;
    auto clip = decode(bytes.str(), problem);
    if (!clip) reader.problem("byte " + std::to_string(problem.offset), problem.reason);
    return clip;
}

std::shared_ptr<AudioClip> synthesise(const std::filesystem::path& file, ContentFileReader& reader) {
    auto body = reader.load(file);
    if (!body) return nullptr;
    auto description = readSoundDescription(*body, reader);
    if (!description) return nullptr;
    return std::make_shared<AudioClip>(renderSound(*description));
}

} // namespace

std::shared_ptr<const AudioClip> loadAudioClip(const std::filesystem::path& file, ContentFileReader& reader) {
    const auto type = file.extension();
    std::shared_ptr<AudioClip> clip = type == ".wav"   ? loadRecording(file, decodeWav, reader)
                                      : type == ".ogg" ? loadRecording(file, decodeOgg, reader)
                                                       : synthesise(file, reader);
    if (clip) clip->name = file.stem().string();
    return clip;
}

} // namespace lv
