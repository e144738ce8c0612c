/*
 * Logs a played game line by line and totals it at the end. sceneStarted opens a record in
 * scenes_, milestones and counts go to the newest record through current(), and summary closes
 * that record's time before printing a row for each. Times are seconds passed in by the caller; no
 * clock is read here.
 */
#include "autoplay/Report.h"

#include <cctype>
#include <cstdio>
#include <ostream>

namespace lv::autoplay {

namespace {
std::string stamp(double at) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "[%7.1f s] ", at);
    return buf;
}
} // namespace

std::string readableSceneName(const std::string& name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // The cast is needed because isupper is undefined for negative char values. Each capital
        // after the first character splits, so "HUDRoom" becomes "H u d room".
        if (i > 0 && std::isupper(static_cast<unsigned char>(c))) {
            out += ' ';
            out += char(std::tolower(static_cast<unsigned char>(c)));
        } else {
            out += c;
        }
    }
    return out;
}

void Report::sceneStarted(int index, const std::string& name, double at) {
    // The previous scene ends as the next begins; on a restart this extends the same record, so
    // its time spans every attempt.
    if (!scenes_.empty()) scenes_.back().last = at;
    if (index == lastIndex_ && !scenes_.empty()) {
        // The same scene again without being sent on: it was restarted under the player.
        ++scenes_.back().falls;
        out_ << stamp(at) << scenes_.back().name << ": started again" << std::endl;
        return;
    }
    lastIndex_ = index;
    scenes_.push_back({index, readableSceneName(name), at, at});
    out_ << stamp(at) << "Scene " << index << ": " << scenes_.back().name << std::endl;
}

void Report::milestone(const std::string& text, double at) {
    out_ << stamp(at) << current().name << ": " << text << std::endl;
}

Report::Scene& Report::current() {
    // Anything reported before the first scene opens a "Start" record at time 0, which keeps
    // back() valid and is counted as a scene in the summary.
    if (scenes_.empty()) scenes_.push_back({-1, "Start", 0, 0});
    return scenes_.back();
}

int Report::falls() const {
    int n = 0;
    for (const Scene& s : scenes_)
        n += s.falls;
    return n;
}

int Report::retries() const {
    int n = 0;
    for (const Scene& s : scenes_)
        n += s.retries;
    return n;
}

void Report::summary(double at, bool finished, const std::string& why) {
    if (!scenes_.empty()) scenes_.back().last = at;
    out_ << stamp(at)
         << (finished ? "The whole game was played from the title to the ending and back"
                      : "The game was not finished: " + why)
         << std::endl;
    // Adding 0.5 before the cast rounds to the nearest second: 12.6 gives 13.
    out_ << "Summary: " << scenes_.size() << " scenes in " << int(at + 0.5) << " s, " << falls() << " falls, "
         << retries() << " retries" << std::endl;
    for (const Scene& s : scenes_) {
        char line[160];
        std::snprintf(line, sizeof line, "  %-20s %7.1f s   falls %d   retries %d", s.name.c_str(),
                      s.last - s.first, s.falls, s.retries);
        out_ << line << std::endl;
    }
}

} // namespace lv::autoplay

namespace lv::autoplay {
std::string nthTry(int tries) {
    static const char* const words[] = {"first", "second", "third", "fourth", "fifth", "sixth", "seventh"};
    // The bound must match the length of words; 8 gives "try 8".
    if (tries >= 1 && tries <= 7) return std::string(words[tries - 1]) + " try";
    return "try " + std::to_string(tries);
}
} // namespace lv::autoplay
