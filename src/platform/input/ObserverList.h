#pragma once
// Callbacks that stay registered only while the subscriber keeps its token. Either side may go
// first: a dropped token silences its callback, and a dropped list never touches the tokens.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace lv {

using Subscription = std::shared_ptr<void>;

template <class... Args> class ObserverList {
public:
    [[nodiscard]] Subscription add(std::function<void(Args...)> callback) {
        auto token = std::make_shared<char>(0);
        entries_.push_back({token, std::move(callback)});
        return token;
    }

    void notify(Args... args) {
        // A callback may subscribe others; they hear from the next notification on.
        const size_t n = entries_.size();
        bool stale = false;
        for (size_t i = 0; i < n; ++i) {
            if (entries_[i].token.expired()) {
                stale = true;
                continue;
            }
            auto callback = entries_[i].callback; // the list may grow while it runs
            callback(args...);
        }
        if (stale) std::erase_if(entries_, [](const Entry& e) { return e.token.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<void> token;
        std::function<void(Args...)> callback;
    };
    std::vector<Entry> entries_;
};

} // namespace lv
