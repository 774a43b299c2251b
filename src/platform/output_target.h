#pragma once
// Where a file replacement of the headless platform writes (files_posix.cpp): the file
// that the path finally names, through every link on the way. The new file is renamed over
// that one, so a link stays a link and the file it leads to gets the new bytes; and the new
// file takes the permission bits and, where the system lets the writer, the owner of the
// file it replaces.
//
// It is also where the command line's POSIX writes decide what the user may replace: the
// rename itself would let anyone who may write the folder replace any file in it, and the
// links that this code follows itself escape the kernel's own checks. So a file is replaced
// only where cp could write it, and a link is followed only where the kernel's
// protected_symlinks would follow it, whether or not that setting is on.
#include <optional>
#include <string>

namespace platform {

struct OutputTarget {
    std::string path;     // the file to replace (or to make): the path given, or where its links end
    bool exists = false;  // a regular file is there now
    // The existing file's permission bits (with the set-id and sticky bits), owner and group.
    unsigned mode = 0;
    long long owner = -1;
    long long group = -1;
    unsigned otherNames = 0;  // the existing file's other hard links, which keep its old content
};

// The file to write for path. None, with the reason in whyNot, when nothing may be written:
// the path (or a link on the way) leads to a folder, a FIFO, a device or anything else that
// is not a regular file, to nothing at all (a dangling link), or through /dev or /proc (so
// /dev/stdout and /dev/fd/N: the files there are devices and other processes' files, and
// replacing one would replace the system's own entry); or the system cannot look at it.
// A path at which nothing exists is a new file, made there.
// Also none where the user (by the effective ids) could not write it in place: a file that
// they may not open for writing (another's, or their own made read-only), or a folder they
// may not make a file in. And none where a link on the way, in a folder that is sticky and
// writable by all (as /tmp is), belongs neither to the user nor to the folder's owner: such
// a link may have been planted by anyone, to lead the write to any file.
std::optional<OutputTarget> findOutputTarget(const std::string& path, std::string& whyNot);

// The folder part of a path as written ("." for a bare name).
std::string folderOf(const std::string& path);

// What to tell the user of a replaced file with other hard links: that they keep the old
// content (the new file takes this name only). Empty when there are none.
std::string otherNamesWarning(const OutputTarget& target);

// The mode to create the temporary file with: readable by its writer alone while it is
// written when it replaces a file (keepAttributes then gives it that file's bits), the
// usual 0666 less the umask when it is new.
unsigned temporaryFileMode(const OutputTarget& target);

// Gives the open file the permission bits of the target, and its owner and group where the
// system allows it (root may, others at most give a group they belong to). The set-id bits
// are kept only with the owner: on a file of the writer's own they would carry its rights.
// Best effort: what the system refuses stays as created, readable by the writer alone.
void keepAttributes(int fd, const OutputTarget& target);

}  // namespace platform
