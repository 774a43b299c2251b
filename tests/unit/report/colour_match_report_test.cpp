// The likely cause of many unmatched pixels, told from the file's origin, in both fronts'
// words; and nothing said for a tenth or fewer.
#include <gtest/gtest.h>
#include "map/last_terrain_slots.h"
#include "map/terrain_palette.h"
#include "report/colour_match_report.h"
#include "test_support.h"

namespace {

// One origin with the start of the cause it must lead to. The number beside the format is the bits
// a pixel.
struct CauseCase {
    ImageOrigin origin;
    int64_t nearMissPixels;  // of 200 unmatched
    const char* cause;
};

// The rows show which cause wins when several fit. A bitmap of 16 or 32 bits is explained by its
// depth and a PNG by its format, even where all 200 unmatched pixels are near misses. Only for the
// other bitmaps does the near-miss share decide, and it must be more than half: 101 of 200 is
// "most of them", 100 is not.
TEST(ColourMatchReportTest, TheCauseIsToldFromTheFile) {
    const CauseCase cases[] = {
        {{ImageOrigin::Format::bmp, 16}, 0, "the bitmap is stored in 16 bits a pixel"},
        {{ImageOrigin::Format::bmp, 32}, 200, "the bitmap is stored in 32 bits a pixel"},
        {{ImageOrigin::Format::png, 24}, 200, "it is a PNG, which paint programs save with smoothed edges"},
        {{ImageOrigin::Format::png, 8}, 0, "it is a PNG"},
        {{ImageOrigin::Format::bmp, 24}, 101, "most of them are near-miss colours"},
        {{ImageOrigin::Format::bmp, 24}, 100, "they lie between the palette's colours, as a soft brush"},
        {{ImageOrigin::Format::bmp, 8}, 0, "they lie between the palette's colours"},
    };
    for (const CauseCase& c : cases) {
        SCOPED_TRACE(c.cause);
        // 200 of 1000 is a fifth, well above the tenth at which the line appears, so a missing
        // line here is never due to the threshold.
        const auto line = unmatchedCauseLine(200, 1000, c.nearMissPixels, c.origin, "map.bmp", Front::commandLine);
        ASSERT_TRUE(line);
        EXPECT_TRUE(line->warning);
        EXPECT_EQ(line->file, "map.bmp");
        // A find result of 0 means that the text starts with these words. The cause is compared as
        // a prefix, so a row may give just its opening words.
        EXPECT_EQ(line->text.find(std::string("more than a tenth of the sampled pixels match no colour, most likely "
                                              "because ") + c.cause),
                  0u)
            << line->text;
        EXPECT_NE(line->text.find("; --nearest matches each pixel"), std::string::npos);
        // The same facts for the window: the cause stays, but the cure must name the option in the
        // dialog and not the flag.
        const auto window = unmatchedCauseLine(200, 1000, c.nearMissPixels, c.origin, "", Front::window);
        ASSERT_TRUE(window);
        EXPECT_NE(window->text.find(c.cause), std::string::npos);
        EXPECT_EQ(window->text.find("--nearest"), std::string::npos);
        EXPECT_NE(window->text.find("tick \"Match nearest colours\" in the options of \"Generate Map As...\""),
                  std::string::npos);
    }
}

TEST(ColourMatchReportTest, ATenthOrFewerUnmatchedIsNotExplained) {
    const ImageOrigin bits16{ImageOrigin::Format::bmp, 16};
    // 100 of 1000 is exactly a tenth and still says nothing; one pixel more brings the line. With
    // nothing sampled, 0 of 0 must give no line either.
    EXPECT_FALSE(unmatchedCauseLine(100, 1000, 0, bits16, "m", Front::commandLine));
    EXPECT_TRUE(unmatchedCauseLine(101, 1000, 0, bits16, "m", Front::commandLine));
    EXPECT_FALSE(unmatchedCauseLine(0, 0, 0, bits16, "m", Front::commandLine));
}

TEST(ColourMatchReportTest, NearMissesNameTheirNearestColour) {
    const std::vector<MatchedColour> colours = {{makeColour(10, 20, 30), "first"}, {makeColour(200, 100, 50), "second"}};
    // Colour (201, 100, 50) with 3 pixels, the first at (4, 5), then the index of its nearest
    // colour in the list and the distance. Index 1 is "second", and 0.44 is printed with one
    // decimal as 0.4.
    const std::vector<NearMissColour> near = {{{makeColour(201, 100, 50), 3, 4, 5}, {1, 0.44}}};
    const std::string text = nearMissText(near, colours, 6.0, Front::commandLine);
    EXPECT_NE(text.find("  #C96432        3 pixels, first at (4, 5): nearest second #C86432, delta E 0.4\n"),
              std::string::npos)
        << text;
    // No near misses give an empty text, without a heading left standing alone.
    EXPECT_EQ(nearMissText({}, colours, 6.0, Front::commandLine), "");
    EXPECT_NE(nearMissText(near, colours, 6.0, Front::window).find("\"Match nearest colours\" matches them"),
              std::string::npos);
}

// Of a picture's colours of no slot: marsh is one of the last edition's own, not unmatched
// there; a colour one step off a slot's is a near miss; a palette of no colour explains
// nothing.
class UnmatchedCauseOfTest : public testing_support::ProgramStateTest {};

TEST_F(UnmatchedCauseOfTest, TheEditionsColoursAndTheNearMissesCount) {
    const ColourRef marsh = lastTerrainColours[0];
    const ColourRef desert = builtInPalette()[0];
    // One step down in red alone. The cast keeps the value in a byte, which works because desert's
    // red is not 0.
    const ColourRef nearDesert = makeColour(uint8_t(redOf(desert) - 1), greenOf(desert), blueOf(desert));
    const ImageOrigin plain{ImageOrigin::Format::bmp, 24};
    const std::vector<UnmatchedColour> marshOnly = {{marsh, 200, 0, 0}};
    // The bool says whether the last edition's own colours count as matched. Without them marsh is
    // 200 unmatched pixels of 1000; with them nothing is unmatched and no cause is given.
    EXPECT_TRUE(unmatchedCauseOf(marshOnly, 1000, false, 6.0, plain, "m", Front::commandLine));
    EXPECT_FALSE(unmatchedCauseOf(marshOnly, 1000, true, 6.0, plain, "m", Front::commandLine));
    // 250 of 1000 are unmatched, and 150 of these lie one step off desert. At a limit of 6.0 that
    // is more than half, so near misses are the cause; at 0.1 not even they are near, and the same
    // list reads as blended colours.
    const std::vector<UnmatchedColour> nearMisses = {{nearDesert, 150, 0, 0}, {makeColour(1, 2, 3), 100, 2, 0}};
    const auto cause = unmatchedCauseOf(nearMisses, 1000, true, 6.0, plain, "m", Front::commandLine);
    ASSERT_TRUE(cause);
    EXPECT_NE(cause->text.find("most of them are near-miss colours"), std::string::npos) << cause->text;
    const auto blend = unmatchedCauseOf(nearMisses, 1000, true, 0.1, plain, "m", Front::commandLine);
    ASSERT_TRUE(blend);
    EXPECT_NE(blend->text.find("they lie between the palette's colours"), std::string::npos) << blend->text;
    // Both tables are emptied, since either could still supply a colour to compare with.
    terrainPalette.fill(invalidColour);
    lastTerrainColours.fill(invalidColour);
    EXPECT_FALSE(unmatchedCauseOf(nearMisses, 1000, true, 6.0, plain, "m", Front::commandLine));
}

}  // namespace
