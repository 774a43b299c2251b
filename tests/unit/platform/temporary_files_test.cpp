// The temporary files of a file replacement: names nobody can predict or share, and a link
// planted at the very name chosen is never opened.
#include <gtest/gtest.h>
#include <filesystem>
#include <set>
#include "platform/headless_record.h"
#include "platform/platform.h"
#include "platform/temporary_name.h"
#include "test_support.h"

namespace fs = std::filesystem;
using namespace testing_support;

namespace {

TEST(TemporaryNameTest, RandomPartsAreTwelveLettersOfTheAlphabetAndDiffer) {
    const std::string alphabet = platform::temporaryNameAlphabet;
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string part = platform::randomNamePart();
        ASSERT_EQ(part.size(), platform::temporaryRandomLength);
        EXPECT_EQ(part.find_first_not_of(alphabet), std::string::npos) << part;
        seen.insert(part);
    }
    EXPECT_EQ(seen.size(), 200u);
}

// The suffix ".tilewerk-" + 12 letters + ".tmp" has 26 characters: a name of up to 229 keeps
// its temporary beside it within 255; only the name counts, not the folders before it.
TEST(TemporaryNameTest, BesideTheTargetOrShortWhenTheNameWouldBeTooLong) {
    const std::string longName(250, 'n'), longest(229, 'n'), oneMore(230, 'n');
    const std::string deepFolders = "C:\\Users\\" + std::string(200, 'u') + "\\maps\\";
    const struct { std::string target, expected; } cases[] = {
        {"out.bic", "out.bic.tilewerk-abcdefghijkl.tmp"},
        {"maps/out.bic", "maps/out.bic.tilewerk-abcdefghijkl.tmp"},
        {"C:\\maps\\out.bic", "C:\\maps\\out.bic.tilewerk-abcdefghijkl.tmp"},
        {"maps/" + longName, "maps/.tilewerk-abcdefghijkl.tmp"},
        {longName, ".tilewerk-abcdefghijkl.tmp"},
        {longest, longest + ".tilewerk-abcdefghijkl.tmp"},
        {oneMore, ".tilewerk-abcdefghijkl.tmp"},
        // A long Windows path: the name after the last backslash is what must fit.
        {deepFolders + longest, deepFolders + longest + ".tilewerk-abcdefghijkl.tmp"},
        {deepFolders + oneMore, deepFolders + ".tilewerk-abcdefghijkl.tmp"},
        {deepFolders + "out.bic", deepFolders + "out.bic.tilewerk-abcdefghijkl.tmp"},
        {"C:\\maps\\" + longName, "C:\\maps\\.tilewerk-abcdefghijkl.tmp"},
        {"C:/maps\\sub/" + longName, "C:/maps\\sub/.tilewerk-abcdefghijkl.tmp"},
        {"C:/maps/sub\\" + longName, "C:/maps/sub\\.tilewerk-abcdefghijkl.tmp"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::temporaryNameFor(c.target, "abcdefghijkl"), c.expected) << c.target;
}

class TemporaryFileTest : public ProgramStateTest {
protected:
    ScratchFolder folder;
};

// The first name chosen holds a link to someone's file: the replacement never opens it,
// takes the next name, and leaves the link and its file as they were.
TEST_F(TemporaryFileTest, ALinkAtTheChosenNameIsNeverOpened) {
    writeBytes(folder.file("notes.txt"), {'m', 'i', 'n', 'e'});
    const std::string target = folder.file("out.bic");
    const std::string planted = platform::temporaryNameFor(target, "aaaaaaaaaaaa");
    std::error_code error;
    fs::create_symlink(folder.path() / "notes.txt", planted, error);
    if (error) GTEST_SKIP() << "this system makes no links: " << error.message();
    headlessRecord().temporaryNameParts = {"aaaaaaaaaaaa", "bbbbbbbbbbbb"};
    ASSERT_TRUE(platform::replaceFile(target, {1, 2, 3}));
    EXPECT_EQ(readBytes(folder.file("notes.txt")), (std::vector<uint8_t>{'m', 'i', 'n', 'e'}));
    EXPECT_TRUE(fs::is_symlink(planted));
    EXPECT_EQ(readBytes(target), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_FALSE(fs::exists(platform::temporaryNameFor(target, "bbbbbbbbbbbb")));
}

// An existing file at the chosen name (another writer's) is not shared either.
TEST_F(TemporaryFileTest, AnotherWritersTemporaryFileIsNotShared) {
    const std::string target = folder.file("out.bic");
    const std::string theirs = platform::temporaryNameFor(target, "cccccccccccc");
    writeBytes(theirs, {7, 7});
    headlessRecord().temporaryNameParts = {"cccccccccccc", "dddddddddddd"};
    ASSERT_TRUE(platform::replaceFile(target, {1}));
    EXPECT_EQ(readBytes(theirs), (std::vector<uint8_t>{7, 7}));
    EXPECT_EQ(readBytes(target), (std::vector<uint8_t>{1}));
}

TEST_F(TemporaryFileTest, FailuresCarryTheSystemsReason) {
    std::string whyNot;
    EXPECT_FALSE(platform::replaceFile(folder.file("missing/out.bic"), {1}, whyNot));
    EXPECT_FALSE(whyNot.empty());
    fs::create_directory(folder.path() / "taken.bic");
    EXPECT_FALSE(platform::replaceFile(folder.file("taken.bic"), {1}, whyNot));
    EXPECT_EQ(whyNot, "is a folder");
    EXPECT_FALSE(platform::readFile(folder.file("missing.bin"), whyNot));
    EXPECT_FALSE(whyNot.empty());
}

}  // namespace
