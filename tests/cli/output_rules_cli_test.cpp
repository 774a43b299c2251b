// The rules every output of a command meets before the first is written: its extension
// names the kind the command writes (in any case; convert's --edition agrees with it), and a
// bitmap export would replace is its own earlier output, known by Tilewerk's mark in the
// file header's reserved words (bytes 6-9, "Twx1"), unless --force. A refusal of any output
// leaves every file as it was, the outputs checked before it too.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <filesystem>
#include <map>
#include "../unit/gamefiles/game_file_builder.h"
#include "cli_runner.h"
#include "image/bmp_encoder.h"
#include "map/terrain_palette.h"

namespace fs = std::filesystem;
using namespace game_files;

namespace {

// Gives each test a folder with a map to convert, a small scenario to export or render, and a
// bitmap without Tilewerk's mark. Tests compare entries() from before and after a refused command
// to show that nothing in the folder was added, removed or altered, and use markOf() to tell
// export's own bitmaps from others.
class OutputRulesCli : public CliFolderTest {
protected:
    void SetUp() override {
        CliFolderTest::SetUp();
        copyPalette();
        write("map.bmp", encodeBmp24(Image{60, 60, std::vector<uint32_t>(3600, builtInPalette()[2])}));
        write("small.bic", GameFileBuilder().raw(wmapBlock(4, 2)).raw(tileSection(4, {0x22, 0x22, 0x22, 0x22})).bytes());
        // Stands for work the user would lose: the tests name it as an output and expect it kept
        // until --force is given.
        write("mine.bmp", painted());
    }
    // A user's bitmap as a paint program saves it: reserved words zero.
    static std::vector<uint8_t> painted() { return encodeBmp24(Image{4, 2, std::vector<uint32_t>(8, 0x123456)}); }
    // Every entry of the folder with its bytes (a link by where it leads).
    std::map<std::string, std::string> entries() const {
        // Keyed by relative name, so two snapshots compare equal whatever order the folder is
        // walked in.
        std::map<std::string, std::string> all;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
            const std::string name = e.path().lexically_relative(folder).string();
            // Links are asked about first and not followed, so one that leads nowhere can still be
            // recorded, and one pointed elsewhere shows as a change.
            if (fs::is_symlink(e.symlink_status())) {
                all[name] = "link to " + fs::read_symlink(e.path()).string();
            } else if (fs::is_regular_file(e.symlink_status())) {
                const std::vector<uint8_t> bytes = read(name);
                all[name] = std::string(bytes.begin(), bytes.end());
            } else {
                // Folders count too, so one created by a refused command would show even when
                // empty.
                all[name] = "folder";
            }
        }
        return all;
    }
    // A file shorter than 10 bytes gives an empty string, which equals no mark, instead of a read
    // past its end.
    static std::string markOf(const std::vector<uint8_t>& file) {
        return file.size() >= 10 ? std::string(file.begin() + 6, file.begin() + 10) : std::string();
    }
};

// A wrong extension is a usage error with exit code 2, unlike the refusals further down, which
// depend on what is in the folder and exit with 1. Even --force does not lift it, as the palette
// case shows.
TEST_F(OutputRulesCli, AnOutputNamedForAnotherKindIsAUsageErrorAndNothingIsWritten) {
    const std::string scenario = "name a .bic (first edition) or .biq (last edition) file";
    // The field says holds only the start of the message after the command's name, so some cases
    // stop before the advice on what to name instead.
    const struct { std::string args, says; } cases[] = {
        {"convert map.bmp -o mine.bmp", "will not write mine.bmp as a scenario: its extension names a bitmap; " + scenario},
        {"convert map.bmp -o MINE.BMP", "will not write MINE.BMP as a scenario: its extension names a bitmap; " + scenario},
        {"convert map.bmp -o x.txt", "will not write x.txt as a scenario: .txt names no kind of file Tilewerk writes; " + scenario},
        {"convert map.bmp -o out", "will not write out as a scenario: it has no extension; " + scenario},
        {"convert map.bmp -o x.bix", "will not write x.bix as a scenario: its extension names a second-edition scenario"},
        {"convert map.bmp -o x.bic --edition last", "will not write x.bic as a last-edition scenario (--edition last): "
                                                    "its extension names a first-edition scenario; name a .biq file"},
        {"convert map.bmp -o x.Biq --edition first", "will not write x.Biq as a first-edition scenario (--edition first): "
                                                     "its extension names a last-edition scenario; name a .bic file"},
        {"export small.bic -o e.biq", "will not write e.biq as a bitmap: its extension names a last-edition scenario; "
                                      "name a .bmp file"},
        {"export small.bic -o e.bmp --features f.png", "will not write f.png as a bitmap: its extension names a PNG picture"},
        {"export small.bic -o e.bmp --features f", "will not write f as a bitmap: it has no extension; name a .bmp file"},
        {"render small.bic -o mine.bmp", "will not write mine.bmp as a PNG picture: its extension names a bitmap; "
                                         "name a .png file"},
        {"render small.bic -o r.sav", "will not write r.sav as a PNG picture: its extension names a saved game"},
        {"palette -o p.png --force", "will not write p.png as a bitmap: its extension names a PNG picture"},
    };
    // One snapshot serves all the cases, since none of them may change the folder.
    const std::map<std::string, std::string> before = entries();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const CliResult r = run(c.args);
        EXPECT_EQ(r.exitCode, 2);
        // The first word of the arguments, such as convert, which the message repeats at its start
        // and in its help hint.
        const std::string command = c.args.substr(0, c.args.find(' '));
        // Searching backwards from position 0 can match only at the very start, so 0 means that
        // the message begins with this text.
        EXPECT_EQ(r.err.rfind("tilewerk " + command + ": " + c.says, 0), 0u) << r.err;
        const std::string end = "; see tilewerk " + command + " --help\n";
        // The smaller of the two sizes keeps the start position from wrapping below zero when the
        // message is shorter than the expected ending; the comparison then simply fails.
        EXPECT_EQ(r.err.substr(r.err.size() - std::min(r.err.size(), end.size())), end) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_EQ(entries(), before);
    }
}

// Checks the first bytes as well as the exit code, so an extension in capitals must also select
// the right kind: .BIC begins with BIC VER# and .BiQ with BICXVER#.
TEST_F(OutputRulesCli, TheRightExtensionInAnyCaseIsWritten) {
    const struct { std::string args, output, starts; } cases[] = {
        {"convert map.bmp -o OUT.BIC", "OUT.BIC", "BIC VER#"},
        {"convert map.bmp -o Out.BiQ", "Out.BiQ", "BICXVER#"},
        {"convert map.bmp -o last.BIQ --edition last", "last.BIQ", "BICXVER#"},
        {"render small.bic -o R.PNG", "R.PNG", "\x89PNG"},
        {"export small.bic -o E.BMP --features F.Bmp", "F.Bmp", "BM"},
        {"palette -o P.BMP", "P.BMP", "BM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const CliResult r = run(c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        const std::vector<uint8_t> written = read(c.output);
        // Takes no more bytes than the file has, so a short or empty output fails the comparison
        // instead of being read past its end.
        EXPECT_EQ(std::string(written.begin(), written.begin() + ptrdiff_t(std::min(written.size(), c.starts.size()))),
                  c.starts);
    }
}

// The steps build on each other: the first export makes e.bmp and f.bmp, the second replaces them,
// and the refusals and the forced export then use them or copies of them.
TEST_F(OutputRulesCli, ExportMarksItsBitmapsAndReplacesOnlyThoseUnlessForced) {
    CliResult r = run("export small.bic -o e.bmp --features f.bmp");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(markOf(read("e.bmp")), "Twx1");
    EXPECT_EQ(markOf(read("f.bmp")), "Twx1");
    // Its own output again, without asking.
    r = run("export small.bic -o e.bmp --features f.bmp");
    EXPECT_EQ(r.exitCode, 0) << r.err;

    // A painted file at either output, or one of export's saved since (mark dropped), or one
    // too short to hold a file header, is kept; the other output is not written either.
    std::vector<uint8_t> savedSince = read("f.bmp");
    // Only the mark's four bytes differ from f.bmp, so nothing else in the file can be the cause
    // of the refusal.
    std::fill(savedSince.begin() + 6, savedSince.begin() + 10, uint8_t(0));
    write("saved.bmp", savedSince);
    write("short.bmp", {'B', 'M', 'T', 'w'});
    const std::string looksPainted =
        ": it looks painted (not written by Tilewerk, or saved since); use --force to replace it\n";
    // The field refused names the output at fault, which may be the second: new.bmp is free to
    // write, yet must not appear when mine.bmp is refused.
    const struct { std::string args, refused; } cases[] = {
        {"export small.bic -o mine.bmp", "mine.bmp"},
        {"export small.bic -o new.bmp --features mine.bmp", "mine.bmp"},
        {"export small.bic -o e.bmp --features saved.bmp", "saved.bmp"},
        {"export small.bic -o short.bmp", "short.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        // Taken anew for each case, just before the command it is compared with.
        const std::map<std::string, std::string> before = entries();
        r = run(c.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, "tilewerk: will not replace " + c.refused + looksPainted);
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_EQ(entries(), before);
    }
    // --force replaces them, marked.
    r = run("export small.bic -o mine.bmp --features saved.bmp --force");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(markOf(read("mine.bmp")), "Twx1");
    // The same scenario gives the same features layer, so the forced file equals f.bmp byte for
    // byte, its mark included.
    EXPECT_EQ(read("saved.bmp"), read("f.bmp"));
}

// The terrain bitmap stays as it was when the features layer cannot be written: both are
// checked first.
TEST_F(OutputRulesCli, ExportRefusesAnyOutputBeforeItWritesTheFirst) {
    // Carries the mark, so export may replace it without --force; only the features output can
    // then be the reason for a refusal.
    const std::vector<uint8_t> earlier = encodeMarkedBmp24(Image{2, 2, std::vector<uint32_t>(4, 0x0000FF)});
    write("out.bmp", earlier);
    fs::create_directory(folder / "folder.bmp");
    // The target is never created, so the link exists but leads nowhere.
    fs::create_symlink("missing.bmp", folder / "dangling.bmp");
    // Another name for the input: writing through this link would overwrite the scenario being
    // exported.
    fs::create_symlink("small.bic", folder / "scenario.bmp");
    const std::string unchanged = "; any earlier file of that name is unchanged\n";
    // The last two cases compare files rather than spellings: ./out.bmp is out.bmp again, and the
    // palette counts as an input though the command line does not name it as one. The single
    // quotes keep its name, which has a space, one argument.
    const struct { std::string features, err; } cases[] = {
        {"folder.bmp", "tilewerk: cannot write folder.bmp: is a folder" + unchanged},
        {"dangling.bmp", "tilewerk: cannot write dangling.bmp: it is a link to ./missing.bmp, which does not exist" + unchanged},
        {"nowhere/f.bmp", "tilewerk: cannot write nowhere/f.bmp: the folder nowhere does not exist" + unchanged},
        {"scenario.bmp", "tilewerk: will not write scenario.bmp: it is the input small.bic; name another output file\n"},
        {"./out.bmp", "tilewerk: will not write out.bmp twice; name two different output files\n"},
        {"'Tilewerk Palette.bmp'", "tilewerk: will not write Tilewerk Palette.bmp: it is the input Tilewerk Palette.bmp; "
                                   "name another output file\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.features);
        const std::map<std::string, std::string> before = entries();
        const CliResult r = run("export small.bic -o out.bmp --features " + c.features);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, c.err);
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_EQ(entries(), before);
    }
    // The terrain output was acceptable in every case, so its old bytes show that the features
    // output was checked before anything was written.
    EXPECT_EQ(read("out.bmp"), earlier);
}

// convert, render and palette check their one output the same way before any work.
TEST_F(OutputRulesCli, AMissingFolderIsRefusedBeforeAnyWork) {
    // For nowhere/deeper/out.bic the message names the folder that would hold the file, not the
    // first one missing on the way.
    const struct { std::string args, output, why; } cases[] = {
        {"convert map.bmp -o nowhere/out.biq", "nowhere/out.biq", "the folder nowhere does not exist"},
        {"render small.bic -o nowhere/out.png", "nowhere/out.png", "the folder nowhere does not exist"},
        {"palette -o nowhere/p.bmp", "nowhere/p.bmp", "the folder nowhere does not exist"},
        {"convert map.bmp -o nowhere/deeper/out.bic", "nowhere/deeper/out.bic", "the folder nowhere/deeper does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const CliResult r = run(c.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, "tilewerk: cannot write " + c.output + ": " + c.why + "; any earlier file of that name is unchanged\n");
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
    // The commands must not create the missing folder themselves, not even as a leftover of a
    // refused run.
    EXPECT_FALSE(fs::exists(folder / "nowhere"));
}

}  // namespace
