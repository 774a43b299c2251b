// Outputs judged by the file a link finally leads to, through every command that writes:
// a link to a regular file has that file replaced, keeping its mode, and stays a link; a
// link to anything else, a dangling link and a path through /dev or /proc are refused with
// nothing touched and nothing on stdout.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <algorithm>
#include <filesystem>
#include <map>
#include "../unit/gamefiles/game_file_builder.h"
#include "cli_runner.h"
#include "image/bmp_encoder.h"
#include "map/terrain_palette.h"

namespace fs = std::filesystem;
using namespace game_files;

namespace {

// Runs the command line in a scratch folder and judges it by what is on disk afterwards as well as
// by its exit code and messages. The fixture supplies the inputs, a one-colour map bitmap and a
// small scenario, so the tests add only outputs and links. Two tests put known old content where
// the output goes and check that a run replaces it; the third takes entries() as a snapshot and
// compares it after each refused run. The cases of a test share one folder, so the replacing tests
// restore their starting state at the top of each loop pass.
class OutputsCli : public CliFolderTest {
protected:
    void SetUp() override {
        CliFolderTest::SetUp();
        copyPalette();
        // The pixel count has to match the size: 60 x 60 = 3600, all of one built-in palette
        // colour.
        write("map.bmp", encodeBmp24(Image{60, 60, std::vector<uint32_t>(3600, builtInPalette()[2])}));
        write("small.bic", GameFileBuilder().raw(wmapBlock(4, 2)).raw(tileSection(4, {0x22, 0x22, 0x22, 0x22})).bytes());
    }
    // The target text is stored as given and need not exist, which is what makes a dangling link
    // possible; a relative one is resolved from the link's own folder.
    void link(const std::string& name, const std::string& to) const { fs::create_symlink(to, folder / name); }
    // Every entry of the folder, links not followed: a file by its size and mode, a link by
    // where it leads.
    std::map<std::string, std::string> entries() const {
        // Keyed by relative name, so two snapshots compare equal whatever order the folder is
        // walked in.
        std::map<std::string, std::string> all;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
            const std::string name = e.path().lexically_relative(folder).string();
            struct stat status {};
            ::lstat(e.path().c_str(), &status);
            // The mode is printed in decimal: 0640 shows as 416.
            all[name] = S_ISLNK(status.st_mode) ? "link to " + fs::read_symlink(e.path()).string()
                                                : std::to_string(status.st_size) + " bytes, mode " +
                                                      std::to_string(status.st_mode & 07777);
        }
        return all;
    }
};

TEST_F(OutputsCli, EveryCommandWritesTheFileALinkLeadsToKeepingItsModeAndTheLink) {
    fs::create_directory(folder / "maps");
    // The name given carries the extension of the output's kind; the file it leads to need not.
    for (const char* name : {"out.bic", "out.biq", "out.png", "out.bmp"}) link(name, "maps/real");
    // Each output by the first bytes of its kind.
    const struct { std::string args, starts; } cases[] = {
        {"convert map.bmp -o out.bic", "BIC VER#"},
        {"convert map.bmp -o out.biq --edition last", "BICXVER#"},
        {"render small.bic -o out.png", "\x89PNG"},
        {"export small.bic -o out.bmp --force", "BM"},
        {"palette -o out.bmp --force", "BM"},
    };
    for (const auto& c : cases) {
        write("maps/real", {'o', 'l', 'd'});
        // Set explicitly, so the mode checked below does not depend on the umask or on what the
        // previous case left.
        ASSERT_EQ(::chmod((folder / "maps/real").c_str(), 0640), 0);
        const CliResult r = run(c.args);
        EXPECT_EQ(r.exitCode, 0) << c.args << ": " << r.err;
        for (const char* name : {"out.bic", "out.biq", "out.png", "out.bmp"})
            EXPECT_EQ(fs::read_symlink(folder / name), "maps/real") << c.args;
        const std::vector<uint8_t> written = read("maps/real");
        // The shorter length bounds the slice: if the three bytes "old" were still there, they
        // would be compared as they are and fail, without reading past the end.
        EXPECT_EQ(std::string(written.begin(), written.begin() + ptrdiff_t(std::min(written.size(), c.starts.size()))), c.starts)
            << c.args;
        struct stat status {};
        // stat, unlike lstat, follows links, so this is the mode of the file that was written.
        ASSERT_EQ(::stat((folder / "maps/real").c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0640u) << c.args;
        // Only "real" may be in the folder; a temporary file left beside it would make the count
        // 2.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder / "maps"), fs::directory_iterator()), 1) << c.args;
    }
}

TEST_F(OutputsCli, AnOutputWithOtherHardLinksIsReplacedUnderItsNameWithAWarningThatTheOthersKeepTheOldContent) {
    const struct { std::string args, output; int otherLinks; } cases[] = {
        {"convert map.bmp -o out.bic", "out.bic", 1},
        {"render small.bic -o out.png", "out.png", 2},
        {"export small.bic -o out.bmp --force", "out.bmp", 1},
        {"convert map.bmp -o out.bic", "out.bic", 0},
    };
    for (const auto& c : cases) {
        // Creating a hard link fails when its name exists, so the copies of the previous case have
        // to go first.
        fs::remove_all(folder / "keep");
        fs::create_directory(folder / "keep");
        // Removing the name first makes write() start a new file, sharing nothing with links made
        // for an earlier case.
        fs::remove(folder / c.output);
        write(c.output, {'o', 'l', 'd'});
        for (int i = 0; i < c.otherLinks; ++i)
            fs::create_hard_link(folder / c.output, folder / "keep" / ("copy" + std::to_string(i)));
        const CliResult r = run(c.args);
        EXPECT_EQ(r.exitCode, 0) << c.args << ": " << r.err;
        EXPECT_NE(read(c.output), (std::vector<uint8_t>{'o', 'l', 'd'})) << c.args;
        // Hard links share one content, so the copies keep "old" only if the output became a new
        // file; writing in place would change them too.
        for (int i = 0; i < c.otherLinks; ++i)
            EXPECT_EQ(read("keep/copy" + std::to_string(i)), (std::vector<uint8_t>{'o', 'l', 'd'})) << c.args;
        const std::string expected = "tilewerk: warning: " + c.output + ": the file has " + std::to_string(c.otherLinks) +
                                     (c.otherLinks == 1 ? " other hard link, which keeps" : " other hard links, which keep") +
                                     " the old content";
        if (c.otherLinks > 0) {
            EXPECT_NE(r.err.find(expected), std::string::npos) << c.args << ": " << r.err;
        } else {
            // With no other links the whole subject must be absent, not just this exact wording.
            EXPECT_EQ(r.err.find("hard link"), std::string::npos) << c.args << ": " << r.err;
        }
    }
}

TEST_F(OutputsCli, AnOutputThatLeadsToNoRegularFileOrIntoDevIsRefusedAndNothingIsTouched) {
    fs::create_directory(folder / "maps");
    // Opening a fifo for writing normally waits for a reader, and there is none here, so a command
    // that opened it could hang instead of failing.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    link("to-fifo.bmp", "fifo");
    link("to-folder.biq", "maps");
    link("dangling.bmp", "missing.bmp");
    link("to-stdout.png", "/dev/stdout");
    const std::string devices = "it leads into /dev or /proc, where the system keeps devices and processes' files, not "
                                "files to replace";
    const struct { std::string args, output, why; } cases[] = {
        {"convert map.bmp -o /dev/fd/1.bic", "/dev/fd/1.bic", devices},
        {"convert map.bmp -o /proc/self/fd/1.biq --edition last", "/proc/self/fd/1.biq", devices},
        {"render small.bic -o to-stdout.png", "to-stdout.png", devices},
        {"export small.bic -o to-fifo.bmp", "to-fifo.bmp", "it is a link to ./fifo, which is not a regular file"},
        {"convert map.bmp -o to-folder.biq", "to-folder.biq", "it is a link to ./maps, which is a folder"},
        {"palette -o dangling.bmp --force", "dangling.bmp", "it is a link to ./missing.bmp, which does not exist"},
    };
    // Taken once, after the links are made and before any run, so whatever a refused command
    // leaves behind also shows in the later cases.
    const std::map<std::string, std::string> before = entries();
    for (const auto& c : cases) {
        const CliResult r = run(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args;
        // Compared whole, so an additional warning on stderr fails the case as well.
        EXPECT_EQ(r.err, "tilewerk: cannot write " + c.output + ": " + c.why + "; any earlier file of that name is unchanged\n")
            << c.args;
        // Some of these outputs lead to the command's own stdout, where image or scenario bytes
        // would turn up if it wrote them.
        EXPECT_TRUE(r.out.empty()) << c.args << ": " << r.out;
        // Catches a missing.bmp created through the dangling link, a link replaced by a file, and
        // a leftover temporary.
        EXPECT_EQ(entries(), before) << c.args;
    }
}

}  // namespace
