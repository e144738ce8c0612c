#include "platform/audio/ClipMaker.h"

// A browser page without threads makes each clip where it is asked for: the first play of a clip
// then costs its making once, as it did before clips were made off the frame.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define LV_CLIPS_MADE_IN_PLACE 1
#endif

namespace lv {

ClipMaker::ClipMaker(AfterMaking afterMaking) : afterMaking_(std::move(afterMaking)) {
#ifndef LV_CLIPS_MADE_IN_PLACE
    worker_ = std::thread([this] { run(); });
#endif
}

ClipMaker::~ClipMaker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void ClipMaker::request(std::shared_ptr<const AudioClip> clip) {
    if (!clip || (clip->pcmReady() && !afterMaking_)) return;
#ifdef LV_CLIPS_MADE_IN_PLACE
    clip->pcm();
    if (afterMaking_) afterMaking_(clip);
    return;
#endif
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(clip));
    }
    wake_.notify_one();
}

void ClipMaker::run() {
    for (;;) {
        std::shared_ptr<const AudioClip> clip;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            clip = std::move(queue_.front());
            queue_.pop_front();
        }
        clip->pcm(); // a clip already made returns at once
        if (afterMaking_) afterMaking_(clip);
    }
}

} // namespace lv
