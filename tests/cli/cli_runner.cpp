/*
 * Runs a shell command in a forked child whose stdout and stderr are two pipes, and gathers both
 * streams until they end or pass a cap. captureCommand owns that whole sequence: pipes, fork,
 * reading, killing where needed, and reaping the child last. runTilewerk builds on it by changing
 * into a folder first and turning a capped run or a sanitizer report into a test failure. The rest
 * prepares the scratch folder that such runs work in.
 */
#include "cli_runner.h"
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <fstream>

namespace {

// Both ends of a pipe, closed on every way out.
struct Pipe {
    int ends[2] = {-1, -1};
    Pipe() {
        // Both ends stay -1 on failure, which captureCommand tests for and closeEnd skips.
        if (::pipe(ends) != 0) ends[0] = ends[1] = -1;
    }
    ~Pipe() {
        closeEnd(0);
        closeEnd(1);
    }
    void closeEnd(int which) {
        if (ends[which] >= 0) ::close(ends[which]);
        // Marking the end closed lets the destructor run after an early close without closing a
        // descriptor number that has since been reused.
        ends[which] = -1;
    }
};

// The child: a process group of its own, so that a kill reaches whatever the shell started.
[[noreturn]] void runInChild(const std::string& command, Pipe& out, Pipe& err) {
    ::setpgid(0, 0);
    ::dup2(out.ends[1], STDOUT_FILENO);
    ::dup2(err.ends[1], STDERR_FILENO);
    for (Pipe* p : {&out, &err}) {
        ::close(p->ends[0]);
        ::close(p->ends[1]);
    }
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
}

// Reads both pipes as the child fills them (one left unread could block it) until both end
// or together they pass the cap.
bool readBoth(Pipe& out, Pipe& err, std::string& outText, std::string& errText, size_t cap) {
    char piece[size_t(64) << 10];
    pollfd watched[2] = {{out.ends[0], POLLIN, 0}, {err.ends[0], POLLIN, 0}};
    std::string* texts[2] = {&outText, &errText};
    Pipe* pipes[2] = {&out, &err};
    while (watched[0].fd >= 0 || watched[1].fd >= 0) {
        // poll ignores entries with a negative descriptor, so a finished stream can stay in the
        // array.
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return true;
        }
        for (int k = 0; k < 2; ++k) {
            // Any event counts, not just POLLIN: a closed pipe may report only POLLHUP, and the
            // read then returns 0.
            if (watched[k].fd < 0 || watched[k].revents == 0) continue;
            const ssize_t got = ::read(watched[k].fd, piece, sizeof piece);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                pipes[k]->closeEnd(0);
                watched[k].fd = -1;
                continue;
            }
            texts[k]->append(piece, size_t(got));
            // Checked after each read, so the overshoot is at most one piece: a cap of 1048576 can
            // give up to 1114112 bytes. Exactly the cap is still allowed.
            if (outText.size() + errText.size() > cap) return false;
        }
    }
    return true;
}

}  // namespace

CapturedCommand captureCommand(const std::string& command, size_t cap) {
    CapturedCommand result;
    Pipe out, err;
    if (out.ends[0] < 0 || err.ends[0] < 0) {
        result.err = "no pipe for the command's output";
        return result;
    }
    const pid_t child = ::fork();
    if (child == 0) runInChild(command, out, err);
    if (child < 0) {
        result.err = "the command could not be started";
        return result;
    }
    ::setpgid(child, child);  // as the child does: whichever runs first
    // The parent must give up its own write ends, or the reads would never see end of file.
    out.closeEnd(1);
    err.closeEnd(1);
    result.capped = !readBoth(out, err, result.out, result.err, cap);
    // A negative id addresses the whole process group.
    if (result.capped) ::kill(-child, SIGKILL);
    // Closed before the wait, so that a process still writing gets an error instead of blocking on
    // a full pipe.
    out.closeEnd(0);
    err.closeEnd(0);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A command ended by a signal keeps the exit code -1, like a capped one.
    if (!result.capped && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

// Nothing can be escaped inside single quotes, so an apostrophe closes them, adds an escaped one
// and reopens them: it's becomes 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string result = "'";
    for (char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

namespace {

// What a sanitizer of the asan preset writes on stderr when it finds a fault. Such a run may
// still end with the exit code a test expects (1 for a refused file), so it is looked for.
bool hasSanitizerReport(const std::string& err) {
    for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", " runtime error: "})
        if (err.find(mark) != std::string::npos) return true;
    return false;
}

}  // namespace

CliResult runTilewerk(const std::string& folder, const std::string& args, const std::string& program) {
    // With && the program does not run if the folder cannot be entered.
    const std::string command = "cd " + quoted(folder) + " && " + program + " " + args;
    CapturedCommand captured = captureCommand(command, cliOutputCap);
    if (captured.capped)
        ADD_FAILURE() << "tilewerk " << args << " wrote more than " << (cliOutputCap >> 20)
                      << " MiB of output: it was stopped there";
    if (hasSanitizerReport(captured.err)) ADD_FAILURE() << "tilewerk " << args << ": a sanitizer found a fault:\n" << captured.err;
    return {captured.exitCode, std::move(captured.out), std::move(captured.err)};
}

std::filesystem::path placeProgram(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const fs::path built = TILEWERK_CLI_PATH;
    const fs::path placed = folder / built.filename();
    fs::create_directories(folder);
    std::error_code linkError;
    fs::create_hard_link(built, placed, linkError);
    // Reached when the link fails, for instance across file systems; a failure here throws.
    if (linkError) fs::copy_file(built, placed);
    return placed;
}

bool installedPaletteExists() {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::path(TILEWERK_INSTALLED_DATA_FOLDER) / "Tilewerk Palette.bmp", error);
}

void CliFolderTest::write(const std::string& name, const std::vector<uint8_t>& bytes) {
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before a command reads it.
    std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A file that cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> CliFolderTest::read(const std::string& name) const {
    std::ifstream in(folder / name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string CliFolderTest::scratchName() {
    // The process id and test name keep tests running in parallel out of each other's folders.
    return "tilewerk-cli-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

void CliFolderTest::copyPalette() const {
    std::filesystem::copy_file(std::filesystem::path(TILEWERK_DATA_DIR) / "Tilewerk Palette.bmp", folder / "Tilewerk Palette.bmp");
}
