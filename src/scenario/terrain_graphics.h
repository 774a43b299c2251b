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
#include <vector>

// Corner classes; offMap only before the sheet is chosen.
enum class TileClass : uint8_t { desert, plains, grassland, tundra, coast, sea, ocean, offMap, none };

constexpr int sheetCount = 9;
// The classes at digits 0, 1, 2 of each sheet: xtgc xpgc xdgc xdpc xdgp xggc wcso wsss wooo.
extern const std::array<std::array<TileClass, 3>, sheetCount> sheetClasses;

using SheetSet = std::array<bool, sheetCount>;  // which sheets may be chosen

// The random side of the rule. Tiles are asked in record order; for each tile first the
// sheet (only when more than one is possible), then the digit of each duplicated corner.
class GraphicsChooser {
public:
    virtual ~GraphicsChooser() = default;
    // One of the sheets marked in candidates (two or more are marked); pureClass tells
    // whether all four corners are one on-map class.
    virtual int chooseSheet(size_t tileIndex, const SheetSet& candidates, bool pureClass) = 0;
    // Corner 0-3 (top, left, right, bottom): one of the two or three digits of the sheet that
    // hold its class; digits[k] tells whether digit k may be taken.
    virtual int chooseDigit(size_t tileIndex, int corner, int sheet, const std::array<bool, 3>& digits) = 0;
};

struct TileGraphics {
    uint8_t image = 0;
    uint8_t sheet = 0;
};

// The class of a base terrain nibble: last edition 0-3, 11-13; none for any other.
TileClass classOfBase(uint8_t base);

// The four corner classes of a tile's north vertex, off-map corners as offMap. bases is
// in record order (w * h / 2 entries), each a base nibble in the last edition's numbering.
std::array<TileClass, 4> junctionClasses(const std::vector<uint8_t>& bases, int32_t width, int32_t height,
                                         bool xWrap, size_t index);
// The sheets that hold every class of the junction (off-map counted as coast).
SheetSet sheetsHolding(const std::array<TileClass, 4>& corners);
// Whether a sheet can draw the junction at all: the sets the game's editor never writes
// hold none.
bool junctionDrawable(const std::array<TileClass, 4>& corners);

// The image and sheet of every tile, by the rule above, from the base nibbles. A tile of
// an undrawable junction gets image 0, sheet 8 (the caller repairs maps before this).
std::vector<TileGraphics> computeTerrainGraphics(const std::vector<uint8_t>& bases, int32_t width, int32_t height,
                                                 bool xWrap, GraphicsChooser& chooser);
