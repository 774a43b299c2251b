#include "cli/palette_choice.h"
#include "cli/warnings.h"
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include "cli/file_path.h"
#include "cli/program_folders.h"
#include "image/picture_decoder.h"
#include "map/last_terrain_slots.h"
#include "map/terrain_palette.h"
#include "map/terrain_slots.h"
#include "platform/platform.h"

// The installed data folder, for the Linux command line: as the program's folder reaches it
// (an install tree moved, or made with cmake --install --prefix elsewhere) and as the build
// named it (the program copied out of the tree). The Windows package has no such folder.
#if defined(TILEWERK_DATA_FOLDER_FROM_PROGRAM) != defined(TILEWERK_INSTALLED_DATA_FOLDER)
#error "the installed data folder takes both of its names"
#endif
#ifdef TILEWERK_INSTALLED_DATA_FOLDER
constexpr const char* searchedPlaces = "in the current folder, beside the program or in the installed data folder";
#else
constexpr const char* searchedPlaces = "in the current folder or beside the program";
#endif

namespace {

bool sameFolder(const std::string& a, const std::string& b) {
    std::error_code error;
    return a == b || std::filesystem::equivalent(filePath(a), filePath(b), error);
}

// Folders are compared as the system sees them, so that the program run from its own folder
// looks there, and is listed there, once. The current folder's image keeps its bare name, the
// one the window and the user know it by, in every message about it.
void searchPalette(PaletteChoice& choice) {
    std::vector<std::string> folders{currentFolder()};
    const std::string program = programFolder();
    if (!program.empty()) folders.push_back(program);
#ifdef TILEWERK_INSTALLED_DATA_FOLDER
    if (!program.empty()) folders.push_back(pathInFolder(program, TILEWERK_DATA_FOLDER_FROM_PROGRAM));
    folders.push_back(TILEWERK_INSTALLED_DATA_FOLDER);
#endif
    choice.path = paletteFileName;
    choice.found = false;
    choice.searched.clear();
    for (size_t i = 0; i < folders.size(); ++i) {
        bool again = false;
        for (const std::string& earlier : choice.searched) again = again || sameFolder(earlier, folders[i]);
        if (again) continue;
        choice.searched.push_back(folders[i].empty() ? "." : folders[i]);
        const std::string path = i == 0 ? std::string(paletteFileName) : pathInFolder(folders[i], paletteFileName);
        std::error_code error;
        if (std::filesystem::exists(filePath(path), error)) {
            choice.path = path;
            choice.found = true;
            return;
        }
    }
}

}  // namespace

PaletteChoice::PaletteChoice() : path(paletteFileName) {}

// The search runs before the command's own options are parsed; --palette then replaces
// what it found.
void addPaletteOption(CLI::App* command, PaletteChoice& choice) {
    command->preparse_callback([&choice](size_t) { searchPalette(choice); });
    command->add_option("--palette", choice.path,
                        std::string("palette image (default: \"") + paletteFileName + "\" " + searchedPlaces + ")")
        ->each([&choice](const std::string&) { choice.given = true; });
}

namespace {

// Why the palette named on the command line cannot serve, or nothing when it can.
std::optional<std::string> unusablePalette(const std::string& path) {
    std::string whyNot;
    const std::optional<std::vector<uint8_t>> bytes = platform::readFile(path, whyNot);
    if (!bytes) return "cannot read the palette image " + path + ": " + whyNot;
    const DecodedPicture decoded = decodePicture(bytes->data(), bytes->size());
    if (!decoded.image) return "the palette image " + path + " cannot be loaded as a bitmap: " + pictureErrorText(decoded.error);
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
        const int rank = slot < size_t(terrainSlotCount) ? lastTerrainSlotCount + 1 + int(slot) : 0;
        all.push_back({terrainPalette[slot], std::to_string(slot) + " (" + terrainSlots[slot].name + ")", rank});
    }
    for (size_t k = 0; k < lastTerrainSlotCount; ++k)
        all.push_back({lastTerrainColours[k], lastTerrainSlots[k].name, lastTerrainSlotCount - int(k)});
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
                       (decides && decides->rank <= lastTerrainSlotCount ? " in the last edition" : ""));
    }
}

constexpr const char* builtInColoursUsed = "; using the built-in colours, which are those of the palette image as shipped";

std::string folderList(const std::vector<std::string>& folders) {
    std::string list;
    for (size_t i = 0; i < folders.size(); ++i) list += (i == 0 ? "" : ", ") + folders[i];
    return list;
}

}  // namespace

bool loadChosenPalette(const PaletteChoice& choice) {
    const std::optional<std::string> problem = unusablePalette(choice.path);
    if (problem && choice.given) {
        std::cerr << "tilewerk: " << *problem << '\n';
        return false;
    }
    if (!choice.given && !choice.found) {
        std::cerr << "tilewerk: warning: no palette image \"" << paletteFileName << "\" " << searchedPlaces
                  << " (looked in " << folderList(choice.searched) << ")" << builtInColoursUsed << '\n';
    } else if (problem) {
        std::cerr << "tilewerk: warning: " << *problem << builtInColoursUsed << '\n';
    }
    if (!loadTerrainPaletteFrom(choice.path)) return true;
    warnOfSlotsOutside(choice.path);
    warnOfSharedColours(choice.path);
    return true;
}
