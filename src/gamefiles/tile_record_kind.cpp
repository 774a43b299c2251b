#include "gamefiles/tile_record_kind.h"
#include "layouts/first_edition.h"
#include "layouts/last_edition.h"

std::optional<TileRecordLayout> tileRecordLayout(uint32_t lengthField) {
    switch (lengthField) {
        case first_edition::tileLengthOfVersion2:
        case first_edition::tileLengthOfVersions3And4:
        case first_edition::secondEditionTileLength: return TileRecordLayout{first_edition::terrainAt, false};
        case last_edition::tileLength: return TileRecordLayout{last_edition::terrainAt, true};
        default: return std::nullopt;
    }
}
