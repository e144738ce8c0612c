#pragma once
// Makes described clips' samples on a thread of its own (in place on a page without threads), in the order
// they were asked for, so a device never holds a frame while a clip is synthesised. Asking twice for one clip
// makes it once. A device may hand over work of its own to follow each clip on the same thread.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/audio/AudioClip.h"

namespace lv {

class ClipMaker {
public:
    using AfterMaking = std::function<void(const std::shared_ptr<const AudioClip>&)>;
    // afterMaking runs on the maker's thread after each clip asked for, made then or before.
    explicit ClipMaker(AfterMaking afterMaking = {});
    // Waits for the clip being made now, if any; the rest are dropped.
    ~ClipMaker();
    ClipMaker(const ClipMaker&) = delete;
    ClipMaker& operator=(const ClipMaker&) = delete;

    void request(std::shared_ptr<const AudioClip> clip);

private:
    void run();

    AfterMaking afterMaking_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<const AudioClip>> queue_;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace lv
