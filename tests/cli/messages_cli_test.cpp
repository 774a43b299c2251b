// What the command line says on stderr about files that are not what they seem: compressed
// data that unpacks past the decoder's bound or not at all, maps whose files hold fewer or
// more tiles than their size (and only a file cut short "ends early"), palette images in
// which two slots share a colour.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <set>
#include "../unit/gamefiles/later_edition_builder.h"
#include "cli_runner.h"
#include "image/bmp_encoder.h"
#include "map/last_terrain_slots.h"
#include "map/palette_image.h"
#include "map/terrain_palette.h"
#include "map/terrain_slots.h"

namespace fs = std::filesystem;
using namespace game_files;

namespace {

class MessagesCli : public CliFolderTest {
protected:
    void SetUp() override {
        CliFolderTest::SetUp();
        copyPalette();
    }
    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

// An imploded stream (literal mode 0, dictionary code 4) written bit by bit, lowest bit of
// each byte first, as the decoder reads it.
class StreamBits {
public:
    StreamBits() : bytes_{0, 4} {}
    void put(const std::string& bits) {
        for (const char bit : bits) {
            if (bit == ' ') continue;
            if (used_ == 8) {
                bytes_.push_back(0);
                used_ = 0;
            }
            if (bit == '1') bytes_.back() = uint8_t(bytes_.back() | 1u << used_);
            ++used_;
        }
    }
    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
    unsigned used_ = 8;
};

// The literal 'q' (flag 0, then 0x71 lowest bit first), then copies of 518 bytes at distance
// 1 (length code 15 with extra bits 254, distance code "11", low bits 0000), then, when
// asked, the end code (length 519).
Bytes runOfCopies(size_t copies, bool ended) {
    StreamBits s;
    s.put("0 10001110");
    for (size_t i = 0; i < copies; ++i) s.put("1 0000000 01111111 11 0000");
    if (ended) s.put("1 0000000 11111111");
    return s.bytes();
}

TEST_F(MessagesCli, CompressedDataThatDoesNotUnpackSaysWhyNotThatNoMapIsThere) {
    // 1 + 518 x 520,000 bytes: 269,360,001, past the 268,435,456 of the bound, from 1.4 MB.
    write("big.sav", runOfCopies(520000, true));
    write("cut.bic", runOfCopies(10, false));
    // A copy at distance 1 before any byte is out: distance code "11", low bits 0000.
    StreamBits early;
    early.put("1 0000000 01111111 11 0000");
    write("early.bic", early.bytes());
    const struct { std::string args, says; bool writes; } cases[] = {
        {"info big.sav", "tilewerk: warning: big.sav: nothing was recognised as a map: big.sav unpacks to more than "
                         "256 MiB, more than any game file holds\n", false},
        {"render big.sav -o out.png", "tilewerk: big.sav unpacks to more than 256 MiB, more than any game file holds; "
                                      "nothing written\n", true},
        {"export big.sav -o out.bmp", "tilewerk: big.sav unpacks to more than 256 MiB, more than any game file holds; "
                                      "nothing written\n", true},
        {"export cut.bic -o out.bmp", "tilewerk: cut.bic is compressed, but its compressed data does not unpack: the "
                                      "stream ends before its end code; nothing written\n", true},
        {"render early.bic -o out.png", "tilewerk: early.bic is compressed, but its compressed data does not unpack: a "
                                        "copy in the stream reaches back before the first byte unpacked; nothing written\n",
         true},
        {"info early.bic", "tilewerk: warning: early.bic: nothing was recognised as a map: early.bic is compressed, but "
                           "its compressed data does not unpack: a copy in the stream reaches back before the first "
                           "byte unpacked\n", false},
    };
    for (const auto& c : cases) {
        const CliResult r = run(c.args);
        EXPECT_EQ(r.exitCode, c.writes ? 1 : 0) << c.args;
        EXPECT_EQ(r.err, c.says) << c.args;
        EXPECT_FALSE(fs::exists(folder / "out.png") || fs::exists(folder / "out.bmp")) << c.args;
    }
}

// Grassland over plains 0x11 in the last edition's records of 45 bytes.
std::vector<TileRecord> plainsRecords(size_t n) {
    return std::vector<TileRecord>(n, record45(0x11));
}

Bytes laterScenario(int32_t count, size_t records, const Bytes& after) {
    return GameFileBuilder()
        .raw(scenarioHeader("BICX", 12, 8))
        .raw(laterWchr(0))
        .raw(laterWmap(4, 2, 26))
        .raw(laterTileSection(count, plainsRecords(records)))
        .raw(after)
        .bytes();
}

Bytes firstEditionScenario(int32_t count, size_t records, const Bytes& after, int32_t width = 4) {
    return GameFileBuilder().raw(wmapBlock(width, 2)).raw(tileSection(count, Bytes(records, 0x11))).raw(after).bytes();
}

Bytes lastEditionSave(size_t tiles, const Bytes& after) {
    GameFileBuilder b;
    b.raw(lastEditionSaveHead()).raw(lastWorld(4, 2));
    for (size_t i = 0; i < tiles; ++i) b.raw(lastTile(0x11));
    return b.raw(after).bytes();
}

// A 4 x 2 map has 4 tiles. A file cut short ends early; a whole file with a section after
// its tiles holds fewer or more tiles than its size, which is said as such, in a warning that
// names the file.
TEST_F(MessagesCli, ExportSaysEndsEarlyOnlyOfAFileCutShortAndReportsFewerOrMoreTiles) {
    const Bytes trailer = GameFileBuilder().text("CONT").int32(0).bytes();
    const Bytes unit = lastUnit(0, 0, 1, 1);
    const std::string endsEarly = "2 pixels have no tile in the file (it ends early after 3 of the 4 tiles of its "
                                  "4x2 map); exported as ocean\n";
    const std::string fewer =
        "the file holds 3 tiles, fewer than the 4 of its 4x2 map; the 2 pixels without a tile are exported as ocean\n";
    const std::string more =
        "the file holds 6 tiles, more than the 4 of its 4x2 map; the 2 after its last row are not exported\n";
    const struct { const char* what; std::string name; Bytes file; std::string says; } cases[] = {
        {"later scenario, count 4, 3 records, cut", "a.biq", laterScenario(4, 3, {}), endsEarly},
        {"later scenario, count 4, 3 records and a section", "b.biq", laterScenario(4, 3, trailer), fewer},
        {"later scenario, count 3 of 3, then a section", "c.biq", laterScenario(3, 3, trailer), fewer},
        {"later scenario, count 6 of 6", "d.biq", laterScenario(6, 6, trailer), more},
        {"later scenario, count 4 of 4", "e.biq", laterScenario(4, 4, {}), ""},
        {"first-edition scenario, count 4, 3 records, cut", "f.bic", firstEditionScenario(4, 3, {}), endsEarly},
        {"first-edition scenario, count 3 of 3, then a section", "g.bic", firstEditionScenario(3, 3, trailer), fewer},
        {"first-edition scenario, count 6 of 6", "h.bic", firstEditionScenario(6, 6, trailer), more},
        // Of an odd width, each row's last tile is one pixel: 5 x 2 has 6 tiles.
        {"first-edition scenario 5 x 2, count 6 of 6", "5a.bic", firstEditionScenario(6, 6, trailer, 5), ""},
        {"first-edition scenario 5 x 2, count 5 of 5", "5b.bic", firstEditionScenario(5, 5, trailer, 5),
         "the file holds 5 tiles, fewer than the 6 of its 5x2 map; the 1 pixel without a tile is exported as "
         "ocean\n"},
        {"first-edition scenario 5 x 2, count 6, 5 records, cut", "5c.bic", firstEditionScenario(6, 5, {}, 5),
         "1 pixel has no tile in the file (it ends early after 5 of the 6 tiles of its 5x2 map); exported as "
         "ocean\n"},
        {"first-edition scenario 5 x 2, count 7 of 7", "5d.bic", firstEditionScenario(7, 7, trailer, 5),
         "the file holds 7 tiles, more than the 6 of its 5x2 map; the 1 after its last row is not exported\n"},
        {"last-edition save, 3 tiles, the last one cut", "i.sav",
         GameFileBuilder().raw(lastEditionSave(4, {})).cut(10).bytes(), endsEarly},
        {"last-edition save, 3 tiles that end the file", "j.sav", lastEditionSave(3, {}), endsEarly},
        {"last-edition save, 3 tiles, then a unit", "k.sav", lastEditionSave(3, unit), fewer},
        {"last-edition save, 6 tiles, then a unit", "l.sav", lastEditionSave(6, unit), more},
        {"last-edition save, 4 tiles", "m.sav", lastEditionSave(4, unit), ""},
    };
    for (const auto& c : cases) {
        write(c.name, c.file);
        const CliResult r = run("export " + c.name + " -o out.bmp");
        EXPECT_EQ(r.exitCode, 0) << c.what << ": " << r.err;
        EXPECT_EQ(r.err, c.says.empty() ? "" : "tilewerk: warning: " + c.name + ": " + c.says) << c.what;
    }
}

// The palette image as shipped with some sample points repainted in another slot's colour.
Image paletteWith(const std::vector<std::pair<int, int>>& copies) {
    Image image = makePaletteImage();
    const auto point = [](int slot) {
        return slot < 16 ? std::pair<int32_t, int32_t>{terrainSlots[size_t(slot)].sampleX, terrainSlots[size_t(slot)].sampleY}
                         : std::pair<int32_t, int32_t>{lastTerrainSlots[size_t(slot - 16)].sampleX,
                                                       lastTerrainSlots[size_t(slot - 16)].sampleY};
    };
    for (const auto& [from, to] : copies) {
        const auto [fx, fy] = point(from);
        const auto [tx, ty] = point(to);
        image.pixels[size_t(ty) * size_t(image.width) + size_t(tx)] = image.pixels[size_t(fy) * size_t(image.width) + size_t(fx)];
    }
    return image;
}

// Slots 16 and 17 stand for marsh and volcano.
TEST_F(MessagesCli, APaletteInWhichSlotsShareAColourGetsAWarningNamingThem) {
    write("map.bmp", encodeBmp24(Image{60, 60, std::vector<uint32_t>(3600, 0x00298E84)}));
    const std::string head = "tilewerk: warning: pal.bmp: the palette image gives slots ";
    const struct { std::vector<std::pair<int, int>> copies; std::string says; } cases[] = {
        {{{2, 9}}, head + "2 (grassland) and 9 (forest/tundra) the same colour #848E29; a map cannot tell them apart; a "
                          "pixel of it becomes 9 (forest/tundra)\n"},
        {{{13, 0}, {13, 4}}, head + "0 (desert), 4 (flood plain) and 13 (ocean) the same colour #004152; a map cannot tell "
                                    "them apart; a pixel of it becomes 13 (ocean)\n"},
        {{{14, 15}}, head + "14 (unit marker) and 15 (city marker) the same colour #F503F5; a map cannot tell them apart\n"},
        {{{11, 16}}, head + "11 (sea) and marsh the same colour #107984; a map cannot tell them apart; a pixel of it "
                            "becomes 11 (sea)\n"},
        {{{17, 16}}, head + "marsh and volcano the same colour #FF6020; a map cannot tell them apart; a pixel of it "
                            "becomes marsh in the last edition\n"},
        {{{5, 6}, {12, 14}}, head + "5 (hills) and 6 (mountains) the same colour #AB6321; a map cannot tell them apart; a "
                                    "pixel of it becomes 6 (mountains)\n" +
                                 head + "12 (coast) and 14 (unit marker) the same colour #189E9C; a map cannot tell them "
                                        "apart; a pixel of it becomes 12 (coast)\n"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        write("pal.bmp", encodeBmp24(paletteWith(c.copies)));
        const CliResult r = run("check map.bmp --palette pal.bmp");
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err, c.says);
    }
}

}  // namespace

namespace {

// Each line of text that is a warning: "tilewerk: warning: ...".
std::vector<std::string> warningLines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string line = text.substr(at, end - at);
        if (line.rfind("tilewerk: warning: ", 0) == 0) lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

// A loop over many maps must tell which map each warning is about: every warning, whichever
// part of the program gives it, says "tilewerk: warning: FILE: ..." with FILE the input it
// concerns (the map, the features layer, the --like file, the exported file). check's
// report, on stdout, says them so too.
TEST_F(MessagesCli, EveryWarningNamesTheInputItConcerns) {
    const ColourRef grassland = builtInPalette()[2];
    write("map.bmp", encodeBmp24(Image{16, 16, std::vector<uint32_t>(256, grassland)}));
    Image stray{60, 60, std::vector<uint32_t>(3600, grassland)};
    for (size_t x = 0; x < 60; x += 2) stray.pixels[5 * 60 + x] = 0x123456;  // 30 of 1800 sampled: 1.7 %
    write("stray.bmp", encodeBmp24(stray));
    Image whales{16, 16, std::vector<uint32_t>(256, makeColour(255, 255, 255))};
    whales.pixels[1 * 16 + 4] = makeColour(0, 0, 150);  // Whales, on a map without water
    write("whales.bmp", encodeBmp24(whales));
    write("bare.bic", GameFileBuilder().raw(wmapBlock(4, 2)).raw(tileSection(4, {0x22, 0x22, 0x22, 0x22})).bytes());
    write("odd.bic", GameFileBuilder().raw(wmapBlock(4, 2)).raw(tileSection(4, {0x22, 0xCC, 0x22, 0x22})).bytes());
    write("header.bic", GameFileBuilder().raw(wchrBlock(2)).bytes());
    const struct {
        std::string args;
        std::vector<std::string> files;  // each named by a warning, and no other
        bool onStdout;                   // check's report
    } cases[] = {
        {"convert stray.bmp -o stray.bic", {"stray.bmp"}, false},
        {"convert stray.bmp -o stray.biq", {"stray.bmp"}, false},
        {"convert map.bmp -o like.biq --like bare.bic", {"bare.bic", "map.bmp"}, false},
        {"convert map.bmp -o whales.biq --features whales.bmp --repair-features", {"whales.bmp"}, false},
        {"convert map.bmp -o none.biq --features whales.bmp --resources none --starts auto", {"whales.bmp", "map.bmp"}, false},
        {"check map.bmp --edition last --features whales.bmp --repair-features", {"whales.bmp"}, true},
        {"check map.bmp --edition last", {"map.bmp"}, true},
        {"export odd.bic -o odd.bmp", {"odd.bic"}, false},
        {"export bare.bic -o bare.bmp --features bare-features.bmp", {"bare.bic"}, false},
        {"info header.bic", {"header.bic"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const CliResult r = run(c.args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        const std::vector<std::string> lines = warningLines(c.onStdout ? r.out : r.err);
        std::set<std::string> named;
        for (const std::string& line : lines) {
            const size_t colon = line.find(": ", 19);
            const std::string file = colon == std::string::npos ? "" : line.substr(19, colon - 19);
            EXPECT_NE(std::find(c.files.begin(), c.files.end(), file), c.files.end()) << line;
            named.insert(file);
        }
        EXPECT_EQ(named, std::set<std::string>(c.files.begin(), c.files.end())) << r.out << r.err;
    }
}

}  // namespace
