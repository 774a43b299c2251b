// A file replacement that SIGINT, SIGTERM or SIGHUP ends: the temporary file goes with the
// program, and the target is the old file or, once renamed, the whole new one. The signal is
// raised through the headless seam at a chosen point of the write, in a child process
// (a death test), so that no timing decides what is tested. And one that a file-size limit
// stops: a write error like a full disk, not the end of the program.
#include <gtest/gtest.h>
#if GTEST_HAS_DEATH_TEST && !GTEST_OS_WINDOWS
#include <sys/resource.h>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include "platform/headless_record.h"
#include "platform/platform.h"
#include "child_writer.h"
#include "test_support.h"

namespace fs = std::filesystem;
using namespace testing_support;

namespace {

const std::vector<uint8_t> oldBytes{'o', 'l', 'd'};

std::vector<uint8_t> newBytes() {
    std::vector<uint8_t> bytes(200000);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 7);
    return bytes;
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

class InterruptedWriteTest : public ProgramStateTest {
protected:
    ScratchFolder folder;
    std::string target() const { return folder.file("out.bic"); }
};

TEST_F(InterruptedWriteTest, TheSignalEndsTheProgramAndTakesTheTemporaryFileWithIt) {
    const struct { const char* what; WriteStage stage; size_t afterBytes; int signal; bool targetThere, renamed; } cases[] = {
        {"SIGINT once the temporary file exists", WriteStage::created, 0, SIGINT, true, false},
        {"SIGTERM half way through the bytes", WriteStage::writing, 100000, SIGTERM, true, false},
        {"SIGINT after the first byte of a new file", WriteStage::writing, 1, SIGINT, false, false},
        {"SIGHUP with every byte written, before the rename", WriteStage::written, 0, SIGHUP, true, false},
        {"SIGTERM after the rename: the new file is whole", WriteStage::renamed, 0, SIGTERM, true, true},
    };
    const std::vector<uint8_t> bytes = newBytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(target());
        if (c.targetThere) writeBytes(target(), oldBytes);
        const WriteInterruption interruption{c.stage, c.afterBytes, c.signal};
        EXPECT_EXIT(
            {
                headlessRecord().interruptWrite = interruption;
                platform::replaceFile(target(), bytes);
                std::_Exit(0);  // not reached: the signal ends the program
            },
            ::testing::KilledBySignal(c.signal), "");
        const bool expectTarget = c.targetThere || c.renamed;
        EXPECT_EQ(namesIn(folder.path()), expectTarget ? std::set<std::string>{"out.bic"} : std::set<std::string>{});
        if (expectTarget) {
            EXPECT_EQ(readBytes(target()), c.renamed ? bytes : oldBytes);
        }
    }
}

int ownHandlerCalls = 0;
void ownHandler(int) {
    ++ownHandlerCalls;
}

// A signal the program ignores, or handles itself, is left to it: the write goes on to its
// end, and afterwards every signal is handled as before the write.
TEST_F(InterruptedWriteTest, ASignalIgnoredOrHandledByTheProgramIsLeftToIt) {
    const std::vector<uint8_t> bytes = newBytes();
    const struct { const char* what; int signal; void (*handler)(int); } cases[] = {
        {"SIGINT ignored", SIGINT, SIG_IGN},
        {"SIGTERM with a handler of the program's", SIGTERM, ownHandler},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ownHandlerCalls = 0;
        const auto previous = std::signal(c.signal, c.handler);
        headlessRecord().interruptWrite = WriteInterruption{WriteStage::writing, 5000, c.signal};
        EXPECT_TRUE(platform::replaceFile(target(), bytes));
        EXPECT_EQ(readBytes(target()), bytes);
        EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"out.bic"});
        EXPECT_EQ(ownHandlerCalls, c.handler == ownHandler ? 1 : 0);
        EXPECT_EQ(std::signal(c.signal, previous), c.handler);
        for (const int other : {SIGINT, SIGTERM, SIGHUP}) {
            if (other == c.signal) continue;
            const auto now = std::signal(other, SIG_DFL);
            EXPECT_EQ(now, SIG_DFL) << "signal " << other << " is not back to what it was";
        }
    }
}

// A limit on the size of files the program may write (ulimit -f) would end it with SIGXFSZ,
// leaving the temporary file; the write fails instead with the system's reason, the
// temporary file is removed and the old file kept, as on a full disk. A new file the limit
// lets through is written whole. Afterwards SIGXFSZ is handled as before the write.
TEST_F(InterruptedWriteTest, AFileSizeLimitIsAWriteErrorThatKeepsTheOldFile) {
    const std::vector<uint8_t> bytes = newBytes();
    const struct { const char* what; rlim_t limit; bool targetThere, replaced; } cases[] = {
        {"a limit below the new file, an old file there", 100000, true, false},
        {"a limit below the new file, no file there", 1, false, false},
        {"a limit the new file keeps", rlim_t(bytes.size()), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(target());
        if (c.targetThere) writeBytes(target(), oldBytes);
        const rlim_t limit = c.limit;
        const ChildReplacement r = replaceInChild(
            [limit] {
                const struct rlimit fileSize {limit, limit};
                return ::setrlimit(RLIMIT_FSIZE, &fileSize) == 0;
            },
            target(), bytes,
            [] {
                struct sigaction now {};
                ::sigaction(SIGXFSZ, nullptr, &now);
                return std::string(now.sa_handler == SIG_DFL ? "default" : "changed");
            });
        ASSERT_TRUE(r.reported) << "the writer ended by signal " << r.endingSignal;
        EXPECT_EQ(r.replaced, c.replaced);
        EXPECT_EQ(r.whyNot, c.replaced ? "" : std::strerror(EFBIG));
        EXPECT_EQ(r.after, "default");
        const bool expectTarget = c.targetThere || c.replaced;
        EXPECT_EQ(namesIn(folder.path()), expectTarget ? std::set<std::string>{"out.bic"} : std::set<std::string>{});
        if (expectTarget) {
            EXPECT_EQ(readBytes(target()), c.replaced ? bytes : oldBytes);
        }
    }
}

}  // namespace

#endif
