#pragma once
// What the window tests of "Load BIC File" and "Load Save File" share: the colours of the
// palette image's terrain slots, the player selector's items, and a check of the map view
// against the map it should show.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "image/colour.h"
#include "window_test_support.h"

namespace gui_testing {

// The colour of each terrain slot 0-13 in "Tilewerk Palette.bmp" (0x00BBGGRR), and the terrain code
// the readers turn into each slot: docs/formats.md, "Terrain slots and the palette image".
constexpr ColourRef slotColour[14] = {0x41DFE7, 0x4AA6CE, 0x298E84, 0xE7E7D6, 0xB5EFEF, 0x2163AB, 0x103052,
                                      0x1F8350, 0x29795A, 0x96FA96, 0x3D653D, 0x847910, 0x9C9E18, 0x524100};
constexpr uint8_t slotCode[14] = {0x00, 0x11, 0x22, 0x33, 0x40, 0x52, 0x62, 0x71, 0x72, 0x73, 0x82, 0xAA, 0x99, 0xBB};

// A last-edition scenario of width x height with each tile's terrain code, world size (WCHR
// +60) and flags (the WMAP record's last int32), its tile records zero but for the terrain
// (+38), no resource (+6, -1) and the features given for some tiles: river byte (+4),
// resource, overlays (+33: 0x20 goody hut) and bonuses (+43: 0x08 start location, with a
// "SLOC" record of its tile, as the editor writes both). See docs/formats.md, "TILE records
// (last edition)" and "Reading a last-edition scenario".
struct TileFeatures {
    int32_t resource = -1;
    uint32_t overlays = 0;
    uint32_t bonuses = 0;
    uint8_t river = 0;
};
std::vector<uint8_t> lastEditionScenario(int32_t width, int32_t height, const std::vector<uint8_t>& codes,
                                         int32_t worldSize = 0, uint32_t flags = 5,
                                         const std::map<size_t, TileFeatures>& features = {});

// The texts of the player selector's items, in list order (CB_GETCOUNT, CB_GETLBTEXT).
std::vector<std::string> selectorItems();

// Whether the flat view at the zoom shows a map of width x height whose point (x, y) should
// be mapColour(x, y), with white beside and below it; names the first pixel that is not.
::testing::AssertionResult viewShowsMap(const Pixels& view, int width, int height,
                                        const std::function<ColourRef(int, int)>& mapColour, int zoom = 1);

}  // namespace gui_testing
