#pragma once
// What the app wires in for sound: the AudioSource type with its content fields and the "clip"
// asset kind (content/sounds/*.wav and *.json).
namespace lv {

class ComponentRegistry;
class Content;

// AudioSource fields: "clip", "volume", "pitch", "loop", "playOnCreate".
void registerAudioComponents(ComponentRegistry& registry);
void addAudioAssetKinds(Content& content);

} // namespace lv
