#include "platform/content/JsonFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace lv {

namespace {

// "[json.exception.parse_error.101] parse error at line 1, column 5: syntax error while parsing
// value - invalid string: ill-formed UTF-8 byte; last read: '"\xFF'" -> the reason alone. The
// bytes last read are dropped: they may be anything, and the line and column already say where.
std::string parseReason(const std::string& what) {
    std::string reason = what;
    if (const size_t at = reason.find("column "); at != std::string::npos)
        if (const size_t colon = reason.find(": ", at); colon != std::string::npos)
            reason = reason.substr(colon + 2);
    if (const size_t last = reason.find("; last read:"); last != std::string::npos) reason.resize(last);
    return reason;
}

std::string lineAndColumn(const std::string& text, size_t byte) {
    size_t line = 1, column = 1;
    const size_t end = std::min<size_t>(byte == 0 ? 0 : byte - 1, text.size());
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

} // namespace

std::optional<std::string> readRegularFile(const std::filesystem::path& file, std::string& error,
                                           size_t maxBytes) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = errno == ENOENT ? "cannot open the file (it does not exist)"
                                : "cannot open the file (" + std::string(std::strerror(errno)) + ")";
        return std::nullopt;
    }
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? "is a folder, not a file" : "is not a regular file";
        return std::nullopt;
    }
    if (size_t(st.st_size) > maxBytes) {
        error = "the file is too large (" + std::to_string(st.st_size) + " bytes; at most " +
                std::to_string(maxBytes) + ")";
        return std::nullopt;
    }
    // Read straight into the text, a byte more than the size so that the end is seen in the
    // same call; a file that grows while it is read is held to the same limit.
    std::string text(std::min(size_t(st.st_size), maxBytes) + 1, '\0');
    size_t got = 0;
    for (;;) {
        if (got == text.size()) text.resize(std::min(text.size() + (size_t(1) << 16), maxBytes + 1));
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = "cannot read the file (" + std::string(std::strerror(errno)) + ")";
            return std::nullopt;
        }
        if (n == 0) break;
        got += size_t(n);
        if (got > maxBytes) {
            error = "the file is too large (more than " + std::to_string(maxBytes) + " bytes)";
            return std::nullopt;
        }
    }
    text.resize(got);
    return text;
}

std::optional<nlohmann::json> parseJsonText(const std::string& text, std::string& error) {
    // parse_error derives from json::exception, so its handler must come first.
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        error = lineAndColumn(text, e.byte) + ": " + parseReason(e.what());
    } catch (const nlohmann::json::exception& e) {
        // A number too large for a double: the library names the number, not its place, so the
        // place is where that number first appears.
        std::string what = e.what();
        // Drops the bracketed prefix. In "number overflow parsing '1e999'" the quoted 1e999 is
        // then searched for in the text, and at + 1 turns its offset into the 1-based byte
        // lineAndColumn takes. Without a match the place stays at the start.
        if (const size_t close = what.find("] "); close != std::string::npos) what = what.substr(close + 2);
        std::string place = "line 1, column 1";
        if (const size_t open = what.find('\''); open != std::string::npos) {
            const size_t close = what.find('\'', open + 1);
            const std::string token =
                what.substr(open + 1, close == std::string::npos ? 0 : close - open - 1);
            if (const size_t at = token.empty() ? std::string::npos : text.find(token);
                at != std::string::npos)
                place = lineAndColumn(text, at + 1);
        }
        error = place + ": " + what;
    }
    return std::nullopt;
}

std::optional<nlohmann::json> readJsonFile(const std::filesystem::path& file, std::string& error) {
    auto text = readRegularFile(file, error);
    if (!text) return std::nullopt;
    return parseJsonText(*text, error);
}

std::string jsonPointerAppend(const std::string& base, const std::string& key) {
    std::string escaped;
    // One pass over the key, so the '~' of an inserted "~1" is not escaped again: "a/b~c" becomes
    // "a~1b~0c".
    for (char c : key) {
        if (c == '~')
            escaped += "~0";
        else if (c == '/')
            escaped += "~1";
        else
            escaped += c;
    }
    return base + "/" + escaped;
}

std::string jsonPointerAppend(const std::string& base, size_t index) {
    return base + "/" + std::to_string(index);
}

// Parts are compared whole: "a..b" passes, while "a/../b" is refused although it ends up inside. A
// NUL is refused because system calls would end the path there.
bool isContainedRelativePath(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) return false;
    const std::filesystem::path p(path);
    if (p.has_root_path()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

} // namespace lv
