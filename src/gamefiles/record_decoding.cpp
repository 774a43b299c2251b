/*
 * Builds leader, unit and city records from section bytes and files leaders into the load's lists.
 * Numeric fields go through ByteReader, while the city name is taken straight from memory, so
 * cityFrom bounds it by size itself.
 */
#include "gamefiles/record_decoding.h"
#include <algorithm>
#include <cstring>
#include <string>
#include "gamefiles/game_limits.h"

LeaderEntry leaderFrom(const bytes::ByteReader& data) {
    return LeaderEntry{data.i32(saved_game::leaderOwnerIdAt), data.i32(saved_game::leaderPlayerNumberAt)};
}

UnitRecord unitFrom(const bytes::ByteReader& data) {
    return UnitRecord{data.i32(saved_game::unitXAt), data.i32(saved_game::unitYAt), data.i32(saved_game::unitOwnerAt),
                      data.i32(saved_game::unitTypeAt)};
}

CityRecord cityFrom(const uint8_t* data, size_t size, const CityFields& fields) {
    const bytes::ByteReader reader(data, size);
    CityRecord city;
    city.x = reader.u16(fields.xAt);
    city.y = reader.u16(fields.yAt);
    city.owner = reader.u8(fields.ownerAt);
    // Without this test the unsigned size - fields.nameAt could wrap to a huge length.
    if (size > fields.nameAt) {
        const char* name = reinterpret_cast<const char*>(data + fields.nameAt);
        const size_t most = std::min(fields.nameBytes, size - fields.nameAt);
        // With 10 bytes left and no zero among them, the name is those 10 characters.
        const void* zero = std::memchr(name, 0, most);
        city.name.assign(name, zero ? size_t(static_cast<const char*>(zero) - name) : most);
    }
    city.population = reader.i32(fields.populationAt);
    return city;
}

bool isListedPlayer(int32_t playerNumber) {
    // The cast makes -1 4294967295, so negatives fail too.
    return uint32_t(playerNumber) < 32;
}

void keepLeader(SavedGameTarget& target, const LeaderEntry& leader) {
    // Returning before both appends keeps playerItems in step with the kept leaders.
    if (target.leaders.size() >= maxLeaders) return;
    target.leaders.push_back(leader);
    if (isListedPlayer(leader.playerNumber)) target.playerItems.push_back(std::to_string(leader.playerNumber));
}
