/*
 * Translates each nibble of a terrain code by itself; marsh and volcano do not survive a round
 * trip, coming back as jungle and mountains.
 */
#include "map/terrain_numbering.h"

namespace {

constexpr uint8_t firstEditionNibble[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 6, 9, 10, 11, 14, 15};

}  // namespace

uint8_t firstEditionCode(uint8_t lastEditionCode) {
    // 0x2D becomes 0x2B: 2 stays, 13 maps to 11.
    return uint8_t(firstEditionNibble[lastEditionCode >> 4] << 4 | firstEditionNibble[lastEditionCode & 0x0F]);
}

uint8_t lastEditionNibble(uint8_t firstEditionNibble) {
    if (firstEditionNibble <= 8) return firstEditionNibble;
    return firstEditionNibble <= 11 ? uint8_t(firstEditionNibble + 2) : 15;
}

uint8_t lastEditionCode(uint8_t firstEditionCode) {
    return uint8_t(lastEditionNibble(firstEditionCode >> 4) << 4 | lastEditionNibble(firstEditionCode & 0x0F));
}
