#pragma once
// The 16-bit copies of clips that OpenAL is handed, made on the clip maker's thread right after a
// clip's samples: converting a whole track took most of a frame when done on it. A clip whose
// samples were ready before anyone asked (a recording, or one made already) is converted where it
// is first played.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace lv {

// A sample in [-1, 1] as 16 bits, rounded half away from zero; out of range and NaN clamp.
int16_t toPcm16(float sample);
std::vector<int16_t> toPcm16(const std::vector<float>& samples);

class Pcm16Copies {
public:
    struct Made {
        std::shared_ptr<const AudioClip> clip;
        std::vector<int16_t> pcm;
    };

    // On the frame's thread, before the clip goes to the maker: a copy of it is to be made.
    void expect(const std::shared_ptr<const AudioClip>& clip);
    // On the maker's thread, after the clip's samples: makes the copy if one is expected.
    void make(const std::shared_ptr<const AudioClip>& clip);
    // On the frame's thread: the copies made since the last call (of clips still in use).
    std::vector<Made> takeMade();
    // Whether a copy of the clip is expected and not taken yet.
    bool onItsWay(const std::shared_ptr<const AudioClip>& clip);

private:
    struct Entry {
        std::weak_ptr<const AudioClip> clip; // an address can be a later clip's once this one is gone
        bool started = false;
        bool made = false;
        std::vector<int16_t> pcm;
    };
    // The entry of this very clip, or end() (a stale entry at its address is dropped).
    std::map<const AudioClip*, Entry>::iterator find(const std::shared_ptr<const AudioClip>& clip);

    std::mutex mutex_;
    std::map<const AudioClip*, Entry> entries_;
};

} // namespace lv
