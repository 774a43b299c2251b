// The tile a line of the check's report names, read back from the lines the check composes.
#include <gtest/gtest.h>
#include <sstream>
#include "app/report_line_tile.h"
#include "report/check_report.h"
#include "report/start_report.h"

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string tileText(const std::optional<CheckedTile>& t) {
    return t ? "(" + std::to_string(t->x) + ", " + std::to_string(t->y) + ")" : "none";
}

// The check's own text of a 20 x 4 map with a repair in an even row and one in an odd row
// and a colour of no terrain: each repair's line names its tile's pair of pixels, the colour's
// its first pixel, every other line none.
TEST(ReportLineTile, TheCheckTextsLinesNameTheirTiles) {
    LastMapCheck check;
    check.width = 20;
    check.height = 4;
    check.repairs.repairs = {{RepairKind::waterMadeCoast, 6, 2, 0xDD, 0xBB},
                             {RepairKind::waterMadeCoast, 13, 3, 0xDD, 0xBB}};
    check.repairs.tilesChanged[size_t(RepairKind::waterMadeCoast)] = 2;
    check.stray = {{0x030201, 3, 10, 1}};
    check.colours.unmatched = check.stray;
    std::vector<std::string> named;
    for (const std::string& line : linesOf(lastCheckReportText("map.bmp", check))) {
        if (const std::optional<CheckedTile> t = reportLineTile(line)) named.push_back(tileText(t) + " " + line);
    }
    ASSERT_EQ(named.size(), 3u);
    EXPECT_EQ(named[0].rfind("(10, 1)   #010203", 0), 0u) << named[0];
    EXPECT_EQ(named[1].rfind("(6, 2)   tile (6, 2), sampled at pixel (6, 2)", 0), 0u) << named[1];
    EXPECT_EQ(named[2].rfind("(12, 3)   tile (13, 3), sampled at pixel (12, 3)", 0), 0u) << named[2];
}

// A start location's line begins with its number and its tile; the heading line names none.
TEST(ReportLineTile, AStartLocationsLineNamesItsTile) {
    const TileGrid grid(20, 10, false);
    StartTerms terms;
    terms.food = 42;
    terms.landTiles = 21;
    StartSurvey first{grid.indexOf(7, 5), 0x22, terms, {}, {}, {8}, {{19, 2}}, 5};
    StartSurvey second{grid.indexOf(12, 8), 0x22, terms, 3, 4, {}, {}, 5};
    const std::vector<std::string> lines = linesOf(startSurveyText(grid, {first, second}, true));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(tileText(reportLineTile(lines[0])), "none") << lines[0];
    EXPECT_EQ(tileText(reportLineTile(lines[1])), "(6, 5)") << lines[1];
    EXPECT_EQ(tileText(reportLineTile(lines[2])), "(12, 8)") << lines[2];
}

TEST(ReportLineTile, OtherFormsAndLinesOfNoTile) {
    const struct {
        const char* line;
        const char* tile;
    } cases[] = {
        {"tilewerk: warning: map.bmp: 1 painted item lies where the game does not allow it: Wines at pixel (12, 7) "
         "on ocean (it lies on plains)",
         "(12, 7)"},
        {"A start location at (5, 4) is not a tile of the map.", "none"},
        // A start's number may have two digits; a count before a word names no tile.
        {"  12 (41, 7) grassland: score 130, food surplus +2 at size 3, river, 21 land tiles in its radius", "(40, 7)"},
        {"  3 tiles: land made coast", "none"},
        {"  12(41, 7) grassland", "none"},
        {"map.bmp: 60x60, allowed for the last edition (1800 tiles)", "none"},
        {"  and 3 more colours, 9 pixels", "none"},
        {"  tile (x, 2), sampled", "none"},
        {"  tile (4, 2", "none"},
        {"  tile (99999999, 2), sampled at pixel (4, 2)", "(4, 2)"},
        {"", "none"},
    };
    for (const auto& c : cases) EXPECT_EQ(tileText(reportLineTile(c.line)), c.tile) << c.line;
}

}  // namespace
