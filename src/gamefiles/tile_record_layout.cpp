/*
 * Maps a length field to a fixed TileRecordLayout by literal values; any other length gives
 * nullopt.
 */
#include "gamefiles/tile_record_layout.h"

std::optional<TileRecordLayout> tileRecordLayout(uint32_t lengthField) {
    switch (lengthField) {
        case 22:
        case 23:
        case 29: return TileRecordLayout{15, false};
        case 45: return TileRecordLayout{38, true};
        default: return std::nullopt;
    }
}
