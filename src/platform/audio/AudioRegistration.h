#pragma once
// What the app wires in for sound: the AudioSource type with its content fields and the "clip"
// asset kind (content/sounds/*.wav, *.ogg and *.json).
#include <vector>

namespace lv {

class ComponentRegistry;
class Content;
struct ContentProblem;

// AudioSource fields: "clip", "volume", "pitch", "loop", "playOnCreate".
void registerAudioComponents(ComponentRegistry& registry);
void addAudioAssetKinds(Content& content);
// Every problem of every clip file, without playing any (the content check), and every clip name
// that two files share.
std::vector<ContentProblem> checkAudioAssets(const Content& content);

} // namespace lv
