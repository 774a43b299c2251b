#include "biq/terrain_graphics.h"

namespace {
using C = TileClass;
}

const std::array<std::array<TileClass, 3>, sheetCount> sheetClasses{{
    {C::tundra, C::grassland, C::coast},
    {C::plains, C::grassland, C::coast},
    {C::desert, C::grassland, C::coast},
    {C::desert, C::plains, C::coast},
    {C::desert, C::grassland, C::plains},
    {C::grassland, C::grassland, C::coast},
    {C::coast, C::sea, C::ocean},
    {C::sea, C::sea, C::sea},
    {C::ocean, C::ocean, C::ocean},
}};

// For each of the 256 sets of class bits (bits 0-6 desert .. ocean), the sheets that hold
// every class of it. Made once before main, from sheetClasses (constant-initialised, so ready
// before any dynamic initialisation).
const std::array<uint16_t, 256> holdingSheetsOfSet = [] {
    std::array<uint16_t, 256> t{};
    for (unsigned set = 0; set < 256; ++set) {
        for (int sheet = 0; sheet < sheetCount; ++sheet) {
            unsigned held = 0;
            for (TileClass c : sheetClasses[size_t(sheet)]) held |= classBit(c);
            if ((set & ~held) == 0) t[set] |= uint16_t(1u << sheet);
        }
    }
    return t;
}();

namespace {

unsigned setOf(const std::array<TileClass, 4>& corners) {
    return classBit(corners[0]) | classBit(corners[1]) | classBit(corners[2]) | classBit(corners[3]);
}

// The dedicated sheets of a junction whose four corners are one on-map class.
uint16_t pureSheets(TileClass c) {
    switch (c) {
    case C::ocean: return 1u << 8;
    case C::sea: return 1u << 7;
    case C::coast: return 1u << 6;
    case C::grassland: return 1u << 5;
    case C::tundra: return 1u << 0;
    case C::desert: return (1u << 2) | (1u << 3) | (1u << 4);
    case C::plains: return (1u << 1) | (1u << 3) | (1u << 4);
    default: return 0;
    }
}

bool isPure(const std::array<TileClass, 4>& corners) {
    return corners[0] < C::offMap && corners[1] == corners[0] && corners[2] == corners[0] && corners[3] == corners[0];
}

// The lowest set bit of a non-zero mask of at most 9 bits, by table: the art pass asks it
// five times a tile, and a counting loop's branches mispredict on a varied map.
constexpr std::array<int8_t, 512> lowestBitTable = [] {
    std::array<int8_t, 512> t{};
    for (unsigned m = 1; m < 512; ++m) {
        int bit = 0;
        while (!((m >> bit) & 1u)) ++bit;
        t[m] = int8_t(bit);
    }
    return t;
}();
int lowestBit(unsigned mask) { return lowestBitTable[mask & 511u]; }

// The digits at which each sheet holds each class (bits 0-2), from sheetClasses.
const std::array<std::array<uint8_t, 7>, sheetCount> digitsOfClass = [] {
    std::array<std::array<uint8_t, 7>, sheetCount> t{};
    for (int sheet = 0; sheet < sheetCount; ++sheet)
        for (int k = 0; k < 3; ++k) t[size_t(sheet)][size_t(sheetClasses[size_t(sheet)][size_t(k)])] |= uint8_t(1u << k);
    return t;
}();

}  // namespace

std::vector<TileGraphics> computeTerrainGraphics(const std::vector<uint8_t>& bases, int32_t width, int32_t height,
                                                 bool xWrap, GraphicsChooser& chooser) {
    std::vector<TileGraphics> graphics(bases.size(), TileGraphics{0, 8});
    const auto& holding = holdingSheetsOfSet;
    const auto& digitsOf = digitsOfClass;
    forEachJunction(bases, TileGrid(width, height, xWrap), [&](size_t index, const std::array<TileClass, 4>& corners) {
        const bool pure = isPure(corners);
        const uint16_t candidates = pure ? pureSheets(corners[0]) : holding[setOf(corners)];
        if (candidates == 0) return;
        int sheet = lowestBit(candidates);
        if (candidates & (candidates - 1)) {  // more than one: the chooser's turn
            const int chosen = chooser.chooseSheet(index, candidates, pure);
            // A chooser's slip never draws wrong.
            if (chosen >= 0 && chosen < sheetCount && ((candidates >> chosen) & 1u)) sheet = chosen;
        }
        std::array<int, 4> digits{};
        DigitChoices choices{};
        bool anyChoice = false;
        for (size_t corner = 0; corner < 4; ++corner) {
            const TileClass c = corners[corner];
            if (c == C::offMap) {
                digits[corner] = sheet <= 3 ? 2 : 0;
                continue;
            }
            const uint8_t held = digitsOf[size_t(sheet)][size_t(c)];
            digits[corner] = lowestBit(held);
            if (held & (held - 1)) {
                choices[corner] = held;
                anyChoice = true;
            }
        }
        if (anyChoice) {
            std::array<int, 4> chosen = digits;
            chooser.chooseDigits(index, sheet, choices, chosen);
            for (size_t corner = 0; corner < 4; ++corner) {
                const int d = chosen[corner];
                if (choices[corner] && d >= 0 && d < 3 && ((choices[corner] >> d) & 1u)) digits[corner] = d;
            }
        }
        graphics[index] = {uint8_t(digits[0] + 3 * digits[1] + 9 * digits[2] + 27 * digits[3]), uint8_t(sheet)};
    });
    return graphics;
}
