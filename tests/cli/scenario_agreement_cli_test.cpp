// One odd last-edition scenario handed to every front end that reads its map: "check",
// "info --json", "export --features" and the two readings the window makes (the options
// dialog's "Features from" and the load that "Generate Map (later editions)" keeps). They
// must agree on the start locations, the wrap and, when the file gives no map, the reason;
// the readings decided are those of docs/formats.md, "Reading a last-edition scenario".
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "../unit/gamefiles/game_file_builder.h"
#include "../unit/gamefiles/later_edition_builder.h"
#include "app/map_options.h"
#include "cli_runner.h"
#include "map/loaded_game_map.h"
#include "gamefiles/scenario_reader.h"

namespace {

using namespace game_files;

constexpr int32_t width = 16, height = 4;  // 8 x 4 = 32 tiles of grassland
constexpr size_t tiles = 32;
constexpr size_t tileBytes = 49;

struct Sloc {
    int32_t x, y;
    uint32_t length = 16;
};

// A file as the editor lays one out, with the odd parts each case asks for.
struct OddScenario {
    std::vector<Sloc> slocs;
    std::vector<size_t> startBits;  // tiles whose bonuses carry 0x08
    size_t wmapTail = 0;            // bytes after the world block inside the WMAP record
    size_t cutAfterTiles = tiles;   // whole tile records before the file ends (tiles: none cut)

    Bytes bytes() const {
        const int32_t r = 26;
        Bytes wmap = laterWmap(width, height, r);
        putInt32(wmap, 16 + 4 * size_t(r) + 160, 5);  // x-wrap and polar ice in the block
        wmap.resize(wmap.size() + wmapTail, 0);       // the record's last int32 then 0
        putInt32(wmap, 8, int64_t(wmap.size()) - 12);
        GameFileBuilder b;
        b.raw(scenarioHeader("BICQ", 12, 8)).raw(laterWchr(1)).raw(wmap).text("TILE").int32(tiles);
        for (size_t i = 0; i < tiles; ++i) {
            Bytes record(tileBytes, 0);
            putInt32(record, 0, 45);
            putInt32(record, 6, -1);
            record[38] = 0x22;
            const bool startBit = std::find(startBits.begin(), startBits.end(), i) != startBits.end();
            putInt32(record, 43, startBit ? 0x08 : 0);
            if (i == cutAfterTiles) record.resize(20);
            b.raw(record);
            if (i == cutAfterTiles) return b.bytes();
        }
        b.text("CONT").int32(0).text("SLOC").int32(int64_t(slocs.size()));
        for (const Sloc& s : slocs) {
            b.int32(s.length).int32(0).int32(0).int32(s.x).int32(s.y);
            b.fill(s.length - 16, 0);
        }
        return b.text("CITY").int32(0).bytes();
    }
};

struct Case {
    const char* name;
    Bytes file;
    // What every front end must say: the reason there is no map (empty: there is one), the
    // start locations (positions on the map) and the x-wrap.
    std::string whyNot;
    std::vector<std::pair<int32_t, int32_t>> starts;
    bool xWrap;
};

std::vector<Case> oddFiles() {
    // Aggregates of (SLOC records, start bits, bytes after the world block, whole tiles).
    const OddScenario bitsOnly{{}, {0, 13}, 0, tiles};
    const OddScenario longerWmap{{{2, 0}}, {1}, 4, tiles};
    const OddScenario cut{{}, {}, 0, 10};
    // A tile, one beyond the width, a point between tiles.
    const OddScenario offMap{{{2, 0}, {40, 2}, {3, 0}}, {1}, 0, tiles};
    const OddScenario longRecords{{{2, 0, 17}, {10, 2, 17}}, {}, 0, tiles};  // tiles 1 and 21, no start bits
    return {
        {"start bits without SLOC records", bitsOnly.bytes(), "", {}, true},
        {"a WMAP record 4 bytes longer", longerWmap.bytes(), "", {{2, 0}}, true},
        {"tiles cut off", cut.bytes(), "it ends early, inside its tile records, after 10 of the 32 tiles", {}, true},
        {"SLOC records off the map", offMap.bytes(), "", {{2, 0}}, true},
        {"17-byte SLOC records", longRecords.bytes(), "", {{2, 0}, {10, 2}}, true},
    };
}

size_t linesStartingWith(const std::string& text, const std::string& start) {
    size_t n = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        if (text.compare(at, start.size(), start) == 0) ++n;
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return n;
}

std::string startsCounted(size_t n) { return std::to_string(n) + (n == 1 ? " start location," : " start locations,"); }

class ScenarioAgreementCli : public CliFolderTest {};

TEST_F(ScenarioAgreementCli, EveryFrontEndReadsAnOddFileAlike) {
    const std::string tail = " (start locations are read from last-edition scenarios)\n";
    for (const Case& c : oddFiles()) {
        SCOPED_TRACE(c.name);
        const Bytes& bytes = c.file;
        write("odd.biq", bytes);
        const bool mapRead = c.whyNot.empty();

        const CliResult check = run("check odd.biq");
        if (!mapRead) {
            EXPECT_EQ(check.exitCode, 1);
            EXPECT_EQ(check.err, "tilewerk: odd.biq: " + c.whyNot + tail);
        } else {
            EXPECT_EQ(check.exitCode, 0) << check.err;
            EXPECT_NE(check.out.find(c.xWrap ? ", wraps in x," : ", no wrap,"), std::string::npos) << check.out;
            // Each start's line, numbered in tile order (the cases list them so).
            size_t number = 0;
            for (const auto& [x, y] : c.starts)
                EXPECT_EQ(linesStartingWith(check.out, "  " + std::to_string(++number) + " (" + std::to_string(x) + ", " +
                                                           std::to_string(y) + ") "),
                          1u)
                    << check.out;
            EXPECT_EQ(linesStartingWith(check.out, "  " + std::to_string(number + 1) + " ("), 0u) << check.out;
            if (c.starts.empty()) {
                EXPECT_NE(check.out.find("No start locations.\n"), std::string::npos) << check.out;
            }
        }

        const CliResult info = run("info odd.biq --json");
        EXPECT_EQ(info.exitCode, 0) << info.err;
        EXPECT_NE(info.out.find(std::string("\"wrapX\":") + (c.xWrap ? "true" : "false")), std::string::npos) << info.out;
        const std::string starts = mapRead ? std::to_string(c.starts.size()) : "null";
        EXPECT_NE(info.out.find("\"startLocations\":" + starts + ","), std::string::npos) << info.out;

        const CliResult exported = run("export odd.biq -o map.bmp --features layer.bmp");
        EXPECT_EQ(exported.exitCode, 0) << exported.err;
        EXPECT_NE(exported.out.find(c.xWrap ? "--wrap x " : "--wrap none "), std::string::npos) << exported.out;
        if (!mapRead) {
            EXPECT_NE(exported.err.find("tilewerk: warning: odd.biq: " + c.whyNot + ", so its features are not read; layer.bmp is empty\n"),
                      std::string::npos)
                << exported.err;
            // The terrain's own count of the tiles it found says the same.
            EXPECT_NE(exported.err.find("after 10 of the 32 tiles"), std::string::npos) << exported.err;
        } else {
            EXPECT_NE(exported.out.find(startsCounted(c.starts.size())), std::string::npos) << exported.out;
        }

        // The window: "Features from" this file, and the file loaded.
        const FeaturesSource source = readFeaturesSource((folder / "odd.biq").string(), width, height);
        if (!mapRead) {
            EXPECT_EQ(source.problem, "The features of odd.biq cannot be taken: " + c.whyNot + ".");
        } else {
            ASSERT_TRUE(source.features) << source.problem;
            EXPECT_EQ(source.features->starts.size(), c.starts.size());
        }
        loadedGameMap.reset();
        readScenarioBytes(bytes);
        ASSERT_TRUE(loadedGameMap);
        EXPECT_EQ(loadedGameMap->features.has_value(), mapRead);
        if (loadedGameMap->features) {
            std::vector<size_t> expected;
            for (const auto& [x, y] : c.starts) expected.push_back(size_t(y) * size_t(width / 2) + size_t(x / 2));
            EXPECT_EQ(loadedGameMap->features->startTiles, expected);
        }
        ASSERT_TRUE(loadedGameMap->world.flags);
        EXPECT_EQ((*loadedGameMap->world.flags & 1) != 0, c.xWrap);
    }
}

}  // namespace
