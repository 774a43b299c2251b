// The command line against files and folders that an attacker, or an accident, prepares:
// outputs that are inputs or not files at all, inputs that would block, concurrent writers
// of one output, links planted where temporary files go, floods of records.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include "cli_runner.h"
#include "../unit/gamefiles/later_edition_builder.h"
#include "image/bmp_encoder.h"
#include "map/palette_image.h"
#include "map/terrain_palette.h"

namespace fs = std::filesystem;
using namespace game_files;

namespace {

class HostileCliTest : public CliFolderTest {
protected:
    void SetUp() override {
        CliFolderTest::SetUp();
        copyPalette();
    }
    void writeMap(const std::string& name, int32_t side, size_t slot) {
        write(name, encodeBmp24(Image{side, side, std::vector<uint32_t>(size_t(side) * size_t(side), builtInPalette()[slot])}));
    }
    bool exists(const std::string& name) const { return fs::exists(fs::symlink_status(folder / name)); }
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const auto& e : fs::directory_iterator(folder)) all.push_back(e.path().filename().string());
        std::sort(all.begin(), all.end());
        return all;
    }
};

TEST_F(HostileCliTest, AnOutputThatIsAnInputOrNoRegularFileIsRefusedAndNothingIsWritten) {
    writeMap("same.bmp", 60, 2);
    write("small.bic", GameFileBuilder().raw(wmapBlock(4, 2)).raw(tileSection(4, {0x22, 0x22, 0x22, 0x22})).bytes());
    fs::create_symlink("same.bmp", folder / "link.bic");
    fs::create_symlink("Tilewerk Palette.bmp", folder / "palette.biq");
    fs::create_symlink("small.bic", folder / "small.biq");
    fs::create_symlink("small.bic", folder / "small.png");
    fs::create_directory(folder / "folder.bic");
    ASSERT_EQ(::mkfifo((folder / "fifo.bic").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((folder / "fifo.png").c_str(), 0600), 0);
    const struct { std::string args, says; } cases[] = {
        {"convert same.bmp -o small.biq --like small.biq", "will not write small.biq: it is the input small.biq"},
        {"convert same.bmp -o link.bic", "will not write link.bic: it is the input same.bmp"},
        {"convert same.bmp --palette 'Tilewerk Palette.bmp' -o palette.biq", "it is the input Tilewerk Palette.bmp"},
        {"render small.bic -o small.png", "will not write small.png: it is the input small.bic"},
        {"convert same.bmp -o folder.bic", "cannot write folder.bic: is a folder"},
        {"convert same.bmp -o fifo.bic", "cannot write fifo.bic: not a regular file"},
        {"render small.bic -o fifo.png", "cannot write fifo.png: not a regular file"},
    };
    const std::vector<uint8_t> map = read("same.bmp"), palette = read("Tilewerk Palette.bmp"), scenario = read("small.bic");
    for (const auto& c : cases) {
        const CliResult r = run(c.args);
        EXPECT_NE(r.exitCode, 0) << c.args;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_EQ(read("same.bmp"), map);
    EXPECT_EQ(read("Tilewerk Palette.bmp"), palette);
    EXPECT_EQ(read("small.bic"), scenario);
    EXPECT_TRUE(fs::is_directory(folder / "folder.bic"));
    EXPECT_TRUE(fs::is_fifo(folder / "fifo.bic"));
    EXPECT_EQ(names(), (std::vector<std::string>{"Tilewerk Palette.bmp", "fifo.bic", "fifo.png", "folder.bic", "link.bic",
                                                 "palette.biq", "same.bmp", "small.bic", "small.biq", "small.png"}));
}

// A FIFO without a writer would hold a plain open for ever; a device never ends.
TEST_F(HostileCliTest, AnInputThatIsNoRegularFileIsRefusedWithoutWaiting) {
    writeMap("map.bmp", 60, 2);
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    const std::string cases[] = {
        "convert fifo", "check fifo", "info fifo --kind sav", "render fifo --kind bic -o out.png",
        "convert map.bmp --palette fifo", "info /dev/zero --kind bic",
    };
    for (const std::string& args : cases) {
        const CliResult r = run(args);
        const std::string file = args.find("/dev/zero") != std::string::npos ? "/dev/zero" : "fifo";
        EXPECT_NE(r.exitCode, 0) << args;
        // A palette named with --palette says which file it is; the map files are named alike.
        const std::string what = args.find("--palette") != std::string::npos ? "the palette image " : "";
        EXPECT_NE(r.err.find("cannot read " + what + file + ": not a regular file"), std::string::npos)
            << args << ": " << r.err;
    }
}

TEST_F(HostileCliTest, PaletteReplacesOnlyItsOwnImageUnlessForced) {
    writeMap("map.bmp", 60, 2);
    const std::vector<uint8_t> own = encodeBmp24(makePaletteImage());
    CliResult r = run("palette -o map.bmp");
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("will not write map.bmp: it exists and is not the palette image"), std::string::npos) << r.err;
    EXPECT_NE(read("map.bmp"), own);
    r = run("palette -o fresh.bmp");  // a new file
    EXPECT_EQ(r.exitCode, 0) << r.err;
    r = run("palette -o fresh.bmp");  // its own image again
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(read("fresh.bmp"), own);
    r = run("palette -o map.bmp --force");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(read("map.bmp"), own);
}

// Starts the program in the folder without waiting for it.
pid_t start(const fs::path& folder, const std::vector<std::string>& args) {
    std::fflush(stdout);  // or the child writes out what the test printed so far
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        std::vector<char*> argv{const_cast<char*>(TILEWERK_CLI_PATH)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::freopen("/dev/null", "w", stdout);
        ::execv(TILEWERK_CLI_PATH, argv.data());
        ::_exit(127);
    }
    return child;
}

int exitCodeOf(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Two writers of one output: each writes a temporary file of its own, the last rename wins,
// and the output is always one whole scenario, that of a writer which said it wrote it; a
// reader at any moment sees one of the two whole files.
TEST_F(HostileCliTest, TwoConvertsToOneOutputLeaveExactlyOneOfTheirScenarios) {
    writeMap("desert.bmp", 256, 0);
    writeMap("ocean.bmp", 256, 13);
    ASSERT_EQ(run("convert desert.bmp -o desert.bic").exitCode, 0);
    ASSERT_EQ(run("convert ocean.bmp -o ocean.bic").exitCode, 0);
    const std::vector<uint8_t> desert = read("desert.bic"), ocean = read("ocean.bic");
    ASSERT_NE(desert, ocean);
    for (int round = 0; round < 50; ++round) {
        const pid_t a = start(folder, {"convert", "desert.bmp", "-o", "out.bic"});
        const pid_t b = start(folder, {"convert", "ocean.bmp", "-o", "out.bic"});
        // A reader meanwhile sees a whole scenario, never a file half written.
        for (int look = 0; look < 20; ++look) {
            const std::vector<uint8_t> seen = read("out.bic");
            if (round == 0 && seen.empty()) continue;  // not yet written at all
            ASSERT_TRUE(seen == desert || seen == ocean) << "round " << round << ": a reader saw " << seen.size() << " bytes";
        }
        const int codeA = exitCodeOf(a), codeB = exitCodeOf(b);
        const std::vector<uint8_t> landed = read("out.bic");
        const bool isDesert = landed == desert, isOcean = landed == ocean;
        ASSERT_TRUE(isDesert || isOcean) << "round " << round << ": " << landed.size() << " bytes";
        EXPECT_EQ(isDesert ? codeA : codeB, 0) << "round " << round;
        // Nothing else can stop either writer here: both succeed, and neither leaves a file behind.
        EXPECT_EQ(codeA, 0) << "round " << round;
        EXPECT_EQ(codeB, 0) << "round " << round;
    }
    EXPECT_EQ(names(), (std::vector<std::string>{"Tilewerk Palette.bmp", "desert.bic", "desert.bmp", "ocean.bic", "ocean.bmp",
                                                 "out.bic"}));
}

// Links at the names that earlier versions chose, and at the short fallback's stem, lead
// nowhere: the writer picks names nobody can plant in advance.
TEST_F(HostileCliTest, LinksPlantedBesideTheOutputAreNeverFollowed) {
    writeMap("map.bmp", 60, 2);
    write("notes.txt", {'m', 'i', 'n', 'e'});
    for (const char* planted : {"out.bic.tilewerk-0.tmp", "out.bic.tilewerk-1.tmp", ".tilewerk-.tmp", "out.bic.tmp"})
        fs::create_symlink(folder / "notes.txt", folder / planted);
    const CliResult r = run("convert map.bmp -o out.bic");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(read("notes.txt"), (std::vector<uint8_t>{'m', 'i', 'n', 'e'}));
    EXPECT_EQ(read("out.bic").size(), 47896u);
    EXPECT_TRUE(fs::is_symlink(folder / "out.bic.tilewerk-0.tmp"));
}

TEST_F(HostileCliTest, AnOutputNameTooLongForATemporaryBesideItIsStillWritten) {
    writeMap("map.bmp", 60, 2);
    const std::string longName = std::string(246, 'n') + ".bic";  // within the 255 of a name, but not with the suffix
    const CliResult r = run("convert map.bmp -o " + longName);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(read(longName).size(), 47896u);
}

// Floods of one record kind in a last-edition save: the list stops at its cap, the report
// says so, and the report stays small.
TEST_F(HostileCliTest, RecordFloodsStopAtTheirCapsAndInfoSaysSo) {
    const struct { const char* tag; uint32_t length; size_t cap; const char* line; } cases[] = {
        {"CITY", 136, 65536, "cities: 65536 (the cap was reached: further cities were not kept)"},
        {"UNIT", 472, 262144, "units: 262144 (the cap was reached: further units were not kept)"},
        {"LEAD", 5532, 4096, "leaders: 4096 (the cap was reached: further leaders were not kept)"},
    };
    for (const auto& c : cases) {
        GameFileBuilder save;
        save.raw(lastEditionSaveHead());
        for (size_t i = 0; i < c.cap + 1000; ++i) save.text(c.tag).int32(c.length);
        write("flood.sav", save.bytes());
        const CliResult r = run("info flood.sav");
        ASSERT_EQ(r.exitCode, 0) << c.tag << ": " << r.err;
        EXPECT_NE(r.out.find(c.line), std::string::npos) << c.tag;
        EXPECT_LT(r.out.size(), c.cap * 80) << c.tag;
        const CliResult json = run("info flood.sav --json");
        EXPECT_NE(json.out.find(std::string("\"capsReached\":[\"") + (c.tag[0] == 'C' ? "cities" : c.tag[0] == 'U' ? "units" : "leaders") + "\"]"),
                  std::string::npos) << c.tag;
    }
}

TEST_F(HostileCliTest, CheckListsTheMostFrequentStrayColoursAndCountsTheRest) {
    // 4096 x 4096, every pixel its own colour: 8,388,608 sampled pixels, nearly all strays.
    Image image{4096, 4096, std::vector<uint32_t>(size_t(4096) * 4096)};
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = uint32_t(i);
    // One colour on the first hundred sampled pixels of the top row: the most frequent.
    for (size_t x = 0; x < 200; x += 2) image.pixels[x] = 0x00ABCDEF;
    write("colours.bmp", encodeBmp24(image));
    const CliResult r = run("check colours.bmp");
    EXPECT_EQ(r.exitCode, 1);  // not a map size
    EXPECT_LT(r.out.size(), size_t(10000)) << r.out.size();
    const size_t listed = r.out.find("#EFCDAB      100 pixels, first at (0, 0)");
    EXPECT_NE(listed, std::string::npos) << r.out.substr(0, 2000);
    const size_t more = r.out.find("  and ");
    ASSERT_NE(more, std::string::npos);
    EXPECT_EQ(std::count(r.out.begin() + ptrdiff_t(listed), r.out.begin() + ptrdiff_t(more), '\n'), 50);
    long long colours = 0, pixels = 0;
    ASSERT_EQ(std::sscanf(r.out.c_str() + more, "  and %lld more colours, %lld pixels", &colours, &pixels), 2);
    EXPECT_EQ(colours, pixels);  // each of the rest is on one sampled pixel
    EXPECT_GT(colours, 8388608 - 100 - 50 - 100);  // less the palette's own colours among them
}

}  // namespace
