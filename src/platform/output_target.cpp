#include "platform/output_target.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace platform {

std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Links, owners and devices where the system has them (S_ISLNK is POSIX's). The Windows build
// of this file serves the unit tests under Wine, which see no links: there a target is judged
// as it stands, and the new file gets the usual attributes.
#ifdef S_ISLNK

namespace {

// As the system follows them (SYMLOOP_MAX is at least 8; Linux stops at 40).
constexpr int mostLinks = 40;

const char* const systemFoldersText =
    "it leads into /dev or /proc, where the system keeps devices and processes' files, not files to replace";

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

// What the link at path holds, as written in it.
std::optional<std::string> linkText(const std::string& path, size_t sizeHint) {
    std::vector<char> text(std::max<size_t>(sizeHint, 255) + 1);
    for (;;) {
        const ssize_t length = ::readlink(path.c_str(), text.data(), text.size());
        if (length < 0) return std::nullopt;
        if (size_t(length) < text.size()) return std::string(text.data(), size_t(length));
        text.resize(text.size() * 2);  // the link grew since it was looked at
    }
}

// Where the link at path leads, as a path from the same starting point: a relative link is
// read from the folder that holds it.
std::optional<std::string> linkTarget(const std::string& path, size_t sizeHint) {
    const std::optional<std::string> target = linkText(path, sizeHint);
    if (!target || target->empty() || (*target)[0] == '/') return target;
    return folderOf(path) + "/" + *target;
}

// The kernel's protected_symlinks rule, applied here because this code reads links itself
// and because the setting may be off: in a folder that is sticky and writable by all, a
// link is followed only when it is the user's own or the folder owner's. Root is no
// exception: a link planted in /tmp for root to follow is what the rule is for.
bool mayFollow(const std::string& link, const struct stat& linkStatus, std::string& whyNot) {
    const std::string folder = folderOf(link);
    struct stat holder {};
    // A folder that cannot be looked at now cannot be followed through either.
    if (::stat(folder.c_str(), &holder) != 0) return true;
    const mode_t shared = S_ISVTX | S_IWOTH;
    if ((holder.st_mode & shared) != shared || linkStatus.st_uid == ::geteuid() || linkStatus.st_uid == holder.st_uid)
        return true;
    whyNot = "it leads through the link " + link + ", which belongs to another user (uid " +
             std::to_string(linkStatus.st_uid) + ") in a folder that anyone may write to (sticky, as /tmp is); such a link " +
             "is followed only when it is yours or the folder owner's";
    return false;
}

std::deque<std::string> partsOf(const std::string& path) {
    std::deque<std::string> parts;
    for (size_t start = 0; start <= path.size();) {
        const size_t slash = std::min(path.find('/', start), path.size());
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

// Every link that the system follows on the way to the folder holding path (the folder's
// own parts, and the parts of where their links lead), judged by mayFollow. Only a refusal
// is told: a part that is missing or cannot be followed fails the write by itself.
bool foldersMayBeFollowed(const std::string& path, std::string& whyNot) {
    std::deque<std::string> rest = partsOf(folderOf(path));
    // The way walked so far, with every link on it replaced by where it leads: a ".." after
    // it is then the parent the system takes too.
    std::string walked = path[0] == '/' ? "" : ".";
    for (int links = 0; !rest.empty();) {
        const std::string part = rest.front();
        rest.pop_front();
        if (part == ".") continue;
        const std::string next = walked + "/" + part;
        struct stat status {};
        if (::lstat(next.c_str(), &status) != 0) return true;
        if (!S_ISLNK(status.st_mode)) {
            walked = next;
            continue;
        }
        if (!mayFollow(next, status, whyNot)) return false;
        const std::optional<std::string> to = ++links <= mostLinks ? linkText(next, size_t(status.st_size)) : std::nullopt;
        if (!to || to->empty()) return true;
        const std::deque<std::string> parts = partsOf(*to);
        rest.insert(rest.begin(), parts.begin(), parts.end());
        if ((*to)[0] == '/') walked = "";
    }
    return true;
}

// Whether the user could open the file for writing, as cp would: by the effective ids, so a
// set-user-id program is judged as what it acts as. Root may write any file.
bool userMayWrite(const std::string& path, const struct stat& status, std::string& whyNot) {
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) return true;
    if (errno != EACCES) {
        whyNot = std::strerror(errno);
        return false;
    }
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", unsigned(status.st_mode & 07777));
    whyNot = status.st_uid == ::geteuid()
                 ? std::string("the file is read-only (mode ") + mode + "); make it writable to have it replaced"
                 : "the file belongs to another user (uid " + std::to_string(status.st_uid) + ", mode " + mode +
                       ") and you may not write to it";
    return false;
}

// In a sticky folder only a file's owner, the folder's owner or root may rename over the
// file, as the replacement does, though cp could write another's writable file in place:
// told before anything is written rather than by the rename's bare refusal.
bool mayRenameOver(const std::string& path, const struct stat& status, std::string& whyNot) {
    const uid_t user = ::geteuid();
    struct stat holder {};
    if (user == 0 || status.st_uid == user || ::stat(folderOf(path).c_str(), &holder) != 0 ||
        !(holder.st_mode & S_ISVTX) || holder.st_uid == user)
        return true;
    whyNot = "the file belongs to another user (uid " + std::to_string(status.st_uid) +
             ") in a sticky folder (as /tmp is), where only its owner may replace it";
    return false;
}

// Whether the user may make a file in the folder that holds path, where the new content is
// written first. Only a refusal is told: a folder that is not there fails the write by itself.
bool folderTakesNewFiles(const std::string& path, std::string& whyNot) {
    const std::string folder = folderOf(path);
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0 || (errno != EACCES && errno != EROFS))
        return true;
    whyNot = errno == EROFS ? std::strerror(errno)
                            : "you may not make files in its folder " + folder +
                                  " (the new content is written there as a new file, which then takes the name)";
    return false;
}

}  // namespace

std::optional<OutputTarget> findOutputTarget(const std::string& path, std::string& whyNot) {
    std::string current = path;
    for (int links = 0;; ++links) {
        if (inSystemFolders(current)) {
            whyNot = systemFoldersText;
            return std::nullopt;
        }
        if (!foldersMayBeFollowed(current, whyNot)) return std::nullopt;
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0) {
            if (errno == ENOENT && links == 0) {
                if (!folderTakesNewFiles(current, whyNot)) return std::nullopt;
                return OutputTarget{current};
            }
            whyNot = errno == ENOENT ? "it is a link to " + current + ", which does not exist" : std::strerror(errno);
            return std::nullopt;
        }
        if (S_ISLNK(status.st_mode)) {
            if (!mayFollow(current, status, whyNot)) return std::nullopt;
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
        if (!userMayWrite(current, status, whyNot) || !folderTakesNewFiles(current, whyNot) ||
            !mayRenameOver(current, status, whyNot))
            return std::nullopt;
        return OutputTarget{current,
                            true,
                            unsigned(status.st_mode & 07777),
                            (long long)status.st_uid,
                            (long long)status.st_gid,
                            status.st_nlink > 1 ? unsigned(status.st_nlink - 1) : 0u};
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

std::string otherNamesWarning(const OutputTarget& target) {
    if (target.otherNames == 0) return "";
    const bool one = target.otherNames == 1;
    return "the file has " + std::to_string(target.otherNames) +
           (one ? " other hard link, which keeps" : " other hard links, which keep") +
           " the old content: only this name gets the new file";
}

}  // namespace platform
