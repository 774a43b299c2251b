/*
 * Picks a graphics sheet for a tile and one of three digits for a corner, in two ways. The seeded
 * chooser draws from a generator whose state moves on with each draw, so repeating its choices
 * takes the same seed and the same order of calls. The replay chooser returns what the stored
 * tiles hold; where that is absent or not permitted, it counts a disagreement and takes the first
 * permitted option.
 */
#include "scenario/graphics_choosers.h"

SeededGraphicsChooser::SeededGraphicsChooser(uint32_t seed) : state_(uint64_t(seed) * 0x9E3779B97F4A7C15ull + 1) {}

uint32_t SeededGraphicsChooser::below(uint32_t bound) {
    // splitmix64: small, fast, and the same on every platform.
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Scales the upper 32 bits to the range by multiplying, so the result stays under any bound
    // above 0.
    return uint32_t((z >> 32) * bound >> 32);
}

int SeededGraphicsChooser::chooseSheet(size_t, const SheetSet& candidates, bool) {
    constexpr int xggc = 5;
    int sheets[sheetCount];
    int count = 0;
    for (int sheet = 0; sheet < sheetCount; ++sheet)
        if (candidates[size_t(sheet)]) sheets[count++] = sheet;
    // Coast with grassland: the four sheets 0, 1, 2 and 5 hold it; the editor leaned to xggc.
    if (count == 4 && candidates[xggc] && candidates[0] && candidates[1] && candidates[2]) {
        const uint32_t roll = below(100);
        if (roll < 49) return xggc;
        // Rolls 49 to 99 are 51 values, 17 for each of the sheets 0, 1 and 2: roll 65 gives 48 /
        // 51 = 0, roll 66 gives 51 / 51 = 1.
        return sheets[(roll - 49) * 3 / 51];
    }
    return sheets[below(uint32_t(count))];
}

int SeededGraphicsChooser::chooseDigit(size_t, int, int, const std::array<bool, 3>& digits) {
    int held[3];
    int count = 0;
    for (int k = 0; k < 3; ++k)
        if (digits[size_t(k)]) held[count++] = k;
    return held[below(uint32_t(count))];
}

int ReplayGraphicsChooser::chooseSheet(size_t tileIndex, const SheetSet& candidates, bool) {
    if (tileIndex < stored_.size()) {
        const int sheet = stored_[tileIndex].sheet;
        if (sheet < sheetCount && candidates[size_t(sheet)]) return sheet;
    }
    ++disagreements_;
    for (int sheet = 0; sheet < sheetCount; ++sheet)
        if (candidates[size_t(sheet)]) return sheet;
    return 0;
}

int ReplayGraphicsChooser::chooseDigit(size_t tileIndex, int corner, int, const std::array<bool, 3>& digits) {
    if (tileIndex < stored_.size()) {
        int digit = stored_[tileIndex].image;
        // The image number holds one base-3 digit per corner, corner 0 lowest: image 5 gives 2 for
        // corner 0 and 1 for corner 1.
        for (int k = 0; k < corner; ++k) digit /= 3;
        digit %= 3;
        if (digits[size_t(digit)]) return digit;
    }
    ++disagreements_;
    for (int k = 0; k < 3; ++k)
        if (digits[size_t(k)]) return k;
    return 0;
}
