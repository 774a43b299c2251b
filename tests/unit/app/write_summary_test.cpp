// The summary the window shows after writing a last-edition scenario.
#include <gtest/gtest.h>
#include "app/write_summary.h"

namespace {

TEST(WriteSummary, SizeContinentsRepairsByKindAndTheFeatures) {
    LaterScenarioReport r;
    r.written = true;
    r.width = 100;
    r.height = 60;
    r.worldSize = 1;
    r.continents = 7;
    r.landBodies = 3;
    r.sampledPixels = 3000;
    r.repairs.repairs.push_back({RepairKind::waterMadeCoast, 2, 0, 0xDD, 0xBB});
    r.repairs.tilesChanged[size_t(RepairKind::waterMadeCoast)] = 12;
    r.repairs.tilesChanged[size_t(RepairKind::flatTerrainChanged)] = 1;
    r.features.startsPlaced = 8;
    r.features.scores = {38, 59};
    r.features.resources = 188;
    r.features.huts = 25;
    r.features.camps = 2;
    r.features.riverTiles = 267;
    EXPECT_EQ(laterWriteSummary("island (Tilewerk).biq", r),
              "Wrote island (Tilewerk).biq, a scenario of the last edition.\n\n"
              "Size: 100 x 60, 3000 tiles, world size Small\n"
              "Continents: 7, of which 3 land\n"
              "Repairs:\n"
              "  12 tiles: sea or ocean beside land made coast\n"
              "  1 tiles: flat land made grassland\n"
              "Start locations: 8, score 38 weakest, 59 strongest (64 %)\n"
              "Resources: 188\n"
              "Goody huts: 25, barbarian camps: 2\n"
              "Rivers: on 267 tiles\n");
}

// Each remark on its own line after the figures: the notes of the features read, what became
// of the painted items and rivers, the stray pixels.
TEST(WriteSummary, RemarksFollowTheFigures) {
    LaterScenarioReport r;
    r.width = 16;
    r.height = 16;
    r.continents = 1;
    r.unmatchedPixels = 5;
    r.sampledPixels = 128;
    r.features.riversDrawn = 1;
    r.features.riverTiles = 1;
    r.paintedFeatures.misplaced.push_back({PaintedItemKind::resource, 0, 3, 0xDD, size_t(4)});
    r.paintedFeatures.misplaced.push_back({PaintedItemKind::goodyHut, 0, 5, 0xDD, std::nullopt});
    r.paintedFeatures.riverEdgesLeftOut = 2;
    r.paintedFeatures.starts = 1;
    r.paintedFeatures.civs = 4;
    r.features.floodPlainsWithoutRiver = 3;
    r.features.warnings.push_back("no start locations written: what the game does with a map without them is not known");
    const std::string text = laterWriteSummary("a.biq", r, {"2 pixels of a-features.bmp are of no features colour."});
    EXPECT_NE(text.find("\nRepairs: none\nStart locations: 0\nResources: 0\nGoody huts: 0, barbarian camps: 0\n"
                        "Rivers: on 1 tile (1 river drawn)\n\n"
                        "2 pixels of a-features.bmp are of no features colour.\n"
                        "No start locations written: what the game does with a map without them is not known.\n"
                        "1 painted item was moved to the nearest tile that allows it.\n"
                        "1 painted item is left out: no tile of the map allows it.\n"
                        "2 painted river edges lie beside water or at the map's side: left out.\n"
                        "1 start location is painted, fewer than the 4 civilisations of the world size.\n"
                        "3 flood plain tiles are left without a river beside.\n"
                        "5 of 128 sampled pixels match no terrain colour and were written as ocean.\n"),
              std::string::npos)
        << text;
}

// The window warns of more painted starts than a map plays, as the command line does.
TEST(WriteSummary, MoreThan31PaintedStartsAreWarnedOf) {
    for (const size_t count : {size_t(31), size_t(32)}) {
        LaterScenarioReport r;
        r.paintedFeatures.paintedStarts = count;
        r.paintedFeatures.starts = count;
        const std::string text = laterWriteSummary("a.biq", r);
        EXPECT_EQ(text.find("32 start locations are painted, more than the 31 civilisations a map plays.\n") != std::string::npos,
                  count == 32)
            << text;
    }
}

}  // namespace
