/*
 * Settles the open choices of the terrain-art rule by picking a set bit from a mask of what the
 * rule allows. One chooser draws from a seeded generator, so its results depend on the order of
 * the calls; the other looks up stored graphics by tile index and counts each choice it cannot
 * honour.
 */
#include "biq/graphics_choosers.h"

SeededGraphicsChooser::SeededGraphicsChooser(uint32_t seed) : random_(SeededRandom::forTerrainArt(seed)) {}

int SeededGraphicsChooser::chooseSheet(size_t, const SheetSet& candidates, bool) {
    constexpr int xggc = 5;
    int sheets[sheetCount];
    int count = 0;
    for (int sheet = 0; sheet < sheetCount; ++sheet)
        if ((candidates >> sheet) & 1u) sheets[count++] = sheet;
    // Coast with grassland: the four sheets 0, 1, 2 and 5 hold it; the editor leaned to xggc.
    constexpr SheetSet coastWithGrassland = (1u << 0) | (1u << 1) | (1u << 2) | (1u << xggc);
    if (candidates == coastWithGrassland) {
        const uint32_t roll = random_.sixteenBitsBelow(100);
        if (roll < 49) return xggc;
        // Rolls 49 to 99 fall on the first three entries, 17 rolls each: 49 gives entry 0, 66
        // entry 1, 99 entry 2.
        return sheets[(roll - 49) * 3 / 51];
    }
    return sheets[random_.sixteenBitsBelow(uint32_t(count))];
}

namespace {
// The marked digits of a choice mask (bits 0-2), in order, and how many.
struct Marked {
    int8_t count;
    int8_t digit[3];
};
constexpr Marked markedDigits[8] = {{0, {0, 0, 0}}, {1, {0, 0, 0}}, {1, {1, 0, 0}}, {2, {0, 1, 0}},
                                    {1, {2, 0, 0}}, {2, {0, 2, 0}}, {2, {1, 2, 0}}, {3, {0, 1, 2}}};
}  // namespace

void SeededGraphicsChooser::chooseDigits(size_t, int, const DigitChoices& choices, std::array<int, 4>& digits) {
    for (size_t corner = 0; corner < 4; ++corner) {
        const Marked& m = markedDigits[choices[corner] & 7u];
        // A corner with fewer than two marked digits keeps the caller's digit and uses no draw.
        if (m.count > 1) digits[corner] = m.digit[random_.sixteenBitsBelow(uint32_t(m.count))];
    }
}

int ReplayGraphicsChooser::chooseSheet(size_t tileIndex, const SheetSet& candidates, bool) {
    if (tileIndex < stored_.size()) {
        const int sheet = stored_[tileIndex].sheet;
        if (sheet < sheetCount && ((candidates >> sheet) & 1u)) return sheet;
    }
    // Counts choices, not tiles: chooseDigits adds one per failing corner, so one tile can add up
    // to five.
    ++disagreements_;
    for (int sheet = 0; sheet < sheetCount; ++sheet)
        if ((candidates >> sheet) & 1u) return sheet;
    return 0;
}

void ReplayGraphicsChooser::chooseDigits(size_t tileIndex, int, const DigitChoices& choices, std::array<int, 4>& digits) {
    // The image number holds a base-3 digit per corner, corner 0 lowest: image 50 reads as 2, 1,
    // 2, 1.
    int place = 1;
    for (size_t corner = 0; corner < 4; ++corner, place *= 3) {
        if (!choices[corner]) continue;
        const int stored = tileIndex < stored_.size() ? stored_[tileIndex].image / place % 3 : -1;
        if (stored >= 0 && ((choices[corner] >> stored) & 1u)) {
            digits[corner] = stored;
        } else {
            ++disagreements_;  // the rule's first digit stays
        }
    }
}
