#include "platform/output_target.h"
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace platform {

// Links, owners and devices where the system has them (S_ISLNK is POSIX's). The Windows build
// of this file serves the unit tests under Wine, which see no links: there a target is judged
// as it stands, and the new file gets the usual attributes.
#ifdef S_ISLNK

namespace {

// As the system follows them (SYMLOOP_MAX is at least 8; Linux stops at 40).
constexpr int mostLinks = 40;

const char* const systemFoldersText =
    "it leads into /dev or /proc, where the system keeps devices and processes' files, not files to replace";

// The folder part of a path as written ("." for a bare name).
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool isUnder(const char* path, const char* root) {
    const size_t length = std::strlen(root);
    return std::strncmp(path, root, length) == 0 && (path[length] == '\0' || path[length] == '/');
}

// Whether the folder that holds path is, once its own links are followed, /dev or /proc or
// inside them: /dev/fd is a link to /proc/self/fd. A folder that is not there is none of
// them (the write then fails there by itself).
bool inSystemFolders(const std::string& path) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(folderOf(path).c_str(), nullptr), &std::free);
    return real && (isUnder(real.get(), "/dev") || isUnder(real.get(), "/proc"));
}

// Where the link at path leads, as a path from the same starting point: a relative link is
// read from the folder that holds it.
std::optional<std::string> linkTarget(const std::string& path, size_t sizeHint) {
    std::vector<char> text(std::max<size_t>(sizeHint, 255) + 1);
    for (;;) {
        const ssize_t length = ::readlink(path.c_str(), text.data(), text.size());
        if (length < 0) return std::nullopt;
        if (size_t(length) < text.size()) {
            const std::string target(text.data(), size_t(length));
            return target.empty() || target[0] == '/' ? target : folderOf(path) + "/" + target;
        }
        text.resize(text.size() * 2);  // the link grew since it was looked at
    }
}

}  // namespace

std::optional<OutputTarget> findOutputTarget(const std::string& path, std::string& whyNot) {
    std::string current = path;
    for (int links = 0;; ++links) {
        if (inSystemFolders(current)) {
            whyNot = systemFoldersText;
            return std::nullopt;
        }
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0) {
            if (errno == ENOENT && links == 0) return OutputTarget{current};
            whyNot = errno == ENOENT ? "it is a link to " + current + ", which does not exist" : std::strerror(errno);
            return std::nullopt;
        }
        if (S_ISLNK(status.st_mode)) {
            const std::optional<std::string> next = links < mostLinks ? linkTarget(current, size_t(status.st_size))
                                                                      : std::nullopt;
            if (!next) {
                whyNot = std::strerror(links < mostLinks ? errno : ELOOP);
                return std::nullopt;
            }
            current = *next;
            continue;
        }
        if (!S_ISREG(status.st_mode)) {
            const std::string what = S_ISDIR(status.st_mode) ? "a folder" : "not a regular file";
            whyNot = links == 0 ? (S_ISDIR(status.st_mode) ? "is a folder" : what)
                                : "it is a link to " + current + ", which is " + what;
            return std::nullopt;
        }
        return OutputTarget{current, true, unsigned(status.st_mode & 07777), (long long)status.st_uid,
                            (long long)status.st_gid};
    }
}

unsigned temporaryFileMode(const OutputTarget& target) {
    return target.exists ? 0600 : 0666;
}

void keepAttributes(int fd, const OutputTarget& target) {
    if (!target.exists) return;
    // The owner first: a change of owner clears the set-id bits that the mode then sets.
    // The writer may always give its own file its own owner and one of its groups.
    const bool ownerKept = ::fchown(fd, uid_t(target.owner), gid_t(target.group)) == 0;
    if (!ownerKept) (void)::fchown(fd, uid_t(-1), gid_t(target.group));  // at least the group, where allowed
    (void)::fchmod(fd, mode_t(target.mode & (ownerKept ? 07777u : 0777u)));
}

#else

std::optional<OutputTarget> findOutputTarget(const std::string& path, std::string& whyNot) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(fs::u8path(path), error);
    if (error || !fs::exists(status)) return OutputTarget{path};
    if (fs::is_regular_file(status)) return OutputTarget{path, true};
    whyNot = fs::is_directory(status) ? "is a folder" : "not a regular file";
    return std::nullopt;
}

unsigned temporaryFileMode(const OutputTarget&) {
    return 0666;
}

void keepAttributes(int, const OutputTarget&) {}

#endif

}  // namespace platform
