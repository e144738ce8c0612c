#include "platform/audio/ClipMaker.h"

namespace lv {

ClipMaker::ClipMaker() : worker_([this] { run(); }) {}

ClipMaker::~ClipMaker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    worker_.join();
}

void ClipMaker::request(std::shared_ptr<const AudioClip> clip) {
    if (!clip || clip->pcmReady()) return;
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
    }
}

} // namespace lv
