#include "features/features_palette.h"
#include "features/default_rules.h"
#include "features/map_features.h"

namespace {

// Resources in the default rules' order, then the hut and the camp. None of these is a
// terrain colour, white, or a colour of the right pixel.
constexpr std::array<ColourRef, featureItemCount> itemColours{{
    makeColour(150, 75, 50),    // Horses
    makeColour(90, 90, 120),    // Iron
    makeColour(200, 200, 200),  // Saltpeter
    makeColour(30, 30, 30),     // Coal
    makeColour(90, 0, 90),      // Oil
    makeColour(0, 110, 0),      // Rubber
    makeColour(150, 180, 230),  // Aluminum
    makeColour(160, 255, 0),    // Uranium
    makeColour(128, 0, 40),     // Wines
    makeColour(120, 70, 0),     // Furs
    makeColour(200, 0, 140),    // Dyes
    makeColour(240, 190, 130),  // Incense
    makeColour(255, 150, 0),    // Spices
    makeColour(255, 250, 220),  // Ivory
    makeColour(180, 120, 240),  // Silks
    makeColour(0, 210, 210),    // Gems
    makeColour(0, 0, 150),      // Whales
    makeColour(110, 60, 160),   // Game
    makeColour(0, 150, 230),    // Fish
    makeColour(160, 160, 90),   // Cattle
    makeColour(255, 215, 0),    // Wheat
    makeColour(190, 150, 0),    // Gold
    makeColour(200, 240, 120),  // Sugar
    makeColour(255, 120, 120),  // Tropical Fruit
    makeColour(0, 230, 120),    // Oasis
    makeColour(100, 150, 80),   // Tobacco
    makeColour(255, 255, 0),    // goody hut
    makeColour(0, 0, 0),        // barbarian camp
}};

// Edge bits <-> the 4-bit edge number e of the colours (NE 1, SE 2, SW 4, NW 8).
constexpr uint8_t edgeBitOfNumber[4] = {riverEdgeNE, riverEdgeSE, riverEdgeSW, riverEdgeNW};

int edgeNumber(uint8_t edges) {
    int e = 0;
    for (int k = 0; k < 4; ++k)
        if (edges & edgeBitOfNumber[k]) e |= 1 << k;
    return e;
}

uint8_t edgeBits(int e) {
    uint8_t bits = 0;
    for (int k = 0; k < 4; ++k)
        if (e & (1 << k)) bits = uint8_t(bits | edgeBitOfNumber[k]);
    return bits;
}

// The level (0-3) of a channel value base + step * level, none for any other value.
std::optional<int> levelOf(uint8_t value, int base, int step) {
    for (int level = 0; level < 4; ++level)
        if (value == base + step * level) return level;
    return std::nullopt;
}

}  // namespace

const char* featureItemName(int32_t item) {
    if (item < 0 || item >= featureItemCount) return "nothing";
    if (item < defaultResourceTypes) return defaultResources[size_t(item)].name;
    return item == itemGoodyHut ? "Goody hut" : "Barbarian camp";
}

ColourRef featureItemColour(int32_t item) {
    return item >= 0 && item < featureItemCount ? itemColours[size_t(item)] : featuresBackground;
}

std::optional<int32_t> featureItemOfColour(ColourRef colour) {
    for (int32_t item = 0; item < featureItemCount; ++item)
        if (itemColours[size_t(item)] == colour) return item;
    return std::nullopt;
}

ColourRef startAndRiverColour(StartAndRiver what) {
    const int e = edgeNumber(what.edges);
    const int a = e & 3, b = e >> 2;
    if (what.start) return makeColour(220, uint8_t(50 * a), uint8_t(50 * b));
    if (e == 0) return featuresBackground;
    return makeColour(uint8_t(30 + 60 * a), uint8_t(30 + 60 * b), 255);
}

std::optional<StartAndRiver> startAndRiverOfColour(ColourRef colour) {
    const uint8_t red = redOf(colour), green = greenOf(colour), blue = blueOf(colour);
    if (colour == featuresBackground) return std::nullopt;
    if (red == 220) {
        const std::optional<int> a = levelOf(green, 0, 50), b = levelOf(blue, 0, 50);
        if (a && b) return StartAndRiver{true, edgeBits(*a + 4 * *b)};
    }
    if (blue == 255) {
        const std::optional<int> a = levelOf(red, 30, 60), b = levelOf(green, 30, 60);
        if (a && b && (*a | *b) != 0) return StartAndRiver{false, edgeBits(*a + 4 * *b)};
    }
    return std::nullopt;
}
