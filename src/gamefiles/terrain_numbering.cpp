/*
 * Renumbers a terrain byte by passing its high and low nibbles separately through one table: 0xB9
 * becomes 0x98.
 */
#include "gamefiles/terrain_numbering.h"

namespace {

constexpr uint8_t firstEditionNibble[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 6, 9, 10, 11, 14, 15};

}  // namespace

uint8_t firstEditionCode(uint8_t lastEditionCode) {
    return uint8_t(firstEditionNibble[lastEditionCode >> 4] << 4 | firstEditionNibble[lastEditionCode & 0x0F]);
}
