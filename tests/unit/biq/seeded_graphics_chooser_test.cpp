// The seeded choices come out in the proportions the game's editor showed on real files
// (docs/formats.md, "Terrain graphics": coast with grassland on xggc 49 % and about 17 % on each other holding sheet;
// pure desert and pure plains a third on each of their sheets; duplicated digits even), and
// the same seed gives the same choices.
#include <gtest/gtest.h>
#include "biq/graphics_choosers.h"

namespace {

SheetSet sheets(std::initializer_list<int> marked) {
    SheetSet s = 0;
    for (int k : marked) s = SheetSet(s | (1u << k));
    return s;
}

struct Proportion {
    const char* what;
    SheetSet candidates;
    std::vector<std::pair<int, double>> expected;  // sheet, share
};

TEST(SeededGraphicsChooser, ChoosesInTheProportionsOfTheRealFiles) {
    const Proportion cases[] = {
        {"coast with grassland", sheets({0, 1, 2, 5}), {{5, 0.49}, {0, 0.17}, {1, 0.17}, {2, 0.17}}},
        {"pure desert", sheets({2, 3, 4}), {{2, 1 / 3.0}, {3, 1 / 3.0}, {4, 1 / 3.0}}},
        {"coast with desert", sheets({2, 3}), {{2, 0.5}, {3, 0.5}}},
    };
    constexpr int draws = 40000;
    for (const Proportion& c : cases) {
        SeededGraphicsChooser chooser(7);
        std::array<int, sheetCount> counts{};
        for (int k = 0; k < draws; ++k) ++counts[size_t(chooser.chooseSheet(size_t(k), c.candidates, false))];
        int total = 0;
        for (const auto& [sheet, share] : c.expected) {
            EXPECT_NEAR(counts[size_t(sheet)] / double(draws), share, 0.015) << c.what << ", sheet " << sheet;
            total += counts[size_t(sheet)];
        }
        EXPECT_EQ(total, draws) << c.what << ": only holding sheets are chosen";
    }
    SeededGraphicsChooser chooser(7);
    // Grassland on xggc (digits 0 and 1) at the first corner, ocean on wooo (0-2) at the last.
    std::array<int, 3> firstCorner{}, lastCorner{};
    for (int k = 0; k < draws; ++k) {
        std::array<int, 4> digits{9, 9, 9, 9};
        chooser.chooseDigits(size_t(k), 5, {3, 0, 0, 7}, digits);
        ASSERT_EQ(digits[1], 9) << "a corner without a choice is left alone";
        ++firstCorner[size_t(digits[0])];
        ++lastCorner[size_t(digits[3])];
    }
    EXPECT_EQ(firstCorner[2], 0);
    EXPECT_NEAR(firstCorner[0] / double(draws), 0.5, 0.015);
    for (int d = 0; d < 3; ++d) EXPECT_NEAR(lastCorner[size_t(d)] / double(draws), 1 / 3.0, 0.015) << d;
}

TEST(SeededGraphicsChooser, SameSeedSameChoicesOtherSeedOthers) {
    SeededGraphicsChooser a(99), b(99), c(100);
    int same = 0, differ = 0;
    for (int k = 0; k < 1000; ++k) {
        const int x = a.chooseSheet(0, sheets({0, 1, 2, 5}), false);
        same += x == b.chooseSheet(0, sheets({0, 1, 2, 5}), false);
        differ += x != c.chooseSheet(0, sheets({0, 1, 2, 5}), false);
    }
    EXPECT_EQ(same, 1000);
    EXPECT_GT(differ, 300);
}

}  // namespace
