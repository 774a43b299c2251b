#pragma once
// The sixteen colours that tie a painted map to terrain: slots 0-13 are terrain, slot 14
// marks units and slot 15 cities. Filled once at start-up and never changed afterwards.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include "image/image.h"
#include "image/colour.h"
#include "platform/platform.h"

using TerrainPalette = std::array<ColourRef, 16>;
extern TerrainPalette terrainPalette;

constexpr int terrainSlotCount = 14;
constexpr int unitMarkerSlot = 14;
constexpr int cityMarkerSlot = 15;
inline ColourRef unitMarkerColour() { return terrainPalette[unitMarkerSlot]; }
inline ColourRef cityMarkerColour() { return terrainPalette[cityMarkerSlot]; }

// The palette image's fixed name, relative to the working directory, and the warning the
// window shows (owned by the main window) when it cannot be loaded.
extern const char* const paletteFileName;
extern const char* const paletteMissingText;
extern const char* const paletteMissingCaption;

// Every colour of the palette in use: the sixteen slots, then marsh and volcano.
std::vector<ColourRef> terrainColours();

// Samples the sixteen points of the image; a point outside it gives invalidColour.
TerrainPalette paletteFromImage(const Image& image);
// The colours used when no palette image can be loaded.
const TerrainPalette& builtInPalette();

// Fills terrainPalette (and the marsh and volcano colours beside it) from the image at path,
// or, when it cannot be read as a bitmap, from the built-in colours; false then. Shows
// nothing: the window's loadTerrainPalette (app/main_window_win.cpp) warns, from
// "Tilewerk Palette.bmp" in the working directory, and so does the command line.
bool loadTerrainPaletteFrom(const std::string& path);
