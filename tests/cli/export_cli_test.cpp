// "tilewerk export" run as the built program, and what "tilewerk info" says of a scenario's
// world. Round trips: a first-edition scenario of each map size, exported and converted
// back, holds the same terrain type on every tile. The numbers come from the layouts of the
// files (the first edition's: records of 26 bytes from 1076, the code at +15) and from
// docs/formats.md for the real samples, which skip where they are absent.
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include "../unit/gamefiles/game_file_builder.h"
#include "cli_runner.h"
#include "gamefiles/implode_decoder.h"
#include "image/bmp_encoder.h"

namespace fs = std::filesystem;
using namespace game_files;

namespace {

class ExportCliTest : public CliFolderTest {
protected:
    void SetUp() override {
        CliFolderTest::SetUp();
        copyPalette();
    }
};

// Codes of the first edition: every slot's own code, and overlays over other bases.
const Bytes firstEditionCodes = {0x00, 0x11, 0x22, 0x33, 0x40, 0x52, 0x62, 0x71, 0x72, 0x73, 0x82,
                                 0x99, 0xAA, 0xBB, 0x50, 0x61, 0x70, 0x83, 0x41, 0x9B};

// What the game treats a tile as: the high nibble; forest also keeps the base the palette
// has a forest slot for (plains 1, tundra 3), any other base becomes grassland's.
std::pair<int, int> terrainType(uint8_t code) {
    const int overlay = code >> 4, base = code & 0x0F;
    if (overlay != 7) return {overlay, -1};
    return {overlay, base == 1 || base == 3 ? base : 2};
}

// A first-edition scenario (version 2.x, 26-byte tiles) of side x side, tiles cycling through the codes.
Bytes firstEditionScenario(int32_t side, int32_t sizeIndex) {
    Bytes codes;
    for (size_t i = 0; i < size_t(side) * size_t(side) / 2; ++i) codes.push_back(firstEditionCodes[(i * 7 + i / 13) % firstEditionCodes.size()]);
    return GameFileBuilder().fill(736).raw(wchrBlock(sizeIndex)).raw(wmapBlock(side, side)).raw(tileSection(int64_t(codes.size()), codes)).bytes();
}

// The codes of a first-edition file's 26-byte records, the first at 1076.
std::vector<uint8_t> firstEditionRecordCodes(const Bytes& file, size_t count) {
    std::vector<uint8_t> codes;
    for (size_t i = 0; i < count && 1076 + 26 * i + 26 <= file.size(); ++i) codes.push_back(file[1076 + 26 * i + 15]);
    return codes;
}

TEST_F(ExportCliTest, FirstEditionScenariosOfEverySizeComeBackThroughConvertWithTheirTerrain) {
    const int32_t sides[] = {60, 80, 100, 140, 180, 256};
    for (int32_t index = 0; index < 6; ++index) {
        const int32_t side = sides[index];
        SCOPED_TRACE(side);
        const Bytes original = firstEditionScenario(side, index);
        write("original.bic", original);
        const CliResult exported = run("export original.bic -o map.bmp");
        ASSERT_EQ(exported.exitCode, 0) << exported.err;
        EXPECT_EQ(exported.err, "");
        EXPECT_EQ(exported.out, "Wrote map.bmp (" + std::to_string(side) + "x" + std::to_string(side) + ", " +
                                    std::to_string(side * side / 2) + " tiles)\n");
        const CliResult converted = run("convert map.bmp -o back.bic");
        ASSERT_EQ(converted.exitCode, 0) << converted.err;
        const size_t tiles = size_t(side) * size_t(side) / 2;
        const std::vector<uint8_t> before = firstEditionRecordCodes(original, tiles);
        const std::vector<uint8_t> after = firstEditionRecordCodes(read("back.bic"), tiles);
        ASSERT_EQ(after.size(), tiles);
        size_t changed = 0;
        for (size_t i = 0; i < tiles; ++i) changed += terrainType(before[i]) != terrainType(after[i]);
        EXPECT_EQ(changed, 0u);
    }
}

TEST_F(ExportCliTest, TheRealFirstEditionSampleComesBackThroughConvertWithItsTerrain) {
    const fs::path sample = fs::path(TILEWERK_SAMPLES_DIR) / "ringworld-large-v2.bic";
    if (!fs::exists(sample)) GTEST_SKIP() << sample << " is absent: the shared samples are not beside this clone";
    ASSERT_EQ(run("export " + quoted(sample.string()) + " -o ring.bmp").exitCode, 0);
    ASSERT_EQ(run("convert ring.bmp -o ring.bic").exitCode, 0);
    // TILE at 1068 in both: 9,800 records of 26 bytes (samples/README.md).
    std::ifstream in(sample, std::ios::binary);
    const Bytes original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<uint8_t> before = firstEditionRecordCodes(original, 9800);
    const std::vector<uint8_t> after = firstEditionRecordCodes(read("ring.bic"), 9800);
    ASSERT_EQ(before.size(), 9800u);
    ASSERT_EQ(after.size(), 9800u);
    size_t changed = 0;
    for (size_t i = 0; i < 9800; ++i) changed += terrainType(before[i]) != terrainType(after[i]);
    EXPECT_EQ(changed, 0u);
}

// Terrain types in the last edition's numbering: a first-edition high nibble 9, 10, 11
// (coast, sea, ocean) is 11, 12, 13 there; 0-8 are the same in both.
int lastEditionType(uint8_t code, bool lastEdition) {
    const int overlay = code >> 4;
    return lastEdition || overlay < 9 ? overlay : overlay + 2;
}

// The tile codes of a scenario or save, read from its records (decoded first when the file
// starts with the compression header), at the layouts docs/formats.md gives.
std::vector<uint8_t> recordCodesOf(const Bytes& raw, int32_t width, int32_t height, bool savedGame, uint32_t recordLength,
                                   size_t codeAt) {
    Bytes file = raw;
    if (raw.size() > 2 && raw[0] == 0 && raw[1] == 6) {
        const std::optional<bytes::ByteBuffer> decoded = explodeWhole(raw.data(), raw.size());
        file = decoded ? Bytes(decoded->begin(), decoded->end()) : Bytes{};
    }
    const size_t tiles = size_t(width) * size_t(height) / 2;
    auto u32At = [&file](size_t at) {
        return at + 4 <= file.size() ? uint32_t(file[at]) | uint32_t(file[at + 1]) << 8 | uint32_t(file[at + 2]) << 16 |
                                           uint32_t(file[at + 3]) << 24
                                     : 0u;
    };
    const uint32_t tileTag = 'T' | 'I' << 8 | 'L' << 16 | uint32_t('E') << 24;
    std::vector<uint8_t> codes;
    for (size_t at = 0; at + 16 < file.size() && codes.empty(); ++at) {
        if (u32At(at) != tileTag) continue;
        if (savedGame) {
            if (u32At(at + 4) != 36 || u32At(at + 44) != tileTag || u32At(at + 48) != 12) continue;
            for (size_t i = 0; i < tiles && u32At(at + 212 * i) == tileTag && at + 212 * i + 212 <= file.size(); ++i)
                codes.push_back(file[at + 212 * i + codeAt]);
        } else {
            if (u32At(at + 4) != tiles || u32At(at + 8) != recordLength) continue;
            for (size_t i = 0; i < tiles && at + 8 + (recordLength + 4) * (i + 1) <= file.size(); ++i)
                codes.push_back(file[at + 8 + (recordLength + 4) * i + codeAt]);
        }
    }
    return codes;
}

// Every real sample, exported and converted into a last-edition scenario with the wrap the
// sample has (as info reports it; a bitmap does not carry it): the same terrain type on
// every tile, marsh and volcano included, and no repair. The written file's records are
// 45 bytes with the code at +38.
TEST_F(ExportCliTest, EverySampleComesBackThroughALastEditionScenarioWithItsTerrain) {
    const struct {
        const char* name;
        bool savedGame;
        int32_t width, height;
        uint32_t recordLength;
        size_t codeAt;
        bool lastEdition;
    } samples[] = {
        {"custom-map-with-units.biq", false, 100, 100, 45, 38, true},
        {"last-edition-mesoamerica.biq", false, 60, 120, 45, 38, true},
        {"second-edition-world.bix", false, 256, 256, 29, 15, false},
        {"ringworld-large-v2.bic", false, 140, 140, 22, 15, false},
        {"conquests-60x60.sav", true, 60, 60, 0, 57, true},
    };
    for (const auto& s : samples) {
        SCOPED_TRACE(s.name);
        const fs::path sample = fs::path(TILEWERK_SAMPLES_DIR) / s.name;
        if (!fs::exists(sample)) GTEST_SKIP() << sample << " is absent: the shared samples are not beside this clone";
        std::ifstream in(sample, std::ios::binary);
        const Bytes original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::vector<uint8_t> before = recordCodesOf(original, s.width, s.height, s.savedGame, s.recordLength, s.codeAt);
        ASSERT_EQ(before.size(), size_t(s.width) * size_t(s.height) / 2);

        ASSERT_EQ(run("export " + quoted(sample.string()) + " -o map.bmp").exitCode, 0);
        const bool wraps = s.savedGame || run("info " + quoted(sample.string())).out.find("wrap: x\n") != std::string::npos;
        const CliResult converted = run(std::string("convert map.bmp -o back.biq --wrap ") + (wraps ? "x" : "none"));
        ASSERT_EQ(converted.exitCode, 0) << converted.err;
        EXPECT_NE(converted.out.find("No tile needed a repair."), std::string::npos) << converted.out;
        const std::vector<uint8_t> after = recordCodesOf(read("back.biq"), s.width, s.height, false, 45, 38);
        ASSERT_EQ(after.size(), before.size());
        size_t changed = 0, marshAndVolcano = 0;
        for (size_t i = 0; i < before.size(); ++i) {
            changed += lastEditionType(before[i], s.lastEdition) != lastEditionType(after[i], true);
            marshAndVolcano += s.lastEdition && (before[i] >> 4 == 9 || before[i] >> 4 == 10);
        }
        EXPECT_EQ(changed, 0u);
        if (std::string(s.name) == "custom-map-with-units.biq") {
            EXPECT_GT(marshAndVolcano, 0u);
        }
    }
}

TEST_F(ExportCliTest, CodesOfNoTerrainAreCountedOnStderr) {
    write("odd.bic", GameFileBuilder().raw(wchrBlock(0)).raw(wmapBlock(8, 2)).raw(tileSection(8, {0x22, 0xCC, 0xCC, 0x22, 0xF1, 0x22, 0x22, 0xCC})).bytes());
    const CliResult r = run("export odd.bic -o odd.bmp");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err,
              "tilewerk: warning: odd.bic: 3 tiles have the terrain code 0xCC, which names no terrain; exported as ocean\n"
              "tilewerk: warning: odd.bic: 1 tile has the terrain code 0xF1, which names no terrain; exported as ocean\n");
}

TEST_F(ExportCliTest, RefusalsWriteNothing) {
    write("empty.bic", GameFileBuilder().raw(wchrBlock(2)).raw(wmapBlock(100, 100)).bytes());
    write("nomap.sav", GameFileBuilder().section("GAME", 4, Bytes(4, 0)).bytes());
    write("map.bmp", Bytes(10, 0));
    write("small.bic", GameFileBuilder().raw(wchrBlock(0)).raw(wmapBlock(4, 2)).raw(tileSection(4, {0, 0, 0, 0})).bytes());
    const struct {
        const char* args;
        const char* says;
        const char* unwritten;
    } cases[] = {
        {"export empty.bic -o out.bmp", "no map found in empty.bic; nothing written", "out.bmp"},
        {"export nomap.sav -o out.bmp", "no map found in nomap.sav; nothing written", "out.bmp"},
        {"export map.bmp -o out.bmp", "export reads scenarios and saved games", "out.bmp"},
        {"export missing.biq -o out.bmp", "cannot read missing.biq", "out.bmp"},
        {"export small.bic -o ./scenario.bmp", "will not write ./scenario.bmp: it is the input small.bic", nullptr},
        {"export small.bic -o 'Tilewerk Palette.bmp'", "will not write Tilewerk Palette.bmp: it is the input", nullptr},
    };
    fs::create_symlink("small.bic", folder / "scenario.bmp");
    const Bytes small = read("small.bic");
    const Bytes palette = read("Tilewerk Palette.bmp");
    for (const auto& c : cases) {
        const CliResult r = run(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
        if (c.unwritten) {
            EXPECT_FALSE(fs::exists(folder / c.unwritten)) << c.args;
        }
    }
    EXPECT_EQ(read("small.bic"), small);
    EXPECT_EQ(read("Tilewerk Palette.bmp"), palette);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 6);  // no temporary left
}

// The first-edition writer's file: WMAP's last int32 (at 264) is 5, x-wrap and polar ice, and
// its CONT record has count 1.
TEST_F(ExportCliTest, InfoReportsTheWorldOfAScenarioWrittenByConvert) {
    Image map{80, 80, std::vector<uint32_t>(6400, 0x41DFE7)};
    write("map.bmp", encodeBmp24(map));
    ASSERT_EQ(run("convert map.bmp -o small.bic").exitCode, 0);
    const CliResult text = run("info small.bic");
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("surface: 80x80\nworld size: 1\nwrap: x\npolar ice: on\ncontinents: 1\nstart locations: not found\n"),
              std::string::npos)
        << text.out;
    const CliResult json = run("info small.bic --json");
    EXPECT_NE(json.out.find(",\"height\":80,\"worldSize\":1,\"wrapX\":true,\"wrapY\":false,\"polarIce\":true,"
                            "\"continents\":1,\"startLocations\":null,\"leaders\":[]"),
              std::string::npos)
        << json.out;
    // A scenario without these sections says so; a saved game has no such keys.
    write("bare.bic", GameFileBuilder().raw(wmapBlock(4, 2)).raw(tileSection(4, {0, 0, 0, 0})).bytes());
    EXPECT_NE(run("info bare.bic --json").out.find("\"worldSize\":null,\"wrapX\":null,\"wrapY\":null,\"polarIce\":null,\"continents\":null"),
              std::string::npos);
    EXPECT_NE(run("info bare.bic").out.find("world size: not found\nwrap: not found\npolar ice: not found\ncontinents: not found\n"),
              std::string::npos);
}

// A last-edition scenario that convert wrote reads back with its edition, size and the
// options given; a map of one grassland body is one continent.
TEST_F(ExportCliTest, InfoReportsTheWorldOfALastEditionScenarioWrittenByConvert) {
    write("map.bmp", encodeBmp24(Image{60, 40, std::vector<uint32_t>(2400, 0x298E84)}));
    ASSERT_EQ(run("convert map.bmp -o map.biq --world-size 3 --wrap none --polar-ice off").exitCode, 0);
    const CliResult r = run("info map.biq");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("edition: last\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("surface: 60x40\nworld size: 3\nwrap: none\npolar ice: off\ncontinents: 1\n"), std::string::npos)
        << r.out;
}

// World size (WCHR +60), flags (bit 0 x-wrap, bit 2 polar ice), CONT counts and the SLOC
// records of the real scenarios as docs/formats.md, "Sample files", reports them.
TEST_F(ExportCliTest, InfoReportsTheWorldOfTheRealScenarios) {
    const struct {
        const char* name;
        const char* json;
    } cases[] = {
        {"custom-map-with-units.biq", "\"worldSize\":2,\"wrapX\":true,\"wrapY\":false,\"polarIce\":true,\"continents\":21,"
                                      "\"startLocations\":8"},
        {"last-edition-mesoamerica.biq", "\"worldSize\":2,\"wrapX\":false,\"wrapY\":false,\"polarIce\":false,\"continents\":12,"
                                         "\"startLocations\":6"},
        {"second-edition-world.bix", "\"worldSize\":4,\"wrapX\":true,"},
        {"second-edition-world.bix", "\"continents\":239"},
        {"ringworld-large-v2.bic", "\"worldSize\":3,"},
        {"ringworld-large-v2.bic", "\"continents\":13,\"startLocations\":null"},
    };
    for (const auto& c : cases) {
        const fs::path sample = fs::path(TILEWERK_SAMPLES_DIR) / c.name;
        if (!fs::exists(sample)) GTEST_SKIP() << sample << " is absent: the shared samples are not beside this clone";
        const CliResult r = run("info " + quoted(sample.string()) + " --json");
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.out.find(c.json), std::string::npos) << c.name << ": " << r.out;
    }
}

}  // namespace
