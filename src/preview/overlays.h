#pragma once
#include <cstdint>
#include <string>

// What the side panel asks to be marked: the player selector's text (empty while nothing is
// chosen) and the state of the "Show Units" and "Show Cities" boxes.
struct OverlayChoice {
    std::string playerText;
    bool showUnits = false;
    bool showCities = false;
};

// Restores the display from the terrain and marks the chosen player's units and cities, as
// far as the choice asks; then requests a repaint. The command line calls it with the
// choice its options make.
void drawOverlays(const OverlayChoice& choice);
// drawOverlays with the choice the window's side panel shows.
void refreshOverlays();

// The owner value of a player number: the ownerId of the last leader entry that carries
// the number, or the number itself when none does.
int32_t lookupOwner(int32_t playerNumber);
// One marker pixel on displaySurface for each unit, and each city, of the player.
void markUnits(int32_t playerNumber);
void markCities(int32_t playerNumber);

// The selector's text as a number, the way atol reads it: leading white space, an
// optional sign, then digits up to the first other character; no digits give 0. A value
// beyond 32 bits saturates instead of overflowing.
int32_t playerNumberFromText(const std::string& text);
