#include "biq/graphics_choosers.h"

SeededGraphicsChooser::SeededGraphicsChooser(uint32_t seed) : state_(uint64_t(seed) * 0x9E3779B97F4A7C15ull + 1) {}

uint32_t SeededGraphicsChooser::below(uint32_t bound) {
    // splitmix64 (small, fast, the same on every platform), its 64 bits taken 16 at a time:
    // most tiles ask for four digits, and a bound of at most 100 on 16 bits is even to within
    // 0.2 %.
    if (poolLeft_ == 0) {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        pool_ = z ^ (z >> 31);
        poolLeft_ = 4;
    }
    const uint32_t chunk = uint32_t(pool_ & 0xFFFF);
    pool_ >>= 16;
    --poolLeft_;
    return chunk * bound >> 16;
}

int SeededGraphicsChooser::chooseSheet(size_t, const SheetSet& candidates, bool) {
    constexpr int xggc = 5;
    int sheets[sheetCount];
    int count = 0;
    for (int sheet = 0; sheet < sheetCount; ++sheet)
        if ((candidates >> sheet) & 1u) sheets[count++] = sheet;
    // Coast with grassland: the four sheets 0, 1, 2 and 5 hold it; the editor leaned to xggc.
    constexpr SheetSet coastWithGrassland = (1u << 0) | (1u << 1) | (1u << 2) | (1u << xggc);
    if (candidates == coastWithGrassland) {
        const uint32_t roll = below(100);
        if (roll < 49) return xggc;
        return sheets[(roll - 49) * 3 / 51];
    }
    return sheets[below(uint32_t(count))];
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
        if (m.count > 1) digits[corner] = m.digit[below(uint32_t(m.count))];
    }
}

int ReplayGraphicsChooser::chooseSheet(size_t tileIndex, const SheetSet& candidates, bool) {
    if (tileIndex < stored_.size()) {
        const int sheet = stored_[tileIndex].sheet;
        if (sheet < sheetCount && ((candidates >> sheet) & 1u)) return sheet;
    }
    ++disagreements_;
    for (int sheet = 0; sheet < sheetCount; ++sheet)
        if ((candidates >> sheet) & 1u) return sheet;
    return 0;
}

void ReplayGraphicsChooser::chooseDigits(size_t tileIndex, int, const DigitChoices& choices, std::array<int, 4>& digits) {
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
