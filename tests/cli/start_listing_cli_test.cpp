// check lists the start locations, numbered in tile order, each with its score, food surplus
// at size 3, river, lake and coast, luxuries within 7, nearest Horses and Iron and the bonus
// resources of its radius: on a small painted map whose figures are summed here by hand, the
// same for the bitmap it would convert and for the scenario convert writes of it.
#include <gtest/gtest.h>
#include "cli_runner.h"
#include "image/bmp_encoder.h"
#include "map/terrain_palette.h"

namespace {

constexpr ColourRef white = makeColour(255, 255, 255), start = makeColour(220, 0, 0), startOnNE = makeColour(220, 50, 0);
constexpr ColourRef wheat = makeColour(255, 215, 0), cattle = makeColour(160, 160, 90), horses = makeColour(150, 75, 50);
constexpr ColourRef iron = makeColour(90, 90, 120), wines = makeColour(128, 0, 40);

class StartListingCli : public CliFolderTest {
protected:
    struct Pixel {
        int32_t x, y;
        ColourRef colour;
    };
    void writeImage(const std::string& name, ColourRef fill, const std::vector<Pixel>& pixels) {
        Image image{32, 16, std::vector<uint32_t>(32 * 16, fill)};
        for (const Pixel& p : pixels) image.pixels[size_t(p.y) * 32 + size_t(p.x)] = p.colour;
        write(name, encodeBmp24(image));
    }
    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(StartListingCli, EachStartWithItsFiguresInTileOrder) {
    copyPalette();
    // 32 x 16 plains (1/1/0, no bonus grassland to come), hills at tile (10, 14) for the Iron.
    // Starts at tiles (10, 8) and (22, 4), the second with a river along its NE edge; Wheat at
    // (8, 8) and (12, 8), Cattle at (10, 10), Wines at (14, 8), Horses at (20, 4). A tile
    // (x, y) is the pixel pair from x - y mod 2; the item is on its left pixel, the start on
    // its right.
    writeImage("map.bmp", builtInPalette()[1], {{10, 14, builtInPalette()[5]}, {11, 14, builtInPalette()[5]}});
    writeImage("features.bmp", white,
               {{11, 8, start}, {23, 4, startOnNE}, {8, 8, wheat}, {12, 8, wheat}, {10, 10, cattle}, {14, 8, wines},
                {20, 4, horses}, {10, 14, iron}});
    // By README's score, 3 x food + shields + commerce + 10 x fresh water + 5 x coast:
    //   (22, 4): 21 plains (21/21/0) and the Horses (+1 commerce): 63 + 21 + 1, its river 10: 95.
    //     At size 3 1 + 1 + 1 + 1 - 6 = -2. Wines at game distance 7 (du 2, dv 6), Iron 11,
    //     Horses 1, the other start 10.
    //   (10, 8): 21 plains, two Wheat (+2 food each) and the Cattle (+2 food, +1 shield):
    //     food 27, shields 22: 81 + 22 = 103. At size 3 1 + 3 + 3 + 3 - 6 = 4. Wines 3 away
    //     (outside the radius, at dx 4), Horses 8, Iron 4.
    const std::string heading = "2 start locations, score 95 weakest, 103 strongest: 92 %, fair:\n";
    const std::string first =
        "  1 (22, 4) plains: score 95, no food surplus at size 3 (-2), river, 21 land tiles in its radius; luxuries "
        "within 7: Wines; nearest Horses 1, Iron 11, other start 10; bonus in its radius: none\n";
    const std::string second =
        "  2 (10, 8) plains: score 103, food surplus +4 at size 3, no fresh water or coast, 21 land tiles in its "
        "radius; luxuries within 7: Wines; nearest Horses 8, Iron 4, other start 10; bonus in its radius: 1 Cattle, "
        "2 Wheat\n";
    const CliResult check = run("check map.bmp --edition last --features features.bmp");
    ASSERT_EQ(check.exitCode, 0) << check.err;
    EXPECT_TRUE(has(check.out, heading + first + second)) << check.out;
    EXPECT_TRUE(has(check.out, "2 start locations (score 95 weakest, 103 strongest: 92 %; at least 10 apart)"))
        << check.out;

    ASSERT_EQ(run("convert map.bmp -o hand.biq --features features.bmp").exitCode, 0);
    const CliResult listed = run("check hand.biq");
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    EXPECT_TRUE(has(listed.out, heading + first + second)) << listed.out;
}

}  // namespace
