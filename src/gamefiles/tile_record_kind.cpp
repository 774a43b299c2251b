/*
 * Picks a tile record's code offset and numbering by its length field, using the constants of the
 * layout headers; a length not listed gives nullopt.
 */
#include "gamefiles/tile_record_kind.h"
#include "layouts/first_edition.h"
#include "layouts/last_edition.h"

std::optional<TileRecordKind> tileRecordKind(uint32_t lengthField) {
    switch (lengthField) {
        case first_edition::tileLengthOfVersion2:
        case first_edition::tileLengthOfVersions3And4:
        case first_edition::secondEditionTileLength: return TileRecordKind{first_edition::terrainAt, false};
        case last_edition::tileLength: return TileRecordKind{last_edition::terrainAt, true};
        default: return std::nullopt;
    }
}
