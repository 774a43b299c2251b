/*
 * Gives each palette slot its fixed name; a slot of 16 or more yields an empty string, not null.
 */
#include "map/slot_names.h"

const char* slotName(size_t slot) {
    static const char* const names[16] = {
        "desert",       "plains",        "grassland", "tundra", "flood plain", "hills",       "mountains",  "forest/plains",
        "forest/grass", "forest/tundra", "jungle",    "sea",    "coast",       "ocean",       "unit marker", "city marker"};
    return slot < 16 ? names[slot] : "";
}
