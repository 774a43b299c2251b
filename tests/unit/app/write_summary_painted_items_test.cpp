// What the window's summary says of the painted items that were misplaced: those moved and
// those left out told apart, each item on a line of its own.
#include <gtest/gtest.h>
#include "app/write_summary.h"

namespace {

LastScenarioReport withMisplaced(size_t moved, size_t leftOut) {
    LastScenarioReport r;
    r.written = true;
    r.width = 16;
    r.height = 16;
    r.continents = 1;
    r.paintedFeatures.repaired = true;
    // Taken in turns while both last, so that neither the order nor the first item decides.
    for (size_t k = 0; moved + leftOut > 0; ++k) {
        const bool move = leftOut == 0 || (moved > 0 && k % 2 == 0);
        (move ? moved : leftOut) -= 1;
        r.paintedFeatures.misplaced.push_back({PaintedItemKind::goodyHut, 0xDD, 0, k,
                                               move ? std::optional<size_t>(100 + k) : std::nullopt});
    }
    return r;
}

// The summary's lines that begin with start, and those that end with end.
size_t linesBeginning(const std::string& text, const std::string& start) {
    size_t n = 0;
    for (size_t at = text.find("\n" + start); at != std::string::npos; at = text.find("\n" + start, at + 1)) ++n;
    return n;
}
size_t linesEnding(const std::string& text, const std::string& end) {
    size_t n = 0;
    for (size_t at = text.find(end + "\n"); at != std::string::npos; at = text.find(end + "\n", at + 1)) ++n;
    return n;
}

TEST(WriteSummaryPaintedItems, MovedAndLeftOutEachWithTheirOwnLines) {
    const struct {
        size_t moved, leftOut;
    } cases[] = {{3, 2}, {1, 4}, {5, 0}, {0, 1}};
    for (const auto& c : cases) {
        const LastScenarioReport r = withMisplaced(c.moved, c.leftOut);
        size_t moved = 0;
        for (const MisplacedItem& m : r.paintedFeatures.misplaced) moved += m.movedTo.has_value();
        ASSERT_EQ(moved, c.moved) << "the fixture's own count";
        WrittenFrom from;
        from.options.painted = MapFeatures{};
        from.options.features.huts = FeatureSource::painted;
        from.map = "m.bmp";
        from.layer = "f.bmp";
        const std::string text = lastEditionWriteSummary("a.biq", r, from);
        SCOPED_TRACE(text);
        // Each moved item on a line of its own, naming where it went; each left-out one as a
        // warning about the layer.
        EXPECT_EQ(linesBeginning(text, "Moved "), c.moved);
        EXPECT_EQ(linesEnding(text, "is left out: no tile of the map allows it"), c.leftOut);
        EXPECT_EQ(linesBeginning(text, "f.bmp: "), c.leftOut);
    }
}

}  // namespace
