#pragma once
// An independent judge of written last-edition scenarios, for the tests and the writer's fuzz
// harness. It shares nothing with the writer: its tables are written here from the game's
// files as docs/formats.md describes them (the sixteen terrain codes the game's files hold,
// "Terrain numbering"; the nine sheets and the image rule, "Terrain graphics"; "Continents"),
// and it reads the file's bytes at the offsets of the map-only layout ("TILE records (last
// edition)", "CONT"). Each check returns an empty string when the file passes, else what is
// wrong, with the tile.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace last_judge {

// The terrain bytes of the game's own files: each plain terrain over itself, flood plain over
// desert, hills, mountains, jungle, marsh and volcano over grassland, forest over plains,
// grassland or tundra.
constexpr uint8_t gameCodes[16] = {0x00, 0x11, 0x22, 0x33, 0xBB, 0xCC, 0xDD, 0x40,
                                   0x52, 0x62, 0x82, 0x92, 0xA2, 0x71, 0x72, 0x73};
inline bool isGameCode(uint8_t code) {
    for (uint8_t c : gameCodes)
        if (c == code) return true;
    return false;
}

// The game's code for the terrain a code's high nibble names (last edition's numbering): the
// code itself when the game's files hold it; else a plain terrain (0-3, 11-13) over itself,
// flood plain over desert, hills to volcano (5-10) over grassland (forest over plains or
// tundra is a game code already), and ocean for 14 and 15, which name no terrain.
inline uint8_t gameCodeNamedBy(uint8_t code) {
    if (isGameCode(code)) return code;
    const uint8_t terrain = code >> 4;
    if (terrain == 4) return 0x40;
    if (terrain >= 5 && terrain <= 10) return uint8_t(terrain << 4 | 2);
    if (terrain >= 14) return 0xDD;
    return uint8_t(terrain << 4 | terrain);
}

// The class a corner is drawn as: its base nibble's letter; '-' for a corner off the map,
// '?' for a base of no class.
inline char classOfCode(uint8_t code) {
    switch (code & 0x0F) {
        case 0: return 'D';
        case 1: return 'P';
        case 2: return 'G';
        case 3: return 'T';
        case 11: return 'C';
        case 12: return 'S';
        case 13: return 'O';
        default: return '?';
    }
}
inline bool isLandClass(char c) { return c == 'D' || c == 'P' || c == 'G' || c == 'T'; }
inline bool isWaterClass(char c) { return c == 'C' || c == 'S' || c == 'O'; }

// The sheets, digits 0, 1, 2: xtgc xpgc xdgc xdpc xdgp xggc wcso wsss wooo.
constexpr const char* sheets[9] = {"TGC", "PGC", "DGC", "DPC", "DGP", "GGC", "CSO", "SSS", "OOO"};
// The sheets of a junction whose four corners are one class on the map.
inline std::string pureSheets(char c) {
    switch (c) {
        case 'O': return "8";
        case 'S': return "7";
        case 'C': return "6";
        case 'G': return "5";
        case 'T': return "0";
        case 'D': return "234";
        case 'P': return "134";
        default: return "";
    }
}

struct Map {
    int32_t width = 0, height = 0;
    bool xWrap = false;
    std::vector<uint8_t> codes;  // record order: record i at y = i div (w/2), x = 2 (i mod (w/2)) + y mod 2

    size_t indexOf(int32_t x, int32_t y) const { return size_t(y) * size_t(width / 2) + size_t(x / 2); }
    // The tile at (x, y) with x + y even, x wrapped on a map that wraps; none off the map.
    std::optional<size_t> at(int32_t x, int32_t y) const {
        if (y < 0 || y >= height) return std::nullopt;
        if (x < 0 || x >= width) {
            if (!xWrap) return std::nullopt;
            x = ((x % width) + width) % width;
        }
        return indexOf(x, y);
    }
    int32_t xOf(size_t i) const { return int32_t(2 * (i % size_t(width / 2)) + yOf(i) % 2); }
    int32_t yOf(size_t i) const { return int32_t(i / size_t(width / 2)); }
};

// The corners of the vertex above place (x, y): top (x, y-2), left (x-1, y-1), right
// (x+1, y-1), bottom the place itself, '-' where off the map.
inline std::array<char, 4> cornerClassesAbove(const Map& map, int32_t x, int32_t y) {
    const int32_t offsets[4][2] = {{0, -2}, {-1, -1}, {1, -1}, {0, 0}};
    std::array<char, 4> corners{};
    for (size_t k = 0; k < 4; ++k) {
        const std::optional<size_t> tile = map.at(x + offsets[k][0], y + offsets[k][1]);
        corners[k] = tile ? classOfCode(map.codes[*tile]) : '-';
    }
    return corners;
}

// The corners of tile i's north vertex: top (x, y-2), left (x-1, y-1), right (x+1, y-1),
// bottom the tile.
inline std::array<char, 4> cornerClasses(const Map& map, size_t i) {
    const int32_t x = map.xOf(i), y = map.yOf(i);
    const int32_t offsets[4][2] = {{0, -2}, {-1, -1}, {1, -1}, {0, 0}};
    std::array<char, 4> corners{};
    for (size_t k = 0; k < 4; ++k) {
        const std::optional<size_t> tile = map.at(x + offsets[k][0], y + offsets[k][1]);
        corners[k] = tile ? classOfCode(map.codes[*tile]) : '-';
    }
    return corners;
}

// Whether the sheet holds every corner, an off-map corner counting as coast.
inline bool sheetHolds(int sheet, const std::array<char, 4>& corners) {
    for (char c : corners) {
        const char asDrawn = c == '-' ? 'C' : c;
        if (sheets[sheet][0] != asDrawn && sheets[sheet][1] != asDrawn && sheets[sheet][2] != asDrawn) return false;
    }
    return true;
}

inline bool drawable(const std::array<char, 4>& corners) {
    for (int sheet = 0; sheet < 9; ++sheet)
        if (sheetHolds(sheet, corners)) return true;
    return false;
}

inline std::string tileName(const Map& map, size_t i) {
    return "tile (" + std::to_string(map.xOf(i)) + ", " + std::to_string(map.yOf(i)) + ")";
}

// Every code one of the sixteen and every junction drawable: the north vertex of every tile,
// and the vertices between the tiles of the last row, which no tile's picture shows but which
// the game's own files never hold undrawable either (the vertices above the places of the
// row below the map; their bottom corner is off the map).
inline std::string terrainFault(const Map& map) {
    for (size_t i = 0; i < map.codes.size(); ++i) {
        if (!isGameCode(map.codes[i])) return tileName(map, i) + " holds code " + std::to_string(map.codes[i]);
        const std::array<char, 4> c = cornerClasses(map, i);
        if (!drawable(c)) return tileName(map, i) + ": no sheet draws " + std::string(c.begin(), c.end());
    }
    for (int32_t x = map.height % 2; x < map.width; x += 2) {
        const std::array<char, 4> c = cornerClassesAbove(map, x, map.height);
        if (!drawable(c))
            return "the vertex below the last row at x " + std::to_string(x) + ": no sheet draws " + std::string(c.begin(), c.end());
    }
    return "";
}

// The stored image and sheet of tile i by the rule: a pure junction on its own sheets, any
// other on a sheet that holds every corner; image = top + 3 left + 9 right + 27 bottom, each
// digit a position of the corner's class on the sheet, an off-map corner 2 on sheets 0-3 and
// 0 on sheets 5 and 6 (never on 4, 7 or 8).
inline std::string graphicsFault(const Map& map, size_t i, uint8_t image, uint8_t sheet) {
    const std::array<char, 4> c = cornerClasses(map, i);
    const std::string where = tileName(map, i) + " (" + std::string(c.begin(), c.end()) + ", image " +
                              std::to_string(image) + ", sheet " + std::to_string(sheet) + "): ";
    if (sheet > 8 || image > 80) return where + "out of range";
    const bool pure = c[0] != '-' && c[0] == c[1] && c[0] == c[2] && c[0] == c[3];
    if (pure && pureSheets(c[0]).find(char('0' + sheet)) == std::string::npos) return where + "not a sheet of its class";
    if (!sheetHolds(sheet, c)) return where + "the sheet lacks a corner's class";
    const int digits[4] = {image % 3, image / 3 % 3, image / 9 % 3, image / 27};
    for (size_t k = 0; k < 4; ++k) {
        if (c[k] == '-') {
            const bool allowed = sheet <= 3 ? digits[k] == 2 : (sheet == 5 || sheet == 6) && digits[k] == 0;
            if (!allowed) return where + "off-map corner " + std::to_string(k) + " at a wrong digit";
        } else if (sheets[sheet][digits[k]] != c[k]) {
            return where + "corner " + std::to_string(k) + " at a digit of another class";
        }
    }
    return "";
}

// The neighbours a body grows through: land all 8, (x+-1, y+-1), (x+-2, y), (x, y+-2); water
// only the 4 edge neighbours (x+-1, y+-1).
inline std::vector<size_t> bodyNeighbours(const Map& map, size_t i) {
    const int32_t x = map.xOf(i), y = map.yOf(i);
    const bool land = isLandClass(classOfCode(map.codes[i]));
    std::vector<std::array<int32_t, 2>> steps = {{{-1, -1}}, {{1, -1}}, {{-1, 1}}, {{1, 1}}};
    if (land) steps.insert(steps.end(), {{{-2, 0}}, {{2, 0}}, {{0, -2}}, {{0, 2}}});
    std::vector<size_t> out;
    for (const auto& s : steps) {
        const std::optional<size_t> n = map.at(x + s[0], y + s[1]);
        if (n && isLandClass(classOfCode(map.codes[*n])) == land) out.push_back(*n);
    }
    return out;
}

struct ContRecord {
    int32_t landClass;  // 1 land, 0 water
    int32_t tiles;
};

// The continent numbers against the bodies the rules give: one number per body, a different
// one for each, the CONT record of each number its body's class and size, land before water
// and larger before smaller, and WMAP's count of land bodies.
inline std::string continentFault(const Map& map, const std::vector<int32_t>& numbers,
                                  const std::vector<ContRecord>& cont, int32_t landBodies) {
    const size_t n = map.codes.size();
    if (numbers.size() != n) return "numbers for " + std::to_string(numbers.size()) + " of " + std::to_string(n) + " tiles";
    std::vector<int32_t> bodyOf(n, -1);
    std::vector<ContRecord> bodies;
    std::vector<int32_t> numberOfBody;
    for (size_t start = 0; start < n; ++start) {
        if (bodyOf[start] >= 0) continue;
        const int32_t body = int32_t(bodies.size());
        const bool land = isLandClass(classOfCode(map.codes[start]));
        bodies.push_back({land ? 1 : 0, 0});
        numberOfBody.push_back(numbers[start]);
        std::vector<size_t> stack{start};
        bodyOf[start] = body;
        while (!stack.empty()) {
            const size_t t = stack.back();
            stack.pop_back();
            ++bodies.back().tiles;
            if (numbers[t] != numbers[start])
                return tileName(map, t) + " has number " + std::to_string(numbers[t]) + ", its body's first tile " +
                       std::to_string(numbers[start]);
            for (size_t m : bodyNeighbours(map, t)) {
                if (bodyOf[m] < 0) {
                    bodyOf[m] = body;
                    stack.push_back(m);
                }
            }
        }
    }
    if (cont.size() != bodies.size())
        return std::to_string(cont.size()) + " CONT records for " + std::to_string(bodies.size()) + " bodies";
    std::vector<bool> used(cont.size(), false);
    int32_t land = 0;
    for (size_t b = 0; b < bodies.size(); ++b) {
        const int32_t number = numberOfBody[b];
        if (number < 0 || size_t(number) >= cont.size()) return "number " + std::to_string(number) + " has no CONT record";
        if (used[size_t(number)]) return "two bodies share number " + std::to_string(number);
        used[size_t(number)] = true;
        const ContRecord& r = cont[size_t(number)];
        if (r.landClass != bodies[b].landClass || r.tiles != bodies[b].tiles)
            return "CONT " + std::to_string(number) + " says (" + std::to_string(r.landClass) + ", " + std::to_string(r.tiles) +
                   "), its body is (" + std::to_string(bodies[b].landClass) + ", " + std::to_string(bodies[b].tiles) + ")";
        land += bodies[b].landClass;
    }
    for (size_t k = 1; k < cont.size(); ++k) {
        const ContRecord &a = cont[k - 1], &b = cont[k];
        if (a.landClass < b.landClass || (a.landClass == b.landClass && a.tiles < b.tiles))
            return "CONT " + std::to_string(k) + " out of order";
    }
    if (land != landBodies) return "WMAP counts " + std::to_string(landBodies) + " land bodies, the map has " + std::to_string(land);
    return "";
}

// A written map-only file as its bytes hold it: WMAP height at 924, width at 944, flags at
// 1080 (bit 0 x-wrap), land bodies at 920; the tile records from 1092, 49 bytes each (image
// +10, sheet +11, continent 16 bits +24, terrain +38; and what "Playable maps" lists: river
// byte +4, resource +6, barbarian tribe +18, overlays +33, bonuses +43); CONT right after
// them, then SLOC (count, records of length, owner type, owner, x, y).
struct WrittenStart {
    int32_t x, y;
};
struct WrittenFile {
    Map map;
    std::vector<uint8_t> images, sheets;
    std::vector<int32_t> continents;
    std::vector<ContRecord> cont;
    int32_t landBodies = 0;
    std::vector<uint8_t> rivers;
    std::vector<int32_t> resources, tribes;
    std::vector<uint32_t> overlays, bonuses;
    std::vector<WrittenStart> starts;  // none when no whole SLOC follows CONT
};

inline int32_t i32At(const std::vector<uint8_t>& b, size_t at) {
    return int32_t(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24);
}

// None when the bytes are not laid out so.
inline std::optional<WrittenFile> readWrittenFile(const std::vector<uint8_t>& b) {
    if (b.size() < 1092) return std::nullopt;
    WrittenFile f;
    f.map.width = i32At(b, 944);
    f.map.height = i32At(b, 924);
    f.map.xWrap = (i32At(b, 1080) & 1) != 0;
    f.landBodies = i32At(b, 920);
    if (f.map.width < 2 || f.map.height < 1 || f.map.width % 2 != 0) return std::nullopt;
    const size_t tiles = size_t(f.map.width / 2) * size_t(f.map.height);
    const size_t contAt = 1092 + 49 * tiles;
    if (b.size() < contAt + 8 || i32At(b, 1088) != int32_t(tiles)) return std::nullopt;
    for (size_t i = 0; i < tiles; ++i) {
        const size_t r = 1092 + 49 * i;
        f.images.push_back(b[r + 10]);
        f.sheets.push_back(b[r + 11]);
        f.continents.push_back(int32_t(uint16_t(b[r + 24] | b[r + 25] << 8)));
        f.map.codes.push_back(b[r + 38]);
        f.rivers.push_back(b[r + 4]);
        f.resources.push_back(i32At(b, r + 6));
        f.tribes.push_back(int16_t(uint16_t(b[r + 18] | b[r + 19] << 8)));
        f.overlays.push_back(uint32_t(i32At(b, r + 33)));
        f.bonuses.push_back(uint32_t(i32At(b, r + 43)));
    }
    if (std::string(b.begin() + ptrdiff_t(contAt), b.begin() + ptrdiff_t(contAt) + 4) != "CONT") return std::nullopt;
    const int32_t count = i32At(b, contAt + 4);
    if (count < 0 || b.size() < contAt + 8 + 12 * size_t(count)) return std::nullopt;
    for (int32_t k = 0; k < count; ++k) {
        const size_t r = contAt + 8 + 12 * size_t(k);
        f.cont.push_back({i32At(b, r + 4), i32At(b, r + 8)});
    }
    const size_t slocAt = contAt + 8 + 12 * size_t(count);
    if (b.size() >= slocAt + 8 && std::string(b.begin() + ptrdiff_t(slocAt), b.begin() + ptrdiff_t(slocAt) + 4) == "SLOC") {
        const int32_t starts = i32At(b, slocAt + 4);
        if (starts >= 0 && b.size() >= slocAt + 8 + 20 * size_t(starts))
            for (int32_t k = 0; k < starts; ++k) {
                const size_t r = slocAt + 8 + 20 * size_t(k);
                f.starts.push_back({i32At(b, r + 12), i32At(b, r + 16)});
            }
    }
    return f;
}

// Everything above of a whole file.
inline std::string writtenFileFault(const std::vector<uint8_t>& bytes) {
    const std::optional<WrittenFile> f = readWrittenFile(bytes);
    if (!f) return "not laid out as a map-only file";
    std::string fault = terrainFault(f->map);
    for (size_t i = 0; fault.empty() && i < f->map.codes.size(); ++i) fault = graphicsFault(f->map, i, f->images[i], f->sheets[i]);
    if (fault.empty()) fault = continentFault(f->map, f->continents, f->cont, f->landBodies);
    return fault;
}

}  // namespace last_judge
