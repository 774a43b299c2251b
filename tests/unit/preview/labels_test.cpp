/*
 * Runs labelUnits and labelCity against hand-filled unit and city lists and reads back what the
 * headless platform recorded as drawn. The position of a label comes from the tile, the zoom
 * factor and the scroll offset, all of them program state, so each test sets what it needs before
 * the calls. Labels are recorded in call order, which is why the tests can address them by index.
 */
#include <gtest/gtest.h>
#include "gamefiles/game_records.h"
#include "map/view_state.h"
#include "platform/headless_record.h"
#include "preview/labels.h"
#include "test_support.h"

using namespace testing_support;

namespace {

class LabelsTest : public ProgramStateTest {
protected:
    void SetUp() override {
        ProgramStateTest::SetUp();
        // Both lists and the flag are globals that the label functions work on. The base set-up
        // runs first, so these values are the ones a test starts from.
        unitList.clear();
        cityList.clear();
        labelShown = 0;
    }
    const std::vector<DrawnLabel>& drawn() { return headlessRecord().labels; }
};

// The box is 100 wide and 16 high at every zoom; a test therefore gives its left and top alone.
void expectLabel(const DrawnLabel& label, int32_t left, int32_t top, const std::string& text) {
    EXPECT_EQ(label.rect.left, left);
    EXPECT_EQ(label.rect.top, top);
    EXPECT_EQ(label.rect.right, left + 100);
    EXPECT_EQ(label.rect.bottom, top + 16);
    EXPECT_EQ(label.text, text);
}

TEST_F(LabelsTest, EveryUnitOnTheTileGetsALineBelowTheCityItsTwoLinesAbove) {
    zoomFactor = 2;
    // Three of the five units stand on (7, 5) and are drawn in list order. (7, 6) is a neighbour,
    // and (5, 7) catches x and y being swapped.
    unitList = {{7, 5, 1, 4}, {7, 6, 1, 9}, {7, 5, 2, -1}, {5, 7, 1, 8}, {7, 5, 30, 12}};
    cityList = {CityRecord{7, 5, 3, "Tenochtitlan", 0}, CityRecord{5, 7, 3, "Elsewhere", 2}};
    labelUnits(7, 5);
    labelCity(7, 5);
    ASSERT_EQ(drawn().size(), 5u);
    // Tile (7, 5) at x2 has its corner at (14, 10).
    expectLabel(drawn()[0], 30, 30, "Unit Type: 4");
    expectLabel(drawn()[1], 30, 46, "Unit Type: -1");
    expectLabel(drawn()[2], 30, 62, "Unit Type: 12");
    expectLabel(drawn()[3], 30, -10, "Tenochtitlan");
    expectLabel(drawn()[4], 30, 6, "Population: 0");
    EXPECT_EQ(labelShown, 1);
}

// On a scrolled view the tile's corner moves by the offset, and the labels with it.
TEST_F(LabelsTest, TheLabelsFollowTheScrolledView) {
    zoomFactor = 4;
    scrollX = 300;
    scrollY = 200;
    unitList = {{100, 60, 1, 4}};
    cityList = {CityRecord{100, 60, 3, "Tula", 5}};
    labelUnits(100, 60);
    labelCity(100, 60);
    ASSERT_EQ(drawn().size(), 3u);
    // Tile (100, 60) at x4 has its corner at (400, 240), shown at (100, 40).
    expectLabel(drawn()[0], 116, 60, "Unit Type: 4");
    expectLabel(drawn()[1], 116, 20, "Tula");
    expectLabel(drawn()[2], 116, 36, "Population: 5");
}

TEST_F(LabelsTest, AnEmptyTileDrawsNothingAndLeavesTheFlag) {
    unitList = {{1, 1, 0, 0}};
    cityList = {CityRecord{2, 2, 0, "A", 1}};
    labelUnits(3, 3);
    labelCity(3, 3);
    // Coordinates outside the map match no record and must be as harmless as an empty tile.
    labelUnits(-1, 1);
    labelCity(-1, 65535);
    EXPECT_TRUE(drawn().empty());
    EXPECT_EQ(labelShown, 0);
}

TEST_F(LabelsTest, CityOnTheTopRowAndPlainZoom) {
    cityList = {CityRecord{0, 0, 0, "Top", -7}};
    labelCity(0, 0);
    ASSERT_EQ(drawn().size(), 2u);
    expectLabel(drawn()[0], 16, -20, "Top");
    expectLabel(drawn()[1], 16, -4, "Population: -7");
}

TEST_F(LabelsTest, LongNamesAreDrawnWholeUpToTheirZeroByteAndAtMost160Characters) {
    const std::string long100(100, 'n');
    const std::string long200(200, 'm');
    // The explicit length 8 keeps the zero byte and what follows it inside the string; built from
    // the literal alone, it would end at "Cut" and test nothing.
    cityList = {CityRecord{1, 1, 0, long100, 1}, CityRecord{2, 2, 0, std::string("Cut\0here", 8), 1},
                CityRecord{3, 3, 0, long200, 1}};
    labelCity(1, 1);
    labelCity(2, 2);
    labelCity(3, 3);
    ASSERT_EQ(drawn().size(), 6u);
    // Each city draws its name and then its population, so the names are at 0, 2 and 4.
    EXPECT_EQ(drawn()[0].text, long100);
    EXPECT_EQ(drawn()[2].text, "Cut");
    EXPECT_EQ(drawn()[4].text, std::string(160, 'm'));
}

}  // namespace
