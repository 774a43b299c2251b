#pragma once
#include <cstdint>
#include <string>

// Restores the display from the terrain and marks the chosen player's units and cities,
// as far as the "Show Units" and "Show Cities" boxes ask; then requests a repaint.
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
