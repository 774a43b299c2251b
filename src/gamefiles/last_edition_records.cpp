/*
 * Reads one city from raw file bytes, reaching past its first section into later ones, so the
 * caller passes everything up to the file's end.
 */
#include "gamefiles/last_edition_records.h"
#include <algorithm>
#include <cstring>
#include "bytes/byte_reader.h"

namespace {

constexpr size_t xAt = 12;
constexpr size_t yAt = 14;
constexpr size_t ownerAt = 16;
constexpr size_t nameAt = 392;  // the data of the city's fifth "CITY" section
constexpr size_t nameBytes = 24;
constexpr size_t populationAt = 552;

}  // namespace

CityRecord lastEditionCityFrom(const uint8_t* section, size_t size) {
    const bytes::ByteReader fields(section, size);
    CityRecord city;
    city.x = fields.u16(xAt);
    city.y = fields.u16(yAt);
    city.owner = fields.u8(ownerAt);
    // Without this test size - nameAt would wrap. With 400 bytes, 8 remain for the name, and if
    // none is zero all 8 are kept.
    if (size > nameAt) {
        const char* name = reinterpret_cast<const char*>(section + nameAt);
        const size_t most = std::min(nameBytes, size - nameAt);
        const void* zero = std::memchr(name, 0, most);
        city.name.assign(name, zero ? size_t(static_cast<const char*>(zero) - name) : most);
    }
    city.population = fields.i32(populationAt);
    return city;
}
