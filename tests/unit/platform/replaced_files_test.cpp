// What a file replacement writes, on a system with links, owners and permission bits: the
// file that a link finally leads to, with the bits and owner of the file it replaces; and
// nothing at all for a path that leads to no regular file or into the system's /dev and
// /proc.
#include <gtest/gtest.h>
#if !GTEST_OS_WINDOWS
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include "platform/headless_record.h"
#include "platform/platform.h"
#include "test_support.h"

namespace fs = std::filesystem;
using namespace testing_support;

namespace {

const std::vector<uint8_t> before{'o', 'l', 'd'};
const std::vector<uint8_t> after{1, 2, 3, 4, 5};

// Every entry under a folder, links not followed: a file by its bytes, a link by where it
// leads. A replacement that touched anything changes it.
std::map<std::string, std::string> entriesOf(const fs::path& root) {
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(root)) {
        const fs::file_status status = e.symlink_status();
        const std::string name = e.path().lexically_relative(root).string();
        if (fs::is_symlink(status)) {
            entries[name] = "link to " + fs::read_symlink(e.path()).string();
        } else if (fs::is_regular_file(status)) {
            const std::vector<uint8_t> bytes = readBytes(e.path().string());
            entries[name] = "file " + std::string(bytes.begin(), bytes.end());
        } else {
            entries[name] = fs::is_directory(status) ? "folder" : "other";
        }
    }
    return entries;
}

unsigned modeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return unsigned(status.st_mode & 07777);
}

class ReplacedFileTest : public ProgramStateTest {
public:
    ScratchFolder folder;
    fs::path at(const std::string& name) const { return folder.path() / name; }
    void link(const std::string& name, const std::string& to) const { fs::create_symlink(to, at(name)); }
};

// The link stays where it was and as it was; the file it leads to has the new bytes.
TEST_F(ReplacedFileTest, ALinkToARegularFileHasThatFileReplacedAndStaysALink) {
    const struct { const char* what; void (*make)(const ReplacedFileTest&); const char* written; const char* real; } cases[] = {
        {"a link beside its file", [](const ReplacedFileTest& t) { t.link("out.bic", "real.bic"); }, "out.bic", "real.bic"},
        {"a chain of two links, the second absolute",
         [](const ReplacedFileTest& t) {
             t.link("out.bic", "middle.bic");
             t.link("middle.bic", t.at("real.bic").string());
         },
         "out.bic", "real.bic"},
        {"a relative link into another folder",
         [](const ReplacedFileTest& t) {
             fs::create_directory(t.at("maps"));
             t.link("out.bic", "maps/real.bic");
         },
         "out.bic", "maps/real.bic"},
        {"a relative link read in the folder that holds it, reached through a linked folder",
         [](const ReplacedFileTest& t) {
             fs::create_directories(t.at("deep/maps"));
             t.link("shortcut", "deep/maps");
             t.link("deep/maps/out.bic", "../real.bic");
         },
         "shortcut/out.bic", "deep/real.bic"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<fs::path> earlier;
        for (const fs::directory_entry& e : fs::directory_iterator(folder.path())) earlier.push_back(e.path());
        for (const fs::path& p : earlier) fs::remove_all(p);
        c.make(*this);
        writeBytes(at(c.real).string(), before);
        std::map<std::string, std::string> expected = entriesOf(folder.path());
        expected[c.real] = "file " + std::string(after.begin(), after.end());
        std::string whyNot;
        ASSERT_TRUE(platform::replaceFile(at(c.written).string(), after, whyNot)) << whyNot;
        EXPECT_EQ(entriesOf(folder.path()), expected);  // links untouched, no temporary file left
    }
}

// Refused with a reason, and nothing anywhere changes: no file, link or temporary file.
TEST_F(ReplacedFileTest, APathThatLeadsToNoRegularFileIsRefusedAndNothingIsTouched) {
    const std::string scratch = at("scratch.bin").string();
    writeBytes(scratch, before);
    const int open = ::open(scratch.c_str(), O_RDONLY);
    ASSERT_GE(open, 0);
    const std::string descriptor = std::to_string(open);
    fs::create_directory(at("maps"));
    ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0600), 0);
    link("to-fifo.bic", "fifo");
    link("to-folder.bic", "maps");
    link("dangling.bic", "maps/none.bic");
    link("loop-a.bic", "loop-b.bic");
    link("loop-b.bic", "loop-a.bic");
    link("to-descriptor.bic", "/dev/fd/" + descriptor);
    link("to-null.bic", "/dev/null");
    link("to-proc", "/proc/self");
    // A name nobody has in /dev, so that a wrong write there harms nothing and is undone.
    const std::string inDev = "/dev/tilewerk-test-" + std::to_string(std::random_device{}()) + ".bic";
    const std::string systemFolders = "it leads into /dev or /proc";
    const struct { std::string path, says; } cases[] = {
        {at("to-fifo.bic").string(), "it is a link to " + at("fifo").string() + ", which is not a regular file"},
        {at("to-folder.bic").string(), "it is a link to " + at("maps").string() + ", which is a folder"},
        {at("dangling.bic").string(), "it is a link to " + at("maps/none.bic").string() + ", which does not exist"},
        {at("loop-a.bic").string(), "Too many levels of symbolic links"},
        {at("fifo").string(), "not a regular file"},
        {at("maps").string(), "is a folder"},
        {"/dev/fd/" + descriptor, systemFolders},
        {"/proc/self/fd/" + descriptor, systemFolders},
        {at("to-descriptor.bic").string(), systemFolders},
        {at("to-null.bic").string(), systemFolders},
        {at("to-proc/status").string(), systemFolders},
        {inDev, systemFolders},
    };
    const std::map<std::string, std::string> untouched = entriesOf(folder.path());
    for (const auto& c : cases) {
        std::string whyNot;
        EXPECT_FALSE(platform::replaceFile(c.path, after, whyNot)) << c.path;
        EXPECT_EQ(whyNot.find(c.says), size_t(0)) << c.path << ": " << whyNot;
        EXPECT_EQ(entriesOf(folder.path()), untouched) << c.path;
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(inDev)));
    std::error_code ignored;
    fs::remove(inDev, ignored);
    ::close(open);
}

TEST_F(ReplacedFileTest, AReplacedFileKeepsItsPermissionBitsAlsoThroughALink) {
    const unsigned modes[] = {0600, 0640, 0604, 0444, 0755, 0700};
    link("out.bic", "real.bic");
    for (const unsigned mode : modes) {
        const std::string real = at("real.bic").string();
        writeBytes(real, before);
        ASSERT_EQ(::chmod(real.c_str(), mode), 0);
        for (const std::string& written : {real, at("out.bic").string()}) {
            ASSERT_TRUE(platform::replaceFile(written, after)) << written;
            EXPECT_EQ(modeOf(real), mode) << std::oct << mode << " through " << written;
            EXPECT_EQ(readBytes(real), after);
        }
    }
}

// A new file is made as any new file is: 0666 less the umask.
TEST_F(ReplacedFileTest, ANewFileGetsTheUsualModeLessTheUmask) {
    const struct { mode_t umask; unsigned mode; } cases[] = {{022, 0644}, {077, 0600}, {002, 0664}};
    const mode_t saved = ::umask(022);
    for (const auto& c : cases) {
        ::umask(c.umask);
        const std::string path = at("new-" + std::to_string(c.mode) + ".bic").string();
        ASSERT_TRUE(platform::replaceFile(path, after));
        EXPECT_EQ(modeOf(path), c.mode) << std::oct << c.umask;
    }
    ::umask(saved);
}

// Only root may give a file another owner; the tests run as root where they can.
TEST_F(ReplacedFileTest, AReplacedFileKeepsItsOwnerAndGroupWhereTheSystemLetsTheWriter) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file another owner";
    const std::string real = at("real.bic").string();
    link("out.bic", "real.bic");
    const struct { uid_t owner; gid_t group; unsigned mode; } cases[] = {{4242, 4343, 0640}, {4242, 0, 04755}, {0, 4343, 02750}};
    for (const auto& c : cases) {
        writeBytes(real, before);
        ASSERT_EQ(::chown(real.c_str(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(real.c_str(), c.mode), 0);  // after chown, which clears the set-id bits
        ASSERT_TRUE(platform::replaceFile(at("out.bic").string(), after));
        struct stat status {};
        ASSERT_EQ(::stat(real.c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, c.owner);
        EXPECT_EQ(status.st_gid, c.group);
        EXPECT_EQ(unsigned(status.st_mode & 07777), c.mode) << std::oct << c.mode;
        EXPECT_EQ(readBytes(real), after);
    }
}

}  // namespace

#endif
