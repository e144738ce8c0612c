#pragma once
// The game's log. Every line reaches the trace (when one is attached); other sinks are chosen by
// the command line. A windowed game without --log keeps only warnings and errors on the console.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lv {

enum class LogLevel { Info, Warning, Error };

const char* logLevelName(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    void info(std::string_view text) { write(LogLevel::Info, text); }
    void warning(std::string_view text) { write(LogLevel::Warning, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }
    void write(LogLevel level, std::string_view text);

    // Sinks receive lines at or above their minimum level, in the order they were added.
    void addSink(Sink sink, LogLevel minimum = LogLevel::Info);
    void clearSinks() { sinks_.clear(); }

    // Lines kept in memory for tests and the in-game overlay; 0 keeps none.
    void keepHistory(size_t maxLines) { historyLimit_ = maxLines; }
    const std::vector<std::string>& history() const { return history_; }

private:
    struct Entry {
        Sink sink;
        LogLevel minimum;
    };
    std::vector<Entry> sinks_;
    std::vector<std::string> history_;
    size_t historyLimit_ = 0;
};

} // namespace lv
