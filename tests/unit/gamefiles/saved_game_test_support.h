#pragma once
// Decoding a saved game into state of the test's own, and the probe that shows where the
// walk goes: a "LEAD" section with ownerId 77 and playerNumber 7.
#include <ostream>
#include <string>
#include <vector>
#include "game_file_builder.h"
#include "gamefiles/first_edition_save_decoder.h"
#include "map/terrain_palette.h"

// Records compare and print field by field (in the global namespace, where they are found).
inline bool operator==(const LeaderEntry& a, const LeaderEntry& b) {
    return a.ownerId == b.ownerId && a.playerNumber == b.playerNumber;
}
inline bool operator==(const UnitRecord& a, const UnitRecord& b) {
    return a.x == b.x && a.y == b.y && a.owner == b.owner && a.unitType == b.unitType;
}
inline bool operator==(const CityRecord& a, const CityRecord& b) {
    return a.x == b.x && a.y == b.y && a.owner == b.owner && a.name == b.name && a.population == b.population;
}
inline std::ostream& operator<<(std::ostream& o, const LeaderEntry& l) {
    return o << "(" << l.ownerId << ", " << l.playerNumber << ")";
}
inline std::ostream& operator<<(std::ostream& o, const UnitRecord& u) {
    return o << "(" << u.x << ", " << u.y << ", " << u.owner << ", " << u.unitType << ")";
}
inline std::ostream& operator<<(std::ostream& o, const CityRecord& c) {
    return o << "(" << c.x << ", " << c.y << ", " << int(c.owner) << ", \"" << c.name << "\", " << c.population << ")";
}

namespace game_files {

struct DecodedSave {
    Surface terrain;
    Surface display;
    int32_t mapSizeIndex = -1;
    std::vector<LeaderEntry> leaders;
    std::vector<UnitRecord> units;
    std::vector<CityRecord> cities;
    std::vector<std::string> players;
    SurfaceSize copy{};

    bool probeFound() const {
        for (const LeaderEntry& l : leaders)
            if (l.ownerId == 77 && l.playerNumber == 7) return true;
        return false;
    }
};

inline DecodedSave decodeSave(const Bytes& file, int32_t mapSizeIndexBefore = -1) {
    DecodedSave d;
    d.mapSizeIndex = mapSizeIndexBefore;
    d.copy = decodeFirstEditionSave(file.data(), file.size(),
                             {{d.terrain, d.display, builtInPalette()}, d.mapSizeIndex, d.leaders, d.units, d.cities, d.players});
    return d;
}

inline Bytes probeSection() {
    return GameFileBuilder().section("LEAD", 8, leadData(77, 7)).bytes();
}

}  // namespace game_files
