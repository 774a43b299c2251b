#pragma once
// The records of a saved game made from the bytes of their sections. Offsets count from the
// start of the section's data, just after its length field. A field whose bytes the file did
// not supply (a short "UNIT" section, a section cut off by the end of the file) is zero, and
// a name ends at the last byte supplied.
#include "gamefiles/game_records.h"
#include "bytes/byte_reader.h"

// From the first 8 bytes of a "LEAD" section's data.
LeaderEntry leaderFrom(const bytes::ByteReader& data);
// From the first 304 bytes of a "UNIT" section's data.
UnitRecord unitFrom(const bytes::ByteReader& data);
// From the 540 bytes that follow the length field of a "CITY" section of length 136 (size
// of them, fewer when the file ends first).
CityRecord cityFrom(const uint8_t* data, size_t size);

// The player selector lists a number only when, taken as unsigned, it is below 32.
bool isListedPlayer(int32_t playerNumber);
