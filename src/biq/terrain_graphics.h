#pragma once
// The terrain-art bytes of each tile record: which of the nine sheets the game draws the
// tile's image from, and which of the sheet's 81 images.
//
// The image of tile (x, y) is the diamond drawn on its north vertex, where four tiles meet:
// top (x, y-2), left (x-1, y-1), right (x+1, y-1) and bottom, the tile itself. Each corner's
// class is its tile's base terrain (the low nibble): D desert, P plains, G grassland,
// T tundra, C coast, S sea, O ocean. A sheet holds three classes at the digits 0, 1, 2, and
// image = top + 3 left + 9 right + 27 bottom, each term the digit of that corner's class.
//
// - A sheet must hold every corner's class. Where all four corners are on the map and of one
//   class, the game uses that class's own sheets: O 8, S 7, C 6, G 5, T 0, D 2/3/4, P 1/3/4.
//   Otherwise any sheet holding them all.
// - A corner off the map (above the top row, or beyond the sides of a map that does not wrap)
//   counts as coast for the choice of sheet, and takes digit 2 on sheets 0-3, 0 on 5 and 6.
// - Where the sheet holds a class twice (G on xggc, S on wsss, O on wooo) either digit draws.
// Where several sheets or digits are valid the game's editor chose at random; a
// GraphicsChooser makes those choices.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>
#include "map/tile_grid.h"

// Corner classes; offMap only before the sheet is chosen.
enum class TileClass : uint8_t { desert, plains, grassland, tundra, coast, sea, ocean, offMap, none };

constexpr int sheetCount = 9;
// The classes at digits 0, 1, 2 of each sheet: xtgc xpgc xdgc xdpc xdgp xggc wcso wsss wooo.
extern const std::array<std::array<TileClass, 3>, sheetCount> sheetClasses;

using SheetSet = uint16_t;  // which sheets may be chosen: bit k for sheet k

// The digits 0-2 a corner may take, as bits 0-2.
using DigitChoices = std::array<uint8_t, 4>;  // per corner: top, left, right, bottom

// The random side of the rule. Tiles are asked in record order; for each tile first the
// sheet (only when more than one is possible), then the digits of its duplicated corners
// (only when there is one).
class GraphicsChooser {
public:
    virtual ~GraphicsChooser() = default;
    // One of the sheets marked in candidates (two or more bits are set); pureClass tells
    // whether all four corners are one on-map class.
    virtual int chooseSheet(size_t tileIndex, const SheetSet& candidates, bool pureClass) = 0;
    // For each corner whose class the sheet holds at two or three digits, choices[corner]
    // marks them (a corner without a choice has 0 and its digit is left alone): digits[corner]
    // becomes one of the marked digits. Asked once per tile, for all its corners at once: most
    // tiles of a map (open sea, plain grassland) have four such corners.
    virtual void chooseDigits(size_t tileIndex, int sheet, const DigitChoices& choices, std::array<int, 4>& digits) = 0;
};

struct TileGraphics {
    uint8_t image = 0;
    uint8_t sheet = 0;
};

// The class of a base terrain nibble: last edition 0-3, 11-13; none for any other. A table
// rather than a switch, inline: every pass over a map asks this four times a tile.
inline TileClass classOfBase(uint8_t base) {
    using C = TileClass;
    static constexpr TileClass classes[16] = {C::desert, C::plains, C::grassland, C::tundra, C::none, C::none,
                                              C::none,   C::none,   C::none,      C::none,   C::none, C::coast,
                                              C::sea,    C::ocean,  C::none,      C::none};
    return classes[base & 0x0F];
}

// The tiles at the corners of a tile's north vertex: top (stepN), left (stepNW), right
// (stepNE) and bottom, the tile itself; none for a corner off the map. On a map two tiles
// wide that wraps, left and right are one tile.
using JunctionTiles = std::array<std::optional<size_t>, 4>;
inline JunctionTiles junctionTiles(const TileGrid& grid, const TilePlace& place) {
    return {grid.step(place, stepN), grid.step(place, stepNW), grid.step(place, stepNE), place.index};
}

// The four corner classes of a tile's north vertex, off-map corners as offMap. bases is
// in record order (w * h / 2 entries), each a base nibble in the last edition's numbering.
// Written out corner by corner, so that the compiler keeps the tiles in registers.
inline std::array<TileClass, 4> junctionClasses(const std::vector<uint8_t>& bases, const JunctionTiles& tiles) {
    auto classAt = [&bases](const std::optional<size_t>& tile) { return tile ? classOfBase(bases[*tile]) : TileClass::offMap; };
    return {classAt(tiles[0]), classAt(tiles[1]), classAt(tiles[2]), classAt(tiles[3])};
}
// The same for every tile in record order (TileGrid::forEachTile, no division per tile):
// calls visit(index, corners). It reads bases afresh at each tile, so a visit may change the
// bases of tiles still to come.
template <typename Visit>
void forEachJunction(const std::vector<uint8_t>& bases, const TileGrid& grid, Visit visit) {
    grid.forEachTile([&](const TilePlace& place) { visit(place.index, junctionClasses(bases, junctionTiles(grid, place))); });
}

// Whether a sheet can draw the junction at all: the sets the game's editor never writes
// hold none. Inline: the repairs ask it of every junction.
extern const std::array<uint16_t, 256> holdingSheetsOfSet;  // bits 0-8, by set of class bits
inline unsigned classBit(TileClass c) {
    // An off-map corner counts as coast; none takes a bit that no sheet holds.
    static constexpr uint8_t bits[9] = {1, 2, 4, 8, 16, 32, 64, 16, 0x80};
    return bits[size_t(c)];
}
inline bool junctionDrawable(const std::array<TileClass, 4>& corners) {
    return holdingSheetsOfSet[classBit(corners[0]) | classBit(corners[1]) | classBit(corners[2]) | classBit(corners[3])] != 0;
}

// The image and sheet of every tile, by the rule above, from the base nibbles. A tile of
// an undrawable junction gets image 0, sheet 8 (the caller repairs maps before this).
std::vector<TileGraphics> computeTerrainGraphics(const std::vector<uint8_t>& bases, int32_t width, int32_t height,
                                                 bool xWrap, GraphicsChooser& chooser);
