/*
 * Turns a sound file into a shared AudioClip, choosing the way by its extension. Recordings are
 * read whole and decoded at once, while a description is parsed now but rendered only when pcm()
 * first asks for samples. Either way a failure gives null.
 */
#include "platform/audio/AudioClipFile.h"

#include "platform/audio/OggFile.h"
#include "platform/audio/SoundDescriptionFile.h"
#include "platform/audio/WavFile.h"
#include "platform/content/JsonFile.h"

namespace lv {

namespace {

using Decoder = std::shared_ptr<AudioClip> (*)(std::string_view, WavProblem&);

std::shared_ptr<AudioClip> loadRecording(const std::filesystem::path& file, Decoder decode,
                                         ContentFileReader& reader) {
    std::string error;
    auto bytes = readRegularFile(file, error);
    if (!bytes) {
        reader.problem("/", error);
        return nullptr;
    }
    WavProblem problem;
    auto clip = decode(*bytes, problem);
    // Both decoders fill a WavProblem, so a bad recording is located by its byte offset; a file
    // that could not be read is reported under "/" instead.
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
    // The lambda owns the description, so rendering still works long after this function has
    // returned.
    clip->makeLater(frames, [sound = std::move(*description)] { return renderSound(sound).samples; });
    return clip;
}

} // namespace

std::shared_ptr<const AudioClip> loadAudioClip(const std::filesystem::path& file, ContentFileReader& reader) {
    const auto type = file.extension();
    // The match is exact, and whatever is neither .wav nor .ogg is read as a description.
    std::shared_ptr<AudioClip> clip = type == ".wav"   ? loadRecording(file, decodeWav, reader)
                                      : type == ".ogg" ? loadRecording(file, decodeOgg, reader)
                                                       : synthesise(file, reader);
    if (clip) clip->name = file.stem().string();
    return clip;
}

} // namespace lv
