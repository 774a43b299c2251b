// File sizes in 64 bits wherever the system has a narrower default (mingw's stat, for the
// unit tests under Wine, keeps 32): a size of 4 GiB + 1 must not read as 1 byte.
#define _FILE_OFFSET_BITS 64
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include "platform/headless_record.h"
#include "platform/open_flags.h"
#include "platform/output_target.h"
#include "platform/platform.h"
#include "platform/temporary_file.h"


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

// The seam of the tests: the signal they asked for, raised at this point of the write.
void interruptionPoint(WriteStage stage) {
    std::optional<WriteInterruption>& asked = headlessRecord().interruptWrite;
    if (!asked || asked->stage != stage) return;
    const int signal = asked->signal;
    asked.reset();
    std::raise(signal);
}

// A file-size limit (ulimit -f) ends a writer that passes it with SIGXFSZ unless the signal
// is ignored; ignored, the write fails with EFBIG, which is then handled as a full disk is:
// the reason told, the temporary file removed, the old file kept. Ignored only around the
// write, so that every caller gets this and the rest of the program keeps its own setting;
// a program that ignores or handles the signal itself is left to it.
#ifdef SIGXFSZ
class FileSizeLimitAsError {
public:
    FileSizeLimitAsError() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        struct sigaction current {};
        restore_ = ::sigaction(SIGXFSZ, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
                   current.sa_handler == SIG_DFL && ::sigaction(SIGXFSZ, &ignore, &previous_) == 0;
    }
    ~FileSizeLimitAsError() {
        if (restore_) ::sigaction(SIGXFSZ, &previous_, nullptr);
    }
    FileSizeLimitAsError(const FileSizeLimitAsError&) = delete;
    FileSizeLimitAsError& operator=(const FileSizeLimitAsError&) = delete;

private:
    struct sigaction previous_ {};
    bool restore_ = false;
};
#else
struct FileSizeLimitAsError {
    FileSizeLimitAsError() {}
};
#endif

bool writeSpan(int fd, const uint8_t* data, size_t count, std::string& whyNot) {
    for (size_t done = 0; done < count;) {
        const auto wrote = ::write(fd, data + done, unsigned(std::min<size_t>(count - done, size_t(1) << 30)));
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) {
            whyNot = systemReason(wrote < 0 ? errno : ENOSPC);
            return false;
        }
        done += size_t(wrote);
    }
    return true;
}

bool writeAll(int fd, const std::vector<uint8_t>& bytes, std::string& whyNot) {
    size_t count = bytes.size();
    const std::optional<size_t>& limit = headlessRecord().failWritesAfter;
    const bool faulted = limit && *limit < count;
    if (faulted) count = *limit;
    const std::optional<WriteInterruption>& interruption = headlessRecord().interruptWrite;
    const size_t first =
        interruption && interruption->stage == WriteStage::writing ? std::min(interruption->afterBytes, count) : count;
    if (!writeSpan(fd, bytes.data(), first, whyNot)) return false;
    interruptionPoint(WriteStage::writing);
    if (!writeSpan(fd, bytes.data() + first, count - first, whyNot)) return false;
    if (faulted) whyNot = systemReason(ENOSPC);
    return !faulted;
}

}  // namespace

bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::string whyNot;
    return replaceFile(path, bytes, whyNot);
}

bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& whyNot) {
    std::string warning;
    return replaceFile(path, bytes, whyNot, warning);
}

bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& whyNot, std::string& warning) {
    warning.clear();
    const std::optional<OutputTarget> target = findOutputTarget(path, whyNot);
    if (!target) return false;
    const FileSizeLimitAsError sizeLimit;
    TemporaryFile temporary;  // removed on every way out but the rename
    if (!temporary.create(target->path, temporaryFileMode(*target), whyNot)) return false;
    keepAttributes(temporary.fd(), *target);
    interruptionPoint(WriteStage::created);
    if (!writeAll(temporary.fd(), bytes, whyNot) || !temporary.close(whyNot)) return false;
    interruptionPoint(WriteStage::written);
    if (!temporary.renameOver(target->path, whyNot)) return false;
    interruptionPoint(WriteStage::renamed);
    warning = otherNamesWarning(*target);
    return true;
}

}  // namespace platform
