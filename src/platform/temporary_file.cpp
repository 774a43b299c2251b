#include "platform/temporary_file.h"
#include <fcntl.h>
#include <unistd.h>
#ifdef _WIN32
#include <io.h>  // _commit
#endif
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>
#include "platform/headless_record.h"
#include "platform/open_flags.h"
#include "platform/output_target.h"
#include "platform/temporary_name.h"


namespace platform {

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

// The signals that end a program on a user's word (Ctrl+C, kill, a closed terminal), where
// the system has POSIX signals. The Windows build of this file serves the unit tests under
// Wine alone; the window writes through files_win.cpp and gets no such signal.
#ifdef SA_RESTART  // sigaction's flags: POSIX signals

constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr size_t endingSignalCount = sizeof endingSignals / sizeof endingSignals[0];

struct sigaction previousActions[endingSignalCount];
bool handlerInstalled[endingSignalCount] = {};
// The file the handler removes. Set and cleared only while the signals are held, so the
// handler never sees it half changed.
std::string removedOnSignal;
volatile sig_atomic_t removalArmed = 0;

void removeAndEnd(int signal) {
    if (removalArmed) ::unlink(removedOnSignal.c_str());
    for (size_t i = 0; i < endingSignalCount; ++i) {
        if (endingSignals[i] == signal) ::sigaction(signal, &previousActions[i], nullptr);
    }
    // Held until this handler returns, then taken as it would have been without it.
    ::raise(signal);
}

// The ending signals wait while this lives; one that came meanwhile is taken at its end.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t set;
        sigemptyset(&set);
        for (const int signal : endingSignals) sigaddset(&set, signal);
        ::sigprocmask(SIG_BLOCK, &set, &before_);
    }
    ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t before_;
};

// Called with the signals held. Only a signal that would end the program gets the handler:
// one that it ignores (a job started with nohup or in the background of a shell) stays
// ignored, and one that it handles itself stays its own.
void armRemoval(const std::string& path) {
    removedOnSignal = path;
    removalArmed = 1;
    for (size_t i = 0; i < endingSignalCount; ++i) {
        struct sigaction current {};
        if (::sigaction(endingSignals[i], nullptr, &current) != 0 || (current.sa_flags & SA_SIGINFO) ||
            current.sa_handler != SIG_DFL)
            continue;
        struct sigaction ours {};
        ours.sa_handler = removeAndEnd;
        sigemptyset(&ours.sa_mask);
        for (const int signal : endingSignals) sigaddset(&ours.sa_mask, signal);
        handlerInstalled[i] = ::sigaction(endingSignals[i], &ours, &previousActions[i]) == 0;
    }
}

void disarmRemoval() {
    removalArmed = 0;
    removedOnSignal.clear();
    for (size_t i = 0; i < endingSignalCount; ++i) {
        if (handlerInstalled[i]) ::sigaction(endingSignals[i], &previousActions[i], nullptr);
        handlerInstalled[i] = false;
    }
}

#else

struct SignalsHeld {
    SignalsHeld() {}
};
void armRemoval(const std::string&) {}
void disarmRemoval() {}

#endif

std::string systemReason(int error) {
    return std::strerror(error);
}

}  // namespace

bool TemporaryFile::create(const std::string& target, unsigned mode, std::string& whyNot) {
    int error = 0;
    for (int attempt = 0; attempt < namingAttempts; ++attempt) {
        const std::string name = temporaryNameFor(target, nextNamePart());
        {
            // From the moment the file exists, a signal removes it.
            const SignalsHeld held;
            const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_BINARY, mode);
            if (fd >= 0) {
                path_ = name;
                fd_ = fd;
                exists_ = true;
                armRemoval(path_);
                return true;
            }
            error = errno;
        }
        if (error != EEXIST) break;
    }
    whyNot = systemReason(error);
    return false;
}

namespace {

// Until the system has the bytes on the disk, a rename that reached it first may leave the
// target empty after a power loss; a file system that keeps nothing to flush says EINVAL.
bool flushToDisk(int fd) {
#ifdef _WIN32
    return ::_commit(fd) == 0;
#else
    while (::fsync(fd) != 0) {
        if (errno != EINTR) return errno == EINVAL;
    }
    return true;
#endif
}

// The folder's record of the rename, flushed too, so that after a power loss the name
// leads to the new file and not, or to nothing, to the old one. Best effort: the file is
// replaced already, and a folder that cannot be opened or flushed changes nothing of that.
void flushFolderOf(const std::string& path) {
#ifndef _WIN32
    const int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    while (::fsync(fd) != 0 && errno == EINTR) {
    }
    ::close(fd);
#else
    (void)path;
#endif
}

}  // namespace

bool TemporaryFile::close(std::string& whyNot) {
    const int fd = fd_;
    fd_ = -1;
    if (fd < 0) return true;
    const bool flushed = flushToDisk(fd);
    const int flushError = errno;
    if (::close(fd) == 0 && flushed) return true;
    whyNot = systemReason(flushed ? errno : flushError);
    return false;
}

bool TemporaryFile::renameOver(const std::string& target, std::string& whyNot) {
    std::error_code error;
    {
        const SignalsHeld held;
        // Replaces the target where Windows's own rename would not.
        std::filesystem::rename(std::filesystem::u8path(path_), std::filesystem::u8path(target), error);
        if (!error) {
            exists_ = false;
            disarmRemoval();
        }
    }
    if (!error) {
        flushFolderOf(target);
        return true;
    }
    whyNot = error.message();
    return false;
}

void TemporaryFile::remove() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!exists_) return;
    const SignalsHeld held;
    std::remove(path_.c_str());
    exists_ = false;
    disarmRemoval();
}

TemporaryFile::~TemporaryFile() {
    remove();
}

}  // namespace platform
