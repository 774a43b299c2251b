// The runner of the command-line tests reads what a command writes through pipes, both
// streams at once, and stops a command that writes without end instead of storing it all.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <filesystem>
#include "cli_runner.h"

namespace {

TEST(CliRunner, GivesBothStreamsAndTheExitCode) {
    const CapturedCommand c = captureCommand("printf 'to out'; printf 'to err' >&2; exit 3", 1000);
    EXPECT_EQ(c.out, "to out");
    EXPECT_EQ(c.err, "to err");
    EXPECT_EQ(c.exitCode, 3);
    EXPECT_FALSE(c.capped);
}

// Far more than a pipe holds, first on one stream and then on the other: reading only one of
// them at a time would leave the command blocked for ever.
TEST(CliRunner, ReadsLargeOutputsOfBothStreamsWhole) {
    const CapturedCommand c = captureCommand("head -c 3000000 /dev/zero >&2; head -c 2000000 /dev/zero", 6000000);
    EXPECT_EQ(c.err.size(), 3000000u);
    EXPECT_EQ(c.out.size(), 2000000u);
    EXPECT_EQ(c.exitCode, 0);
    EXPECT_FALSE(c.capped);
}

// A command that never stops writing, to either stream, is stopped once the two together
// pass the cap, by at most one read's worth; so is what it started.
TEST(CliRunner, StopsACommandWhoseOutputPassesTheCap) {
    for (const char* command : {"yes", "yes >&2", "yes & yes >&2; wait"}) {
        SCOPED_TRACE(command);
        const CapturedCommand c = captureCommand(command, 1 << 20);
        EXPECT_TRUE(c.capped);
        EXPECT_EQ(c.exitCode, -1);
        EXPECT_GT(c.out.size() + c.err.size(), size_t(1) << 20);
        EXPECT_LE(c.out.size() + c.err.size(), (size_t(1) << 20) + (size_t(64) << 10));
    }
}

std::string runawayFolder;  // at namespace scope: EXPECT_NONFATAL_FAILURE takes no locals

TEST(CliRunner, ARunThatPassesTheCapFailsItsTestAndSaysWhy) {
    runawayFolder = std::filesystem::temp_directory_path().string();
    EXPECT_NONFATAL_FAILURE(runTilewerk(runawayFolder, "--version; yes"),
                            "tilewerk --version; yes wrote more than 64 MiB of output: it was stopped there");
}

// Under the asan preset a fault in the program may still end with the exit code a test
// expects; the sanitizer's report on stderr fails the test all the same.
TEST(CliRunner, ASanitizerReportFailsTheTest) {
    runawayFolder = std::filesystem::temp_directory_path().string();
    EXPECT_NONFATAL_FAILURE(runTilewerk(runawayFolder, "--version; echo '==1==ERROR: AddressSanitizer: heap-buffer-overflow' >&2"),
                            "a sanitizer found a fault");
    EXPECT_NONFATAL_FAILURE(runTilewerk(runawayFolder, "--version; echo 'a.cpp:1:2: runtime error: shift exponent' >&2; exit 1"),
                            "a sanitizer found a fault");
}

}  // namespace
