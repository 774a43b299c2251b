// File sizes in 64 bits wherever the system has a narrower default (mingw's stat, for the
// unit tests under Wine, keeps 32): a size of 4 GiB + 1 must not read as 1 byte.
#define _FILE_OFFSET_BITS 64
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <system_error>
#include "platform/headless_record.h"
#include "platform/platform.h"
#include "platform/temporary_name.h"

namespace fs = std::filesystem;

// Where a system has no such flag (Windows, for the unit tests under Wine) it is 0: those
// systems have no links to follow and no FIFOs to block on, and CRLF translation is theirs.
#ifndef O_NOFOLLOW
#define O_NOFOLLOW 0
#endif
#ifndef O_CLOEXEC
#define O_CLOEXEC 0
#endif
#ifndef O_NONBLOCK
#define O_NONBLOCK 0
#endif
#ifndef O_BINARY
#define O_BINARY 0
#endif

namespace platform {

namespace {

std::string systemReason(int error) {
    return std::strerror(error);
}

// Closes a descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// What the opened name is: only a regular file is read. A folder, a FIFO or a device would
// block, never end, or mean nothing as a map.
bool isRegularFile(int fd, uint64_t& size, std::string& whyNot) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        whyNot = systemReason(errno);
        return false;
    }
    if (S_ISDIR(status.st_mode)) {
        whyNot = "is a folder";
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        whyNot = "not a regular file";
        return false;
    }
    size = uint64_t(status.st_size);
    return true;
}

}  // namespace

std::optional<std::vector<uint8_t>> readFile(const std::string& path) {
    std::string whyNot;
    return readFile(path, whyNot);
}

// Opened without waiting (a FIFO with no writer would block a plain open), looked at, and
// read from the same descriptor, so the file that was checked is the file that is read.
std::optional<std::vector<uint8_t>> readFile(const std::string& path, std::string& whyNot) {
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_BINARY)};
    if (file.fd < 0) {
        whyNot = systemReason(errno);
        return std::nullopt;
    }
    uint64_t size = 0;
    if (!isRegularFile(file.fd, size, whyNot)) return std::nullopt;
    if (size > maxReadableFileSize) {
        whyNot = "larger than the 1 GB a game file or bitmap may have";
        return std::nullopt;
    }
    // Filled piece by piece through a small buffer that stays in cache, never zero-filled
    // first: sizing the vector up front would write every byte once before the read writes
    // it again.
    constexpr size_t pieceSize = size_t(64) << 10;
    const size_t total = static_cast<size_t>(size);
    std::vector<uint8_t> bytes;
    std::unique_ptr<uint8_t[]> piece;
    try {
        bytes.reserve(total);
        piece.reset(new uint8_t[pieceSize]);
    } catch (const std::bad_alloc&) {
        whyNot = "not enough memory to read it";
        return std::nullopt;
    }
    while (bytes.size() < total) {
        const size_t want = std::min(pieceSize, total - bytes.size());
        const auto got = ::read(file.fd, piece.get(), unsigned(want));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            // A file that shrank while we read it is a failed read, not a shorter result.
            whyNot = got < 0 ? systemReason(errno) : "the file could not be read to its end";
            return std::nullopt;
        }
        bytes.insert(bytes.end(), piece.get(), piece.get() + got);
    }
    return bytes;
}

namespace {

// How often a fresh random name is tried when the one chosen exists already.
constexpr int namingAttempts = 64;

std::string nextNamePart() {
    std::vector<std::string>& chosen = headlessRecord().temporaryNameParts;
    if (chosen.empty()) return randomNamePart();
    std::string part = chosen.front();
    chosen.erase(chosen.begin());
    return part;
}

// Creates a file of its own beside the target: exclusively (an existing file, or a link
// planted at the name, makes the attempt fail, and another name is tried), with the mode
// 0666 less the umask that any new file gets.
int createTemporary(const std::string& target, std::string& temporary, std::string& whyNot) {
    for (int attempt = 0; attempt < namingAttempts; ++attempt) {
        temporary = temporaryNameFor(target, nextNamePart());
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_BINARY, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;
    }
    whyNot = systemReason(errno);
    return -1;
}

bool writeAll(int fd, const std::vector<uint8_t>& bytes, std::string& whyNot) {
    size_t count = bytes.size();
    const std::optional<size_t>& limit = headlessRecord().failWritesAfter;
    const bool faulted = limit && *limit < count;
    if (faulted) count = *limit;
    for (size_t done = 0; done < count;) {
        const auto wrote = ::write(fd, bytes.data() + done, unsigned(std::min<size_t>(count - done, size_t(1) << 30)));
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            whyNot = systemReason(wrote < 0 ? errno : ENOSPC);
            return false;
        }
        done += size_t(wrote);
    }
    if (faulted) whyNot = systemReason(ENOSPC);
    return !faulted;
}

// An existing target must be a regular file (or a link, which the rename replaces).
bool isReplaceable(const std::string& path, std::string& whyNot) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(fs::u8path(path), error);
    if (error || !fs::exists(status) || fs::is_regular_file(status) || fs::is_symlink(status)) return true;
    whyNot = fs::is_directory(status) ? "is a folder" : "not a regular file";
    return false;
}

}  // namespace

bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::string whyNot;
    return replaceFile(path, bytes, whyNot);
}

bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& whyNot) {
    if (!isReplaceable(path, whyNot)) return false;
    std::string temporary;
    const int fd = createTemporary(path, temporary, whyNot);
    if (fd < 0) return false;
    bool written = writeAll(fd, bytes, whyNot);
    if (::close(fd) != 0 && written) {
        whyNot = systemReason(errno);
        written = false;
    }
    if (written) {
        std::error_code error;
        fs::rename(fs::u8path(temporary), fs::u8path(path), error);  // replaces the target where Windows would not
        if (!error) return true;
        whyNot = error.message();
    }
    std::remove(temporary.c_str());
    return false;
}

}  // namespace platform
