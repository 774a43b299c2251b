/*
 * Marks one player's units and cities as single pixels on the display image. Each redraw first
 * copies the terrain over the display, which wipes the earlier markers, then turns the player text
 * into a number, the number into an owner value, and scans the record lists for that owner. Cities
 * are marked after units, so on a shared tile the city's marker is the one left.
 */
#include "preview/overlays.h"
#include <cctype>
#include "gamefiles/game_records.h"
#include "map/repaint.h"
#include "map/surface.h"
#include "map/terrain_palette.h"
#include "platform/platform.h"

int32_t playerNumberFromText(const std::string& text) {
    size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    int64_t value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        value = value * 10 + (text[at] - '0');
        // Stops before value can outgrow 64 bits: 99999999999 leaves the loop at 9999999999 and is
        // clamped below. The limit is one above INT32_MAX so that -2147483648 still comes out
        // exact.
        if (value > int64_t(INT32_MAX) + 1) break;
    }
    value = negative ? -value : value;
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return int32_t(value);
}

int32_t lookupOwner(int32_t playerNumber) {
    int32_t owner = playerNumber;
    for (const LeaderEntry& leader : leaderList) {
        // Compared with the number asked for, not with owner, so an ownerId already found is never
        // looked up in its turn.
        if (leader.playerNumber == playerNumber) owner = leader.ownerId;
    }
    return owner;
}

void markUnits(int32_t playerNumber) {
    const int32_t owner = lookupOwner(playerNumber);
    for (const UnitRecord& unit : unitList) {
        if (unit.owner == owner) setSurfacePixel(displaySurface, unit.x, unit.y, unitMarkerColour());
    }
}

void markCities(int32_t playerNumber) {
    // The city's one-byte owner against a 32-bit owner value: 261 or -1 match no city.
    const int32_t owner = lookupOwner(playerNumber);
    for (const CityRecord& city : cityList) {
        if (int32_t(city.owner) == owner) setSurfacePixel(displaySurface, city.x, city.y, cityMarkerColour());
    }
}

void drawOverlays(const OverlayChoice& choice) {
    const SurfaceSize terrain = surfaceSize(terrainSurface);
    copyTerrainToDisplay(terrain.width, terrain.height);
    if (choice.showUnits) markUnits(playerNumberFromText(choice.playerText));
    if (choice.showCities) markCities(playerNumberFromText(choice.playerText));
    requestRepaint();
}

void refreshOverlays() {
    drawOverlays({platform::selectedPlayerText(), platform::isShowUnitsTicked(), platform::isShowCitiesTicked()});
}
