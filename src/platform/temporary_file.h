#pragma once
// The temporary file of a file replacement of the headless platform (files_posix.cpp),
// from its creation to its rename over the target. It is removed on every way out but the
// rename, and also when SIGINT, SIGTERM or SIGHUP end the program while it exists: the
// handler removes it, and the signal then ends the program as it would have without the
// handler. A signal the program ignores or handles itself is left to it. Before the file
// exists and after the rename the handler removes nothing, so it never touches a file of
// another writer's.
#include <string>

namespace platform {

class TemporaryFile {
public:
    TemporaryFile() = default;
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Creates a file of its own beside target (temporary_name.h): exclusively and never
    // through a link (a file or a link planted at the name makes the attempt fail, and
    // another random name is tried), with mode less the umask.
    bool create(const std::string& target, unsigned mode, std::string& whyNot);
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    // Flushes it to the disk and closes it; false when the system reports that the written
    // bytes did not all reach it.
    bool close(std::string& whyNot);
    // Renames it over target, which it then is, and flushes the folder's record of that;
    // false, and still to be removed, on failure.
    bool renameOver(const std::string& target, std::string& whyNot);

private:
    void remove();
    std::string path_;
    int fd_ = -1;
    bool exists_ = false;
};

}  // namespace platform
