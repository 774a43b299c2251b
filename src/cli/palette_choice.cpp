#include "cli/palette_choice.h"
#include "cli/warnings.h"
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include "image/bmp_decoder.h"
#include "map/later_terrain_slots.h"
#include "map/terrain_palette.h"
#include "map/terrain_slots.h"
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
    const DecodedBmp decoded = decodeBmpExplained(bytes->data(), bytes->size());
    if (!decoded.image) return "the palette image " + path + " cannot be loaded as a bitmap: " + bmpErrorText(decoded.error);
    return std::nullopt;
}

// The marsh and volcano points below the sixteen fall back to their built-in colours in a
// short image on purpose (images older than those slots); only the sixteen are named.
void warnOfSlotsOutside(const std::string& path) {
    std::string outside;
    for (size_t slot = 0; slot < terrainPalette.size(); ++slot) {
        if (terrainPalette[slot] != invalidColour) continue;
        outside += (outside.empty() ? "" : ", ") + std::to_string(slot) + " (" + terrainSlots[slot].name + ")";
    }
    if (outside.empty()) return;
    warn(path, "the palette image is too small for the sample points of slots " + outside + "; no colour matches them");
}

// The eighteen colours of a painted map: the sixteen slots, then marsh and volcano. Where
// several have one colour, a pixel of it becomes the one that ranks highest: the highest
// terrain slot of the sixteen (classifyColour's order), else marsh, else volcano (in the
// last edition, which alone has them); markers are never what a pixel becomes.
struct NamedColour {
    ColourRef colour;
    std::string name;
    int rank;  // 0 for a marker
};

std::vector<NamedColour> namedColours() {
    std::vector<NamedColour> all;
    for (size_t slot = 0; slot < terrainPalette.size(); ++slot) {
        const int rank = slot < size_t(terrainSlotCount) ? laterTerrainSlotCount + 1 + int(slot) : 0;
        all.push_back({terrainPalette[slot], std::to_string(slot) + " (" + terrainSlots[slot].name + ")", rank});
    }
    for (size_t k = 0; k < laterTerrainSlotCount; ++k)
        all.push_back({laterTerrainColours[k], laterTerrainSlots[k].name, laterTerrainSlotCount - int(k)});
    return all;
}

std::string hexColour(ColourRef c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", redOf(c), greenOf(c), blueOf(c));
    return text;
}

// Slots that share a colour cannot be told apart on a map, and markers look like terrain.
// Colours outside the image are named by warnOfSlotsOutside instead.
void warnOfSharedColours(const std::string& path) {
    const std::vector<NamedColour> all = namedColours();
    std::vector<bool> told(all.size(), false);
    for (size_t first = 0; first < all.size(); ++first) {
        if (told[first] || all[first].colour == invalidColour) continue;
        std::vector<size_t> same{first};
        for (size_t other = first + 1; other < all.size(); ++other) {
            if (all[other].colour == all[first].colour) same.push_back(other);
        }
        if (same.size() < 2) continue;
        std::string names;
        const NamedColour* decides = nullptr;
        for (size_t i = 0; i < same.size(); ++i) {
            const NamedColour& c = all[same[i]];
            told[same[i]] = true;
            names += (i == 0 ? "" : i + 1 == same.size() ? " and " : ", ") + c.name;
            if (c.rank > 0 && (!decides || c.rank > decides->rank)) decides = &c;
        }
        warn(path, "the palette image gives slots " + names + " the same colour " + hexColour(all[first].colour) +
                       "; a map cannot tell them apart" +
                       (decides ? "; a pixel of it becomes " + decides->name : std::string()) +
                       (decides && decides->rank <= laterTerrainSlotCount ? " in the last edition" : ""));
    }
}

}  // namespace

bool loadChosenPalette(const PaletteChoice& choice) {
    if (choice.given) {
        if (const std::optional<std::string> problem = unusablePalette(choice.path)) {
            std::cerr << "tilewerk: " << *problem << '\n';
            return false;
        }
    }
    // The window's warning, in the line the command line gives every message of the window.
    if (!loadTerrainPaletteFrom(choice.path)) std::cerr << paletteMissingCaption << ": " << paletteMissingText << '\n';
    warnOfSlotsOutside(choice.path);
    warnOfSharedColours(choice.path);
    return true;
}
