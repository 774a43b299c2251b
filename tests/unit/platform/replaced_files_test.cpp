// What a file replacement writes, on a system with links, owners and permission bits: the
// file that a link finally leads to, with the bits and owner of the file it replaces; and
// nothing at all for a path that leads to no regular file or into the system's /dev and
// /proc, for a file or folder the user may not write, or through a link that a stranger may
// have planted in a shared folder.
#include <gtest/gtest.h>
#if !GTEST_OS_WINDOWS
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include "platform/headless_record.h"
#include "platform/platform.h"
#include "child_writer.h"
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

// The replaced name gets the new file; every other hard link of the old one keeps the old
// content, and the writer is told so. Through a symbolic link, the links counted are those
// of the file it leads to.
TEST_F(ReplacedFileTest, AFileWithOtherHardLinksIsReplacedWithAWarningThatTheyKeepTheOldContent) {
    const std::string keep = " the old content: only this name gets the new file";
    const struct { const char* what; int otherNames; bool throughALink; std::string warning; } cases[] = {
        {"no other name", 0, false, ""},
        {"one other name", 1, false, "the file has 1 other hard link, which keeps" + keep},
        {"two other names", 2, false, "the file has 2 other hard links, which keep" + keep},
        {"one other name, written through a symbolic link", 1, true, "the file has 1 other hard link, which keeps" + keep},
    };
    link("shortcut.bic", "real.bic");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string real = at("real.bic").string();
        writeBytes(real, before);
        std::vector<std::string> others;
        for (int i = 0; i < c.otherNames; ++i) {
            others.push_back(at("other-" + std::to_string(i) + ".bic").string());
            fs::create_hard_link(real, others.back());
        }
        std::string whyNot, warning = "left from before";
        ASSERT_TRUE(platform::replaceFile(c.throughALink ? at("shortcut.bic").string() : real, after, whyNot, warning))
            << whyNot;
        EXPECT_EQ(warning, c.warning);
        EXPECT_EQ(readBytes(real), after);
        for (const std::string& other : others) {
            EXPECT_EQ(readBytes(other), before);
            fs::remove(other);
        }
    }
}

// Who writes, by the ids the system judges a write by. The tests run as root; a writer that
// is not takes these ids in a child process.
constexpr uid_t nobody = 65534;
constexpr uid_t stranger = 4242;
struct Writer {
    const char* name;
    uid_t realUser, effectiveUser;
    gid_t realGroup, effectiveGroup;
};
const Writer asNobody{"nobody", nobody, nobody, nobody, nobody};
const Writer asRoot{"root", 0, 0, 0, 0};

bool become(const Writer& w) {
    if (w.effectiveUser == 0 && w.realUser == 0) return true;
    return ::setgroups(0, nullptr) == 0 && ::setresgid(w.realGroup, w.effectiveGroup, 0) == 0 &&
           ::setresuid(w.realUser, w.effectiveUser, 0) == 0;
}

// As root, with a scratch folder that an unprivileged writer can reach.
class UnprivilegedWriterTest : public ReplacedFileTest {
protected:
    void SetUp() override {
        ReplacedFileTest::SetUp();
        if (::geteuid() != 0) GTEST_SKIP() << "only root can set up files of other users and write as one";
        ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
        const std::string reach = folder.path().string();
        if (!succeedsInChild([&] { return become(asNobody) && ::faccessat(AT_FDCWD, reach.c_str(), X_OK, AT_EACCESS) == 0; }))
            GTEST_SKIP() << "an unprivileged user cannot reach the scratch folder " << reach;
    }
    // A fresh folder with this mode, owned by owner.
    std::string makeFolder(const std::string& name, unsigned mode, uid_t owner = 0) const {
        const std::string path = at(name).string();
        fs::remove_all(path);
        EXPECT_EQ(::mkdir(path.c_str(), 0700), 0) << path;
        EXPECT_EQ(::chown(path.c_str(), owner, owner), 0);
        EXPECT_EQ(::chmod(path.c_str(), mode), 0);
        return path;
    }
    static void makeFile(const std::string& path, uid_t owner, gid_t group, unsigned mode) {
        writeBytes(path, before);
        EXPECT_EQ(::chown(path.c_str(), owner, group), 0);
        EXPECT_EQ(::chmod(path.c_str(), mode), 0);
    }
    static uid_t ownerOf(const std::string& path) {
        struct stat status {};
        return ::lstat(path.c_str(), &status) == 0 ? status.st_uid : uid_t(-1);
    }
};

// A file the user could not open for writing is left as it is, as cp would fail on it; so
// is every file of a folder they may not make files in, where the new file is written first,
// and another's file in a sticky folder, which the rename could not replace.
// Refused with the reason, and nothing is touched: no byte, owner or temporary file.
TEST_F(UnprivilegedWriterTest, AFileOrFolderTheUserMayNotWriteIsRefusedWithTheReason) {
    const Writer effectivelyNobody{"root by the real id, nobody by the effective one", 0, nobody, 0, nobody};
    const std::string folderText = " (the new content is written there as a new file, which then takes the name)";
    const struct {
        const char* what;
        unsigned folderMode;
        bool fileThere;
        uid_t owner;
        gid_t group;
        unsigned mode;
        Writer writer;
        bool replaced;
        std::string says;  // the reason, where refused; "FOLDER" stands for the folder's path
    } cases[] = {
        {"root's file in a folder the user may write", 0777, true, 0, 0, 0644, asNobody, false,
         "the file belongs to another user (uid 0, mode 0644) and you may not write to it"},
        {"root's file, written by a program running as nobody with root's real id", 0777, true, 0, 0, 0644,
         effectivelyNobody, false, "the file belongs to another user (uid 0, mode 0644) and you may not write to it"},
        {"a file of the user's own at 0444", 0777, true, nobody, nobody, 0444, asNobody, false,
         "the file is read-only (mode 0444); make it writable to have it replaced"},
        {"the user's writable file in a folder they may not write", 0755, true, nobody, nobody, 0644, asNobody, false,
         "you may not make files in its folder FOLDER" + folderText},
        {"a new file in a folder the user may not write", 0755, false, 0, 0, 0, asNobody, false,
         "you may not make files in its folder FOLDER" + folderText},
        {"root's file that anyone may write, in a sticky folder, where only its owner may replace it", 01777, true, 0, 0,
         0666, asNobody, false, "the file belongs to another user (uid 0) in a sticky folder (as /tmp is), where only its owner may replace it"},
        {"root's file that anyone may write", 0777, true, 0, 0, 0666, asNobody, true, ""},
        {"the user's own file in a sticky folder", 01777, true, nobody, nobody, 0644, asNobody, true, ""},
        {"root's file that the user's group may write", 0777, true, 0, nobody, 0664, asNobody, true, ""},
        {"root's file at 0444, written by root, as cp as root would", 0755, true, 0, 0, 0444, asRoot, true, ""},
        {"a new file in a folder the user may write", 0777, false, 0, 0, 0, asNobody, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string place = makeFolder("place", c.folderMode);
        const std::string target = place + "/out.bic";
        if (c.fileThere) makeFile(target, c.owner, c.group, c.mode);
        const std::map<std::string, std::string> untouched = entriesOf(place);
        const ChildReplacement r = replaceInChild([&] { return become(c.writer); }, target, after);
        ASSERT_TRUE(r.reported) << "the writer ended by signal " << r.endingSignal;
        EXPECT_EQ(r.replaced, c.replaced) << r.whyNot;
        if (c.replaced) {
            EXPECT_EQ(entriesOf(place), (std::map<std::string, std::string>{{"out.bic", "file " + std::string(after.begin(), after.end())}}));
            continue;
        }
        std::string says = c.says;
        if (const size_t mark = says.find("FOLDER"); mark != std::string::npos) says.replace(mark, 6, place);
        EXPECT_EQ(r.whyNot, says);
        EXPECT_EQ(entriesOf(place), untouched);
        if (c.fileThere) {
            EXPECT_EQ(ownerOf(target), c.owner);
        }
    }
}

// A link in a folder that is sticky and writable by all (as /tmp is) may have been put there
// by anyone, to lead a write to any file the writer may write: it is followed only when it
// belongs to the writer or to the folder's owner, as the kernel's protected_symlinks does,
// whether that setting is on or not; and so is every link on the way, of the file's name or
// of its folders. Elsewhere a link is followed whoever owns it.
TEST_F(UnprivilegedWriterTest, AStrangersLinkInASharedStickyFolderIsNotFollowed) {
    const std::string shared = makeFolder("shared", 01777);
    const std::string sharedReadOnly = makeFolder("sticky-not-shared", 01775);
    const std::string open = makeFolder("open", 0777);
    const std::string theirs = makeFolder("theirs", 01777, stranger);
    const std::string victimFolder = makeFolder("victim", 0777);
    const std::string victim = victimFolder + "/target.bic";
    const auto plant = [&](const std::string& linkPath, const std::string& to, uid_t owner) {
        fs::create_symlink(to, linkPath);
        EXPECT_EQ(::lchown(linkPath.c_str(), owner, owner), 0) << linkPath;
    };
    plant(shared + "/by-stranger.bic", "../victim/target.bic", stranger);
    plant(shared + "/by-nobody.bic", "../victim/target.bic", nobody);
    plant(shared + "/by-root.bic", "../victim/target.bic", 0);
    plant(shared + "/folder-by-stranger", "../victim", stranger);
    plant(sharedReadOnly + "/by-stranger.bic", "../victim/target.bic", stranger);
    plant(open + "/by-stranger.bic", "../victim/target.bic", stranger);
    plant(open + "/to-shared.bic", "../shared/by-stranger.bic", nobody);
    plant(theirs + "/by-stranger.bic", "../victim/target.bic", stranger);
    const Writer asStranger{"the stranger", stranger, stranger, stranger, stranger};
    const auto refusal = [](const std::string& link) {
        return "it leads through the link " + link + ", which belongs to another user (uid 4242) in a folder that " +
               "anyone may write to (sticky, as /tmp is); such a link is followed only when it is yours or the folder owner's";
    };
    const struct { const char* what; std::string path; Writer writer; std::string says; } cases[] = {
        {"a stranger's link in the shared folder", shared + "/by-stranger.bic", asNobody, refusal(shared + "/by-stranger.bic")},
        {"the same link, written by root: root is no exception", shared + "/by-stranger.bic", asRoot,
         refusal(shared + "/by-stranger.bic")},
        {"the same link, written by the stranger, whose link it is", shared + "/by-stranger.bic", asStranger, ""},
        {"the writer's own link there", shared + "/by-nobody.bic", asNobody, ""},
        {"the folder owner's link there", shared + "/by-root.bic", asNobody, ""},
        {"a stranger's link in a sticky folder that not all may write", sharedReadOnly + "/by-stranger.bic", asNobody, ""},
        {"a stranger's link in a folder all may write, not sticky", open + "/by-stranger.bic", asNobody, ""},
        {"a stranger's link in a shared folder that is the stranger's", theirs + "/by-stranger.bic", asNobody, ""},
        {"the writer's link leading on to the stranger's link", open + "/to-shared.bic", asNobody,
         refusal(open + "/../shared/by-stranger.bic")},
        {"a stranger's link to a folder, on the way to the file", shared + "/folder-by-stranger/target.bic", asNobody,
         refusal(shared + "/folder-by-stranger")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        makeFile(victim, 0, 0, 0666);
        const std::map<std::string, std::string> untouched = entriesOf(folder.path());
        const ChildReplacement r = replaceInChild([&] { return become(c.writer); }, c.path, after);
        ASSERT_TRUE(r.reported) << "the writer ended by signal " << r.endingSignal;
        EXPECT_EQ(r.whyNot, c.says);
        EXPECT_EQ(r.replaced, c.says.empty());
        if (c.says.empty()) {
            EXPECT_EQ(readBytes(victim), after);
        } else {
            EXPECT_EQ(entriesOf(folder.path()), untouched);
        }
    }
}

}  // namespace

#endif
