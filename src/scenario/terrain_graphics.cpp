/*
 * Turns a grid of base terrain nibbles into a sheet and image number per tile. For each tile the
 * four classes around its north vertex are gathered, the sheets able to draw them are found, and
 * the chooser is asked only where more than one sheet or digit fits. The digits then form a base-3
 * number. The sheet table drives both the candidate search and the digits, so its row and column
 * order is part of the result.
 */
#include "scenario/terrain_graphics.h"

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

TileClass classOfBase(uint8_t base) {
    switch (base) {
    case 0: return C::desert;
    case 1: return C::plains;
    case 2: return C::grassland;
    case 3: return C::tundra;
    case 11: return C::coast;
    case 12: return C::sea;
    case 13: return C::ocean;
    default: return C::none;
    }
}

std::array<TileClass, 4> junctionClasses(const std::vector<uint8_t>& bases, int32_t width, int32_t height,
                                         bool xWrap, size_t index) {
    // Each row stores half of its columns, so width must be at least 2. With width 100, index 52
    // gives y = 1 and x = 2 * 2 + 1 = 5; the lookup below reverses it as 1 * 50 + 5 / 2 = 52.
    const int32_t half = width / 2;
    const int32_t y = int32_t(index / size_t(half));
    const int32_t x = int32_t(2 * (index % size_t(half))) + y % 2;
    auto at = [&](int32_t cx, int32_t cy) {
        if (cy < 0 || cy >= height) return C::offMap;
        if (cx < 0 || cx >= width) {
            if (!xWrap) return C::offMap;
            // The second % width brings a negative remainder into range: -1 at width 100 becomes
            // 99.
            cx = (cx % width + width) % width;
        }
        return classOfBase(bases[size_t(cy) * size_t(half) + size_t(cx / 2)]);
    };
    return {at(x, y - 2), at(x - 1, y - 1), at(x + 1, y - 1), at(x, y)};
}

namespace {

// No sheet lists none, so one corner of unknown base leaves the junction without candidates.
bool sheetHolds(int sheet, TileClass c) {
    if (c == C::offMap) c = C::coast;
    for (TileClass held : sheetClasses[size_t(sheet)])
        if (held == c) return true;
    return false;
}

// The dedicated sheets of a junction whose four corners are one on-map class.
SheetSet pureSheets(TileClass c) {
    // This narrows the choice for grassland, coast, sea and ocean, which mixed sheets hold too;
    // for desert, plains and tundra it equals what sheetsHolding finds.
    SheetSet s{};
    switch (c) {
    case C::ocean: s[8] = true; break;
    case C::sea: s[7] = true; break;
    case C::coast: s[6] = true; break;
    case C::grassland: s[5] = true; break;
    case C::tundra: s[0] = true; break;
    case C::desert: s[2] = s[3] = s[4] = true; break;
    case C::plains: s[1] = s[3] = s[4] = true; break;
    default: break;
    }
    return s;
}

bool isPure(const std::array<TileClass, 4>& corners) {
    return corners[0] != C::offMap && corners[0] != C::none && corners[1] == corners[0] && corners[2] == corners[0] &&
           corners[3] == corners[0];
}

}  // namespace

SheetSet sheetsHolding(const std::array<TileClass, 4>& corners) {
    SheetSet s{};
    for (int sheet = 0; sheet < sheetCount; ++sheet) {
        bool all = true;
        for (TileClass c : corners) all = all && sheetHolds(sheet, c);
        s[size_t(sheet)] = all;
    }
    return s;
}

bool junctionDrawable(const std::array<TileClass, 4>& corners) {
    for (bool held : sheetsHolding(corners))
        if (held) return true;
    return false;
}

std::vector<TileGraphics> computeTerrainGraphics(const std::vector<uint8_t>& bases, int32_t width, int32_t height,
                                                 bool xWrap, GraphicsChooser& chooser) {
    std::vector<TileGraphics> graphics(bases.size(), TileGraphics{0, 8});
    for (size_t index = 0; index < bases.size(); ++index) {
        const std::array<TileClass, 4> corners = junctionClasses(bases, width, height, xWrap, index);
        const bool pure = isPure(corners);
        const SheetSet candidates = pure ? pureSheets(corners[0]) : sheetsHolding(corners);
        // With several candidates, only ends as the highest-numbered one, which serves as the
        // fallback below.
        int choices = 0, only = -1;
        for (int sheet = 0; sheet < sheetCount; ++sheet) {
            if (candidates[size_t(sheet)]) {
                ++choices;
                only = sheet;
            }
        }
        // The tile keeps the image 0, sheet 8 it was filled with.
        if (choices == 0) continue;
        int sheet = choices == 1 ? only : chooser.chooseSheet(index, candidates, pure);
        if (sheet < 0 || sheet >= sheetCount || !candidates[size_t(sheet)]) sheet = only;  // a chooser's slip never draws wrong
        int image = 0;
        int weight = 1;
        // Tundra, grassland, coast, grassland on sheet 0 have digits 0, 1, 2, 1: 0 + 3 + 18 + 27 =
        // 48. The largest sum is 80, so it fits a byte.
        for (int corner = 0; corner < 4; ++corner, weight *= 3) {
            int digit = 0;
            if (corners[size_t(corner)] == C::offMap) {
                digit = sheet <= 3 ? 2 : 0;
            } else {
                std::array<bool, 3> digits{};
                int held = 0;
                for (int k = 0; k < 3; ++k) {
                    digits[size_t(k)] = sheetClasses[size_t(sheet)][size_t(k)] == corners[size_t(corner)];
                    if (digits[size_t(k)]) {
                        ++held;
                        digit = k;
                    }
                }
                // Only sheets 5, 7 and 8 repeat a class. An invalid answer leaves digit at the
                // highest match from the loop.
                if (held > 1) {
                    const int chosen = chooser.chooseDigit(index, corner, sheet, digits);
                    if (chosen >= 0 && chosen < 3 && digits[size_t(chosen)]) digit = chosen;
                }
            }
            image += digit * weight;
        }
        graphics[index] = {uint8_t(image), uint8_t(sheet)};
    }
    return graphics;
}
