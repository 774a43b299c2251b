// The lines of what became of a painted layer: however many items a layer misplaces, of each
// kind the first five moved and the first five left out are named, the rest counted.
#include <gtest/gtest.h>
#include "features/feature_placement.h"
#include "report/features_report.h"

namespace {

constexpr int32_t whales = 16;

// A 16-pixel-wide map: tile t is pixel (2 (t mod 8), t div 8).
TEST(PaintedLayerReport, OfEachKindFiveMovedAndFiveLeftOutAreNamedTheOthersCounted) {
    LastScenarioReport report;
    report.worldSize = 0;
    report.paintedFeatures.civs = 0;  // no warning about too few starts
    std::vector<MisplacedItem>& m = report.paintedFeatures.misplaced;
    for (size_t t = 0; t < 7; ++t) m.push_back({PaintedItemKind::resource, 0x22, whales, t, size_t(40 + t)});
    for (size_t t = 8; t < 14; ++t) m.push_back({PaintedItemKind::goodyHut, 0xDD, -1, t, std::nullopt});
    m.push_back({PaintedItemKind::resource, 0x22, whales, 16, std::nullopt});  // one left out of a kind moved too
    for (size_t t = 17; t < 22; ++t) m.push_back({PaintedItemKind::start, 0x62, -1, t, size_t(50 + t)});  // five exactly: tiles 67-71
    LastEditionOptions options;
    options.features = everyKindPainted();
    options.painted = MapFeatures{};
    std::vector<std::string> said, warned;
    for (const FeaturesReportLine& line : featuresReportLines(report, options, "f.bmp", 16))
        (line.warning ? warned : said).push_back(line.text);
    const std::vector<std::string> expectedSaid = {
        "Moved Whales from pixel (0, 0) (grassland) to pixel (0, 5)",
        "Moved Whales from pixel (2, 0) (grassland) to pixel (2, 5)",
        "Moved Whales from pixel (4, 0) (grassland) to pixel (4, 5)",
        "Moved Whales from pixel (6, 0) (grassland) to pixel (6, 5)",
        "Moved Whales from pixel (8, 0) (grassland) to pixel (8, 5)",
        "Moved a start location from pixel (2, 2) (mountains) to pixel (6, 8)",
        "Moved a start location from pixel (4, 2) (mountains) to pixel (8, 8)",
        "Moved a start location from pixel (6, 2) (mountains) to pixel (10, 8)",
        "Moved a start location from pixel (8, 2) (mountains) to pixel (12, 8)",
        "Moved a start location from pixel (10, 2) (mountains) to pixel (14, 8)",
        "Moved 2 more resources to the nearest tile that allows them",
        "Features: 0 resources, 0 start locations, 0 goody huts, 0 barbarian camps, rivers on 0 tiles",
    };
    EXPECT_EQ(said, expectedSaid);
    const std::vector<std::string> expectedWarned = {
        "a goody hut at pixel (0, 1) (ocean) is left out: no tile of the map allows it",
        "a goody hut at pixel (2, 1) (ocean) is left out: no tile of the map allows it",
        "a goody hut at pixel (4, 1) (ocean) is left out: no tile of the map allows it",
        "a goody hut at pixel (6, 1) (ocean) is left out: no tile of the map allows it",
        "a goody hut at pixel (8, 1) (ocean) is left out: no tile of the map allows it",
        "Whales at pixel (0, 2) (grassland) is left out: no tile of the map allows it",
        "1 more goody hut is left out: no tile of the map allows it",
    };
    EXPECT_EQ(warned, expectedWarned);
}

// Above 31 painted starts, the most civilisations a map plays, a warning names the count.
TEST(PaintedLayerReport, MoreThan31PaintedStartsAreWarnedOf) {
    for (const size_t count : {size_t(31), size_t(32)}) {
        SCOPED_TRACE(count);
        LastScenarioReport report;
        report.worldSize = 4;
        report.paintedFeatures.paintedStarts = count;
        report.paintedFeatures.starts = count;
        report.paintedFeatures.civs = 16;
        LastEditionOptions options;
        options.features = everyKindPainted();
        options.painted = MapFeatures{};
        std::vector<std::string> warned;
        for (const FeaturesReportLine& line : featuresReportLines(report, options, "f.bmp", 16))
            if (line.warning) warned.push_back(warningLine(line.file, line.text));
        if (count == 31) {
            EXPECT_TRUE(warned.empty()) << warned.front();
        } else {
            EXPECT_EQ(warned, std::vector<std::string>{
                                  "tilewerk: warning: f.bmp: 32 start locations are painted, more than the 31 civilisations a map plays"});
        }
    }
}

}  // namespace
