#include "gamefiles/record_decoding.h"
#include <algorithm>
#include <cstring>

namespace {

constexpr size_t cityNameAt = 376;
constexpr size_t cityNameBytes = 160;
constexpr size_t cityPopulationAt = cityNameAt + cityNameBytes;

}  // namespace

LeaderEntry leaderFrom(const bytes::ByteReader& data) {
    return LeaderEntry{data.i32(0), data.i32(4)};
}

UnitRecord unitFrom(const bytes::ByteReader& data) {
    return UnitRecord{data.i32(4), data.i32(8), data.i32(20), data.i32(32)};
}

CityRecord cityFrom(const uint8_t* data, size_t size) {
    const bytes::ByteReader fields(data, size);
    CityRecord city;
    city.x = fields.u16(4);
    city.y = fields.u16(6);
    city.owner = fields.u8(8);
    if (size > cityNameAt) {
        const char* name = reinterpret_cast<const char*>(data + cityNameAt);
        const size_t most = std::min(cityNameBytes, size - cityNameAt);
        const void* zero = std::memchr(name, 0, most);
        city.name.assign(name, zero ? size_t(static_cast<const char*>(zero) - name) : most);
    }
    city.population = fields.i32(cityPopulationAt);
    return city;
}

bool isListedPlayer(int32_t playerNumber) {
    return uint32_t(playerNumber) < 32;
}
