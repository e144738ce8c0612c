/*
 * Passes each line first to an optional in-memory history, then to the sinks whose minimum level
 * it meets.
 */
#include "platform/core/Log.h"

namespace lv {

const char* logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}

void Log::write(LogLevel level, std::string_view text) {
    if (historyLimit_ > 0) {
        // The oldest line goes first: with a limit of 3, the fourth line pushes out the first.
        if (history_.size() >= historyLimit_) history_.erase(history_.begin());
        history_.emplace_back(text);
    }
    for (const Entry& e : sinks_)
        if (level >= e.minimum) e.sink(level, text);
}

void Log::addSink(Sink sink, LogLevel minimum) {
    sinks_.push_back({std::move(sink), minimum});
}

} // namespace lv
