#pragma once
// The records of a saved game made from the bytes of their sections. A field whose bytes the
// file did not supply (a short "UNIT" section, a section cut off by the end of the file) is
// zero, and a name ends at the last byte supplied.
#include <cstddef>
#include <cstdint>
#include "bytes/byte_reader.h"
#include "gamefiles/game_records.h"
#include "gamefiles/saved_game_target.h"
#include "layouts/saved_game.h"

// From the first 8 bytes of a "LEAD" section's data (after its length field).
LeaderEntry leaderFrom(const bytes::ByteReader& data);
// From the first 304 bytes of a "UNIT" section's data.
UnitRecord unitFrom(const bytes::ByteReader& data);

// Where a city's fields lie in the bytes that cityFrom is given.
struct CityFields {
    size_t xAt;  // u16
    size_t yAt;  // u16
    size_t ownerAt;  // u8
    size_t nameAt;  // 8-bit text up to its zero byte, at most nameBytes long
    size_t nameBytes;
    size_t populationAt;  // int32
};
// The first-edition walk's city: the 540 bytes that follow the length field of a "CITY"
// section of length 136.
constexpr CityFields firstEditionCityFields{first_edition_save::cityXAt,    first_edition_save::cityYAt,
                                            first_edition_save::cityOwnerAt, first_edition_save::cityNameAt,
                                            first_edition_save::cityNameBytes, first_edition_save::cityPopulationAt};
// A last-edition save's city: the bytes from its first "CITY" tag (of length 136) on; the
// name lies in the data of the city's fifth "CITY" section.
constexpr CityFields lastEditionCityFields{last_edition_save::cityXAt,    last_edition_save::cityYAt,
                                           last_edition_save::cityOwnerAt, last_edition_save::cityNameAt,
                                           last_edition_save::cityNameBytes, last_edition_save::cityPopulationAt};

// From size bytes at data (fewer than the fields reach when the file ends first).
CityRecord cityFrom(const uint8_t* data, size_t size, const CityFields& fields);

// The player selector lists a number only when, taken as unsigned, it is below 32.
bool isListedPlayer(int32_t playerNumber);

// Appends the leader to the target's leaders, and its player number to the selector's new
// items when it is listed; past the cap on leaders (game_limits.h) the leader is not kept.
void keepLeader(SavedGameTarget& target, const LeaderEntry& leader);
