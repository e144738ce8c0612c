#include "platform/storage/StorageFile.h"

#include "platform/storage/StorageNames.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lv::storage {
namespace {

std::string describeErrno(int err) {
    return std::generic_category().message(err);
}

std::string quoted(const std::filesystem::path& path) {
    // Built piecewise: "'" + string trips a false -Wrestrict in GCC 12 at -O3.
    std::string out(1, '\'');
    out += path.string();
    out += '\'';
    return out;
}

// Closes on every path out of the functions below, including early error returns.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Reports the close error, which on some file systems is the first sign a write did not land.
    int closeNow() {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc == 0 ? 0 : errno;
    }

private:
    int fd_;
};

int openRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// Without this a rename can be lost on power failure even though the file's data was flushed.
int syncFolder(const std::filesystem::path& folder) {
    const std::filesystem::path dir = folder.empty() ? std::filesystem::path(".") : folder;
    FileDescriptor fd(openRetrying(dir.c_str(), O_RDONLY | O_DIRECTORY));
    if (!fd.valid()) return errno;
    if (::fsync(fd.get()) != 0 && errno != EINVAL) return errno; // EINVAL: folder sync unsupported
    return 0;
}

int unlinkIfPresent(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return errno;
    return 0;
}

} // namespace

std::filesystem::path tempPathFor(const std::filesystem::path& target) {
    std::filesystem::path temp = target;
    temp += std::string(kTempSuffix);
    return temp;
}

FileContents readWholeFile(const std::filesystem::path& path, std::size_t maxBytes) {
    FileContents result;
    FileDescriptor fd(openRetrying(path.c_str(), O_RDONLY | O_NONBLOCK));
    if (!fd.valid()) {
        if (errno == ENOENT || errno == ENOTDIR) return result; // ENOTDIR: a parent is a file
        result.status = ReadStatus::Failed;
        result.error = "cannot open: " + describeErrno(errno);
        return result;
    }
    result.status = ReadStatus::Failed;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        result.error = "cannot inspect: " + describeErrno(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.error = "not a regular file";
        return result;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        result.error = "file is " + std::to_string(info.st_size) + " bytes, more than the " +
                       std::to_string(maxBytes) + " expected at most";
        return result;
    }
    // One spare byte tells a file that grew after fstat apart from one read in full.
    result.bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t used = 0;
    while (used < result.bytes.size()) {
        const ssize_t n = ::read(fd.get(), result.bytes.data() + used, result.bytes.size() - used);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.error = "read failed: " + describeErrno(errno);
            result.bytes.clear();
            return result;
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    if (used == result.bytes.size()) {
        result.error = "file changed while it was being read";
        result.bytes.clear();
        return result;
    }
    result.bytes.resize(used);
    result.status = ReadStatus::Ok;
    return result;
}

bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string& error,
                         std::string* notice) {
    const std::filesystem::path folder = target.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "cannot create folder " + quoted(folder) + ": " + ec.message();
            return false;
        }
    }

    std::filesystem::path temp = tempPathFor(target);
    int opened = -1;
    // A leftover from a crash may be anything (even a link elsewhere); start from a fresh file.
    if (const int err = unlinkIfPresent(temp); err == EISDIR || err == EPERM) {
        // A folder where the temporary file goes: it may hold someone's files, so it stays, and the
        // save goes through a temporary file of its own beside it.
        std::string pattern = temp.string() + ".XXXXXX";
        const int made = ::mkstemp(pattern.data());
        if (made < 0) {
            error = "a folder " + quoted(temp) +
                    " is in the way and no other temporary file can be made: " + describeErrno(errno);
            return false;
        }
        opened = made;
        ::fchmod(made, 0644);
        if (notice)
            *notice = "a folder " + quoted(temp) + " is in the way of the temporary file; saved beside it";
        temp = pattern;
    } else if (err) {
        error = "cannot remove old temporary file " + quoted(temp) + ": " + describeErrno(err);
        return false;
    } else {
        opened = openRetrying(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    }
    FileDescriptor fd(opened);
    if (!fd.valid()) {
        error = "cannot create " + quoted(temp) + ": " + describeErrno(errno);
        return false;
    }

    auto fail = [&](const std::string& what, int err) {
        error = what + " " + quoted(temp) + ": " + describeErrno(err);
        unlinkIfPresent(temp);
        return false;
    };
    if (const int err = writeAll(fd.get(), bytes)) return fail("cannot write", err);
    if (::fsync(fd.get()) != 0) return fail("cannot flush", errno);
    if (const int err = fd.closeNow()) return fail("cannot close", err);
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int err = errno;
        error = "cannot rename " + quoted(temp) + " to " + quoted(target) + ": " + describeErrno(err);
        unlinkIfPresent(temp);
        return false;
    }
    if (const int err = syncFolder(folder)) {
        error = "saved " + quoted(target) +
                " but cannot flush its folder, so it may not survive a power loss: " + describeErrno(err);
        return false;
    }
    return true;
}

bool removeFileDurably(const std::filesystem::path& target, std::string& error) {
    if (const int err = unlinkIfPresent(target)) {
        error = "cannot delete " + quoted(target) + ": " + describeErrno(err);
        return false;
    }
    const std::filesystem::path temp = tempPathFor(target);
    // A folder in the temporary file's place is not ours to delete (writes go beside it).
    if (const int err = unlinkIfPresent(temp); err && err != EISDIR && err != EPERM) {
        error = "cannot delete leftover " + quoted(temp) + ": " + describeErrno(err);
        return false;
    }
    const int err = syncFolder(target.parent_path());
    if (err != 0 && err != ENOENT) {
        error = "deleted " + quoted(target) + " but cannot flush its folder: " + describeErrno(err);
        return false;
    }
    return true;
}

} // namespace lv::storage
