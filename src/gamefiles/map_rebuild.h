#pragma once
// The terrain image that one load of a game file rebuilds: one horizontal pair of pixels
// per tile, rows from the top, each row from the left.
#include <array>
#include <cstdint>
#include <vector>
#include "map/terrain_numbering.h"
#include "gamefiles/tile_code_grid.h"
#include "map/surface.h"
#include "map/terrain_palette.h"

// Where a load draws: the program's surfaces and palette, or a test's own; and, when given,
// the grid that keeps each tile's code as the file holds it (the views' colours merge
// terrains, so what needs the terrain itself reads the codes there).
struct MapTarget {
    Surface& terrain;
    Surface& display;
    const TerrainPalette& palette;
    TileCodeGrid* codes = nullptr;
};

// How a load turns a tile's code into the slot it paints. The first-edition walks look the
// code up in the slot table (slotForCode), which shows every code it does not list as
// ocean. The walks of later versions and of last-edition saves take the terrain the code
// names (viewSlotOfCode), so that a code the game's editor never writes (flood plain over
// grassland) still shows its terrain; for the codes of the slot table both give the same
// slot.
enum class CodeReading : uint8_t { slotTable, namedTerrain };

// The picture is built aside and reaches the target's surfaces only in finish(), so a load
// that fails part way (an allocation that fails) leaves them as they were. Renewing costs
// nothing until a pixel is drawn: a file of many map sections, each of which starts a fresh
// picture, pays for the pixels it draws and one image at the end, not for every section.
class MapRebuild {
public:
    explicit MapRebuild(MapTarget target, CodeReading reading = CodeReading::slotTable);

    // The map's width and height as the file being read gives them.
    void setSize(int32_t width, int32_t height);
    // A fresh blank picture of that size and the cursor back to (0, 0). Before the file has
    // given a size nothing is renewed; a size that no game map has (isGameMapSize) keeps the
    // picture there was, and the tiles that follow are passed over.
    void renewSurfaces();
    // Paints the pair at the cursor in the colour of the code's slot (as the load's
    // CodeReading finds it) and moves the cursor on. The slot table reads a last-edition
    // code in the first edition's numbering, as the palette has it.
    void drawPair(uint8_t terrainCode, TerrainNumbering numbering = TerrainNumbering::firstEdition);
    // The reader met the end of the file inside the tiles of the picture (see
    // TileCodeGrid::noteFileEnded); the grid of codes, when there is one, keeps it.
    void fileEndedInTiles();
    // At the end of the load: when a picture was renewed, both surfaces get new images of its
    // size, displaySurface blank and terrainSurface the picture. Otherwise they are untouched.
    // May throw std::bad_alloc before it changes anything.
    void finish();
    // The size of the final copy onto the display: the file's, or 0 x 0 when it gave none.
    SurfaceSize copySize() const { return {width_, height_}; }

private:
    MapTarget target_;
    // The palette colour of each code's slot, by numbering.
    std::array<std::array<ColourRef, 256>, 2> colourOfCode_;
    bool sizeKnown_ = false;
    bool drawable_ = false;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int64_t x_ = 0;  // 64 bits: the cursor's arithmetic on a width from the file cannot wrap
    int64_t y_ = 0;
    // The picture being built: pictureWidth_ x pictureHeight_ pixels at the start of
    // pixels_, which may be longer (kept from a larger picture of the same load). Only the
    // first drawnEnd_ entries can be non-zero, so a renewal clears just those.
    bool renewed_ = false;
    int32_t pictureWidth_ = 0;
    int32_t pictureHeight_ = 0;
    std::vector<ColourRef> pixels_;
    size_t drawnEnd_ = 0;
};
