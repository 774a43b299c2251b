#include <cstdio>
#include <iostream>
#include <memory>
#include "cli/commands.h"
#include "cli/game_file_loading.h"
#include "cli/later_edition_options.h"
#include "cli/palette_choice.h"
#include "map/later_terrain_slots.h"
#include "map/terrain_palette.h"
#include "map/terrain_slots.h"
#include "platform/platform.h"
#include "biq/later_map.h"
#include "biq/later_terrain_codes.h"
#include "scenario/map_check.h"
#include "biq/map_repair_pass.h"
#include "map/map_size.h"

namespace {

struct CheckOptions {
    std::string map;
    PaletteChoice palette;
    std::string edition = "first";
    LaterEditionOptions later;
};

std::string hexColour(ColourRef c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", redOf(c), greenOf(c), blueOf(c));
    return text;
}

void printSlotCounts(const MapCheck& check) {
    std::cout << "Sampled pixels by terrain slot:\n";
    for (size_t slot = 0; slot < check.slotCounts.size(); ++slot) {
        std::printf("  %2zu %-13s %s %8lld\n", slot, terrainSlots[slot].name, hexColour(terrainPalette[slot]).c_str(),
                    static_cast<long long>(check.slotCounts[slot]));
    }
    std::fflush(stdout);
}

// The most frequent colours of no terrain with their counts, then how many more there are: a
// photograph has millions of colours, and a list of all of them would help nobody.
void printUnmatched(const MapCheck& check, const char* noneText, const char* headingText) {
    if (check.unmatched.empty()) {
        std::printf("%s", noneText);
        return;
    }
    std::printf("%s", headingText);
    const UnmatchedSummary summary = summariseUnmatched(check);
    for (const UnmatchedColour& u : summary.listed) {
        std::printf("  %s %8lld %s, first at (%d, %d)\n", hexColour(u.colour).c_str(), static_cast<long long>(u.count),
                    u.count == 1 ? "pixel" : "pixels", u.firstX, u.firstY);
    }
    if (summary.otherColours > 0) {
        std::printf("  and %lld more colours, %lld pixels\n", static_cast<long long>(summary.otherColours),
                    static_cast<long long>(summary.otherPixels));
    }
}

// The last edition: its size limits, marsh and volcano among the terrain colours, and every
// repair the writer would make, with the tile's position and the pixels it was sampled from.
int checkLastEdition(const CheckOptions& o, const Surface& terrain) {
    const std::optional<std::string> problem = laterMapSizeProblem(terrain.width, terrain.height);
    std::cout << o.map << ": " << terrain.width << "x" << terrain.height << ", "
              << (problem ? "not allowed for the last edition: " + *problem
                          : "allowed for the last edition (" + std::to_string(terrain.width / 2 * terrain.height) +
                                " tiles)")
              << '\n';
    const MapCheck check = checkMap(terrain);
    printSlotCounts(check);
    std::array<int64_t, laterTerrainSlotCount> laterCounts{};
    MapCheck stray = check;  // the unmatched colours less marsh and volcano
    stray.unmatched.clear();
    for (const UnmatchedColour& u : check.unmatched) {
        bool later = false;
        for (size_t k = 0; k < laterTerrainSlotCount; ++k) {
            if (laterTerrainColours[k] == u.colour) {
                laterCounts[k] += u.count;
                later = true;
            }
        }
        if (!later) stray.unmatched.push_back(u);
    }
    for (size_t k = 0; k < laterTerrainSlotCount; ++k) {
        std::printf("     %-13s %s %8lld\n", laterTerrainSlots[k].name, hexColour(laterTerrainColours[k]).c_str(),
                    static_cast<long long>(laterCounts[k]));
    }
    printUnmatched(stray, "Every sampled colour matches a terrain colour.\n",
                   "Colours that match no terrain (written as ocean):\n");
    std::fflush(stdout);
    if (problem) return 1;
    const LaterScenarioOptions options = o.later.toOptions();
    const RepairReport repairs = repairsNeeded(sampleLaterMap(terrain).map, options.xWrap);
    if (repairs.empty()) {
        std::cout << "No tile needs a repair: the game can draw every junction.\n";
        return 0;
    }
    std::cout << repairs.repairs.size() << " tiles need a repair (convert makes them; --strict refuses instead):\n";
    for (const TileRepair& r : repairs.repairs) {
        // The tile's terrain was sampled from the even pixel of its pair.
        std::printf("  tile (%d, %d), sampled at pixel (%d, %d): %s, 0x%02X -> 0x%02X\n", r.x, r.y, r.x - r.y % 2,
                    r.y, repairKindName(r.kind), r.before, r.after);
    }
    std::fflush(stdout);
    printRepairCounts(std::cout, repairs);
    return 0;
}

int runCheck(const CheckOptions& o) {
    if (!loadChosenPalette(o.palette)) return 1;
    const std::optional<Surface> read = readBitmapSurface(o.map);
    if (!read) return 1;
    const Surface& terrain = *read;
    if (o.edition == "last") return checkLastEdition(o, terrain);
    const int32_t row = findMapSize(terrain.width);
    const bool sizeValid = row >= 0 && terrain.height == mapSizeTable[size_t(row)].side;
    std::cout << o.map << ": " << terrain.width << "x" << terrain.height << ", "
              << (sizeValid ? std::string("map size ") + mapSizeTable[size_t(row)].sizeName
                            : std::string("not a valid map size (60, 80, 100, 140, 180 or 256, square)"))
              << '\n';
    const MapCheck check = checkMap(terrain);
    printSlotCounts(check);
    printUnmatched(check, "Every sampled colour matches a terrain slot.\n", "Colours that match no slot (written as ocean):\n");
    std::fflush(stdout);
    return sizeValid ? 0 : 1;
}

}  // namespace

void addCheckCommand(CLI::App& app, int& status) {
    auto options = std::make_shared<CheckOptions>();
    CLI::App* command = app.add_subcommand("check", "Check a terrain bitmap: its size and how its colours classify");
    command->add_option("MAP", options->map, "terrain bitmap (.bmp)")->required();
    addPaletteOption(command, options->palette);
    command->add_option("--edition", options->edition, "first (the six square sizes) or last (any even size, repairs)")
        ->check(CLI::IsMember({"first", "last"}))
        ->capture_default_str();
    addWrapOption(*command, options->later);
    command->callback([options, &status] { status = runCheck(*options); });
}
