#include "cli/palette_choice.h"
#include <iostream>
#include <optional>
#include <string>
#include "map/slot_names.h"
#include "image/bmp_decoder.h"
#include "map/terrain_palette.h"
#include "platform/platform.h"

PaletteChoice::PaletteChoice() : path(paletteFileName) {}

void addPaletteOption(CLI::App* command, PaletteChoice& choice) {
    command->add_option("--palette", choice.path, "palette image")
        ->capture_default_str()
        ->each([&choice](const std::string&) { choice.given = true; });
}

namespace {

// Why the palette named on the command line cannot serve, or nothing when it can.
std::optional<std::string> unusablePalette(const std::string& path) {
    std::string whyNot;
    const std::optional<std::vector<uint8_t>> bytes = platform::readFile(path, whyNot);
    if (!bytes) return "cannot read the palette image " + path + ": " + whyNot;
    if (!decodeBmp(bytes->data(), bytes->size())) return "the palette image " + path + " cannot be loaded as a bitmap";
    return std::nullopt;
}

// The marsh and volcano points below the sixteen fall back to their built-in colours in a
// short image on purpose (images older than those slots); only the sixteen are named.
void warnOfSlotsOutside(const std::string& path) {
    std::string outside;
    for (size_t slot = 0; slot < terrainPalette.size(); ++slot) {
        if (terrainPalette[slot] != invalidColour) continue;
        outside += (outside.empty() ? "" : ", ") + std::to_string(slot) + " (" + slotName(slot) + ")";
    }
    if (outside.empty()) return;
    std::cerr << "tilewerk: warning: the palette image " << path
              << " is too small for the sample points of slots " << outside << "; no colour matches them\n";
}

}  // namespace

bool loadChosenPalette(const PaletteChoice& choice) {
    if (choice.given) {
        if (const std::optional<std::string> problem = unusablePalette(choice.path)) {
            std::cerr << "tilewerk: " << *problem << '\n';
            return false;
        }
    }
    loadTerrainPaletteFrom(choice.path, noOwner);
    warnOfSlotsOutside(choice.path);
    return true;
}
