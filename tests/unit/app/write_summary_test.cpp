// The summary the window shows after writing a last-edition scenario.
#include <gtest/gtest.h>
#include "app/write_summary.h"

namespace {

TEST(WriteSummary, SizeContinentsAndRepairsByKind) {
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
    EXPECT_EQ(laterWriteSummary("island (Tilewerk).biq", r),
              "Wrote island (Tilewerk).biq, a scenario of the last edition.\n\n"
              "Size: 100 x 60, 3000 tiles, world size Small\n"
              "Continents: 7, of which 3 land\n"
              "Repairs:\n"
              "  12 tiles: sea or ocean beside land made coast\n"
              "  1 tiles: flat land made grassland\n"
              "Start locations: none written (terrain only)\n"
              "Resources: none written (terrain only)\n");
}

TEST(WriteSummary, NoRepairAndStrayPixelsAreSaid) {
    LaterScenarioReport r;
    r.width = 16;
    r.height = 16;
    r.worldSize = 0;
    r.continents = 1;
    r.unmatchedPixels = 5;
    r.sampledPixels = 128;
    const std::string text = laterWriteSummary("a.biq", r);
    EXPECT_NE(text.find("\nRepairs: none\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n5 of 128 sampled pixels match no terrain colour and were written as ocean.\n"),
              std::string::npos)
        << text;
}

}  // namespace
