// What the window's summary says of the painted items that were misplaced: those moved and
// those left out counted apart, each count with its own sentence.
#include <gtest/gtest.h>
#include "app/write_summary.h"

namespace {

LaterScenarioReport withMisplaced(size_t moved, size_t leftOut) {
    LaterScenarioReport r;
    r.written = true;
    r.width = 16;
    r.height = 16;
    r.continents = 1;
    r.paintedFeatures.repaired = true;
    // Taken in turns while both last, so that neither the order nor the first item decides.
    for (size_t k = 0; moved + leftOut > 0; ++k) {
        const bool move = leftOut == 0 || (moved > 0 && k % 2 == 0);
        (move ? moved : leftOut) -= 1;
        r.paintedFeatures.misplaced.push_back({PaintedItemKind::goodyHut, 0, k, 0xDD,
                                               move ? std::optional<size_t>(100 + k) : std::nullopt});
    }
    return r;
}

bool says(const std::string& text, const std::string& line) { return text.find("\n" + line + "\n") != std::string::npos; }

TEST(WriteSummaryPaintedItems, MovedAndLeftOutEachWithTheirOwnCount) {
    const struct {
        size_t moved, leftOut;
        const char* movedLine;
        const char* leftOutLine;
    } cases[] = {
        {3, 2, "3 painted items were moved to the nearest tile that allows it.",
         "2 painted items are left out: no tile of the map allows it."},
        {1, 4, "1 painted item was moved to the nearest tile that allows it.",
         "4 painted items are left out: no tile of the map allows it."},
        {5, 0, "5 painted items were moved to the nearest tile that allows it.", nullptr},
        {0, 1, nullptr, "1 painted item is left out: no tile of the map allows it."},
    };
    for (const auto& c : cases) {
        const LaterScenarioReport r = withMisplaced(c.moved, c.leftOut);
        size_t moved = 0;
        for (const MisplacedItem& m : r.paintedFeatures.misplaced) moved += m.movedTo.has_value();
        ASSERT_EQ(moved, c.moved) << "the fixture's own count";
        const std::string text = laterWriteSummary("a.biq", r);
        SCOPED_TRACE(text);
        if (c.movedLine) {
            EXPECT_TRUE(says(text, c.movedLine));
        } else {
            EXPECT_EQ(text.find("moved to the nearest tile"), std::string::npos);
        }
        if (c.leftOutLine) {
            EXPECT_TRUE(says(text, c.leftOutLine));
        } else {
            EXPECT_EQ(text.find("left out: no tile"), std::string::npos);
        }
    }
}

}  // namespace
