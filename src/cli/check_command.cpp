#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iostream>
#include <memory>
#include "cli/commands.h"
#include "cli/game_file_loading.h"
#include "cli/features_options.h"
#include "cli/later_edition_options.h"
#include "cli/later_options_reading.h"
#include "cli/palette_choice.h"
#include "map/slot_names.h"
#include "map/later_terrain_slots.h"
#include "map/terrain_palette.h"
#include "platform/platform.h"
#include "biq/default_rules.h"
#include "biq/later_map.h"
#include "biq/later_scenario_build.h"
#include "biq/later_terrain_codes.h"
#include "biq/start_survey.h"
#include "cli/command_line.h"
#include "cli/start_report.h"
#include "gamefiles/game_file_unpacking.h"
#include "gamefiles/scenario_start_locations.h"
#include "scenario/map_check.h"
#include "biq/map_repair_pass.h"
#include "map/map_size.h"

namespace {

struct CheckOptions {
    std::string map;
    PaletteChoice palette;
    std::string edition;  // empty: first
    LaterEditionOptions later;
    FeaturesOptions features;
};

// A scenario file, by its extension, whose start locations check lists instead of checking a
// bitmap.
bool isScenarioPath(std::string path) {
    std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* ext : {".biq", ".bix", ".bic"})
        if (path.size() >= 4 && path.compare(path.size() - 4, 4, ext) == 0) return true;
    return false;
}

// What convert would write beside the terrain with these options, painted or placed: its
// warnings, the counts and every start location it would place.
void printPlannedFeatures(const Surface& terrain, const LaterScenarioOptions& options, const std::string& layer) {
    const LaterScenarioBuild build = buildLaterScenario(terrain, options);
    if (build.bytes.empty()) {
        std::cout << "Convert would refuse the map: " << build.report.refusal << "\n";
        return;
    }
    const FeatureChoices& c = options.features;
    std::cout << "Features convert would write";
    if (!options.terrainOnly) {
        const std::string starts = c.startCount ? std::to_string(*c.startCount) : featureSourceWord(c.starts);
        std::cout << " (resources " << featureSourceWord(c.resources) << ", start locations " << starts
                  << ", goody huts " << featureSourceWord(c.huts) << ", rivers " << featureSourceWord(c.rivers)
                  << (options.painted ? "; painted: from " + layer : std::string()) << ")";
    }
    std::cout << ":\n";
    printFeatures(std::cout, std::cout, build.report, options, layer, build.map.width);
    if (options.terrainOnly) return;
    std::vector<size_t> starts;
    for (const StartLocation& s : build.features.starts) starts.push_back(s.tile);
    const TileGrid grid(build.map.width, build.map.height, options.xWrap);
    printStartSurvey(std::cout, grid, surveyStarts(grid, build.map.codes, build.features.resources, starts), true);
}

// The start locations of an existing scenario, as the file holds them.
int checkScenarioStarts(const std::string& path) {
    const std::optional<std::vector<uint8_t>> bytes = readMapFile(path);
    if (!bytes) return 1;
    const UnpackedGameFile file(bytes->data(), bytes->size());
    const std::optional<ScenarioStarts> map = readScenarioStarts(file.data(), file.size());
    if (!map) {
        std::cerr << "tilewerk: " << path << ": no map of the last edition found (start locations are read from "
                  << "last-edition scenarios)\n";
        return 1;
    }
    const bool defaultRules = map->resourceTypes == defaultResourceTypes;
    std::cout << path << ": " << map->width << "x" << map->height << ", " << map->codes.size() << " tiles, "
              << (map->xWrap ? "wraps in x" : "no wrap") << ", "
              << (defaultRules ? std::string("the default rules' 26 resources")
                               : "rules of its own with " + std::to_string(map->resourceTypes) + " resources") << "\n";
    if (map->startsInFile > map->starts.size())
        std::cout << "The file holds " << map->startsInFile << " start locations; the first " << map->starts.size()
                  << " are listed.\n";
    const TileGrid grid(map->width, map->height, map->xWrap);
    std::vector<size_t> starts;
    for (const ScenarioStartLocation& s : map->starts) {
        if (const auto tile = startTileOf(*map, s)) {
            starts.push_back(*tile);
        } else {
            std::cout << "A start location at (" << s.x << ", " << s.y << ") is not a tile of the map.\n";
        }
    }
    const std::vector<int32_t> noResources;
    printStartSurvey(std::cout, grid, surveyStarts(grid, map->codes, defaultRules ? map->resources : noResources, starts),
                     defaultRules);
    return 0;
}

std::string hexColour(ColourRef c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", redOf(c), greenOf(c), blueOf(c));
    return text;
}

void printSlotCounts(const MapCheck& check) {
    std::cout << "Sampled pixels by terrain slot:\n";
    for (size_t slot = 0; slot < check.slotCounts.size(); ++slot) {
        std::printf("  %2zu %-13s %s %8lld\n", slot, slotName(slot), hexColour(terrainPalette[slot]).c_str(),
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
    const std::optional<LaterScenarioOptions> options = readLaterOptions(o.later, o.features, terrain, o.map);
    if (!options) return 1;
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
    const RepairReport repairs = repairsNeeded(sampleLaterMap(terrain).map, options->xWrap);
    if (repairs.empty()) {
        std::cout << "No tile needs a repair: the game can draw every junction.\n";
        printPlannedFeatures(terrain, *options, o.features.layer);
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
    printPlannedFeatures(terrain, *options, o.features.layer);
    return 0;
}

int runCheck(const CheckOptions& o) {
    if (isScenarioPath(o.map)) {
        if (!o.edition.empty() || o.later.given() || o.features.given() || o.palette.given) {
            std::cerr << "tilewerk check: " << o.map << " is a scenario: its start locations are read from the file, "
                      << "and --edition, --palette and convert's options are for bitmaps; see tilewerk check --help\n";
            return usageErrorStatus;
        }
        return checkScenarioStarts(o.map);
    }
    if (o.edition != "last" && (o.later.given() || o.features.given())) {
        std::cerr << "tilewerk check: convert's options are for the last edition (--edition last); see tilewerk check "
                     "--help\n";
        return usageErrorStatus;
    }
    if (const auto problem = o.edition == "last" ? laterUsageProblem(o.later, o.features) : std::nullopt) {
        std::cerr << "tilewerk check: " << *problem << "; see tilewerk check --help\n";
        return usageErrorStatus;
    }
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
    CLI::App* command = app.add_subcommand(
        "check", "Check a terrain bitmap (its size, how its colours classify, for the last edition the repairs and the "
                 "features convert would write, painted or placed), or list the start locations of a scenario");
    command->add_option("MAP", options->map, "terrain bitmap (.bmp), or a scenario (.biq, .bix, .bic)")->required();
    addPaletteOption(command, options->palette);
    command->add_option("--edition", options->edition,
                        "first (the six square sizes; the default) or last (any even size, repairs, features; convert's "
                        "options)")
        ->check(CLI::IsMember({"first", "last"}));
    addLaterEditionOptions(*command, options->later);
    addFeaturesOptions(*command, options->features);
    command->callback([options, &status] { status = runCheck(*options); });
}
