#pragma once
// The city record of a last-edition saved game. Its fields lie at fixed distances from the
// "CITY" tag of length 136 that starts a city, some of them in the sections that follow it.
#include <cstddef>
#include <cstdint>
#include "gamefiles/game_records.h"

// From the bytes that start at such a tag (size of them, up to the end of the file): x uint16
// at 12, y uint16 at 14, owner byte at 16, the name at 392 up to its zero byte within 24
// bytes, population int32 at 552. A field the file cuts off is zero, a name cut off ends at
// the last byte there.
CityRecord lastEditionCityFrom(const uint8_t* section, size_t size);
