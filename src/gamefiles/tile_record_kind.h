#pragma once
// The tile records of later scenario files. Each begins with a uint32 that counts the bytes
// after it, so a record is that field + 4 bytes long, and the field tells the record's
// kind: where the terrain code lies (from the record's first byte) and in which numbering
// (layouts/first_edition.h, layouts/last_edition.h).
#include <cstddef>
#include <cstdint>
#include <optional>

struct TileRecordKind {
    size_t terrainCodeAt;
    bool lastEditionCodes;
};

// The kinds seen in real files: 22 (version 2.x), 23 (versions 3.8 and 4.1) and 29 (the
// second edition) with the code at 15; 45 (the last edition) with the code at 38, in the
// last edition's numbering. None for any other length field.
std::optional<TileRecordKind> tileRecordKind(uint32_t lengthField);
