/*
 * Counts the sampled pixels of a painted map by terrain colour and turns the findings into report
 * text. The first edition goes straight from checkMap to text. For the last edition checkLastMap
 * gathers the findings once, and both lastCheckReportText and tilesConcerned read them, so the
 * text and the marked tiles agree. lastEditionCheckReport then adds what plannedFeatures learns
 * from a trial build of the scenario. A scenario file takes a separate path through
 * scenarioStartsText, which ends in the same start survey as the planned features.
 */
#include "report/check_report.h"
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <unordered_set>
#include "biq/symmetric_map.h"
#include "features/default_rules.h"
#include "report/colour_match_report.h"
#include "report/feature_counts_text.h"
#include "report/features_report.h"
#include "biq/last_map.h"
#include "biq/last_scenario_build.h"
#include "report/start_report.h"
#include "features/start_survey.h"
#include "gamefiles/game_file_unpacking.h"
#include "gamefiles/last_edition_scenario.h"
#include "layouts/world_block.h"
#include "biq/last_terrain_codes.h"
#include "biq/map_repairs.h"
#include "map/map_size.h"
#include "map/terrain_palette.h"
#include "map/terrain_slots.h"

namespace {

// One formatted line (or part of one) appended to the report.
void appendFormatted(std::string& text, const char* format, ...) {
    // vsnprintf returns the length the whole line would have had, so a line of 300 characters is
    // cut to the 255 that fit beside the closing zero. A negative result, an encoding error,
    // appends nothing. Text of unbounded length, such as a file name, is therefore joined as
    // std::string elsewhere.
    char line[256];
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    if (length > 0) text.append(line, size_t(std::min(length, int(sizeof line) - 1)));
}

std::string hexColour(ColourRef c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", redOf(c), greenOf(c), blueOf(c));
    return text;
}

// The slot number indexes slotCounts, terrainSlots and terrainPalette alike, so the three must
// keep the same order.
void appendSlotCounts(std::string& text, const MapCheck& check) {
    text += "Sampled pixels by terrain slot:\n";
    for (size_t slot = 0; slot < check.slotCounts.size(); ++slot) {
        appendFormatted(text, "  %2zu %-13s %s %8lld\n", slot, terrainSlots[slot].name, hexColour(terrainPalette[slot]).c_str(),
                        static_cast<long long>(check.slotCounts[slot]));
    }
}

// The most frequent colours of no terrain with their counts, then how many more there are: a
// photograph has millions of colours, and a list of all of them would help nobody.
void appendUnmatched(std::string& text, const MapCheck& check, const char* noneText, const char* headingText) {
    if (check.unmatched.empty()) {
        text += noneText;
        return;
    }
    text += headingText;
    // The heading is followed by the listed colours only; the rest are folded into one closing
    // line, which is left out when the summary listed them all.
    const UnmatchedSummary summary = summariseUnmatched(check);
    for (const UnmatchedColour& u : summary.listed) {
        appendFormatted(text, "  %s %8lld %s, first at (%d, %d)\n", hexColour(u.colour).c_str(),
                        static_cast<long long>(u.count), u.count == 1 ? "pixel" : "pixels", u.firstX, u.firstY);
    }
    if (summary.otherColours > 0) {
        appendFormatted(text, "  and %lld more colours, %lld pixels\n", static_cast<long long>(summary.otherColours),
                        static_cast<long long>(summary.otherPixels));
    }
}

std::string sizeLine(const std::string& name, int32_t width, int32_t height, const std::string& verdict) {
    return name + ": " + std::to_string(width) + "x" + std::to_string(height) + ", " + verdict + "\n";
}

// The tile's pair of pixels: its terrain was sampled from the even pixel of it.
int32_t sampledPixelX(int32_t tileX, int32_t tileY) {
    // Tile (5, 3) is in an odd row and gives pixel 4; tile (4, 2) is in an even row and stays at
    // 4.
    return tileX - tileY % 2;
}

int64_t pixelsOf(const std::vector<UnmatchedColour>& colours) {
    int64_t pixels = 0;
    for (const UnmatchedColour& u : colours) pixels += u.count;
    return pixels;
}

// After the colours of no terrain: the near-miss ones, and where many pixels match no colour
// the likely cause. A picture already matched by looks needs no cure.
void appendNearMisses(std::string& text, const std::string& name, const std::vector<UnmatchedColour>& unmatched,
                      int64_t sampled, const std::vector<NearMissColour>& nearMisses, bool lastEdition,
                      const ColourCheck& colours) {
    // These lines come before the early return, so near misses are told even for a picture matched
    // by looks.
    text += nearMissText(nearMisses, matchedTerrainColours(lastEdition), colours.within, colours.front);
    if (colours.nearest) return;
    // The name is handed on for the command line only; any other front gets an empty string in its
    // place.
    if (const auto cause = unmatchedCauseOf(unmatched, sampled, lastEdition, colours.within, colours.origin,
                                            colours.front == Front::commandLine ? name : std::string(), colours.front))
        text += reportLineText(*cause, colours.front) + "\n";
}

void appendNearestMatching(std::string& text, bool lastEdition, const ColourCheck& colours) {
    if (colours.nearest)
        text += nearestMatchingText(*colours.nearest, matchedTerrainColours(lastEdition), colours.within, colours.front);
}

}  // namespace

CheckReport firstEditionCheckReport(const std::string& name, const Surface& terrain, const ColourCheck& colours) {
    CheckReport report;
    const int32_t row = findMapSize(terrain.width);
    // The row is found by width alone, so the height is compared as well: 100x80 finds the row for
    // 100 but fails on its side. The test for a negative row must come first, as it would index
    // outside the table.
    report.convertWouldWrite = row >= 0 && terrain.height == mapSizeTable[size_t(row)].side;
    report.text = sizeLine(name, terrain.width, terrain.height,
                           report.convertWouldWrite ? std::string("map size ") + mapSizeTable[size_t(row)].sizeName
                                              : std::string("not a valid map size (60, 80, 100, 140, 180 or 256, square)"));
    const MapCheck check = checkMap(terrain);
    appendSlotCounts(report.text, check);
    appendNearestMatching(report.text, false, colours);
    appendUnmatched(report.text, check, "Every sampled colour matches a terrain slot.\n",
                    "Colours that match no slot (written as ocean):\n");
    // The total of matched and unmatched pixels, against which the share of unmatched ones can be
    // judged when a cause is sought.
    int64_t sampled = pixelsOf(check.unmatched);
    for (const int64_t count : check.slotCounts) sampled += count;
    const std::vector<NearMissColour> nearMisses =
        nearMissColours(check.unmatched, matchedTerrainColours(false), colours.within);
    appendNearMisses(report.text, name, check.unmatched, sampled, nearMisses, false, colours);
    report.nearMisses = !nearMisses.empty();
    return report;
}

// Collects findings without writing text. A refused size still gets its colours counted, so that
// the report can name both problems.
LastMapCheck checkLastMap(const Surface& terrain, bool xWrap, double within, std::optional<MirrorAxis> symmetry) {
    LastMapCheck result;
    result.width = terrain.width;
    result.height = terrain.height;
    result.sizeProblem = lastMapSizeProblem(terrain.width, terrain.height);
    result.colours = checkMap(terrain);
    // checkMap leaves the last edition's additional colours among the unmatched, so they are
    // picked out here. With 40 pixels in lastTerrainColours[0], lastSlotCounts[0] grows by 40 and
    // the colour does not reach stray; a colour equal to none of them does, with its count and
    // first position.
    for (const UnmatchedColour& u : result.colours.unmatched) {
        bool lastSlot = false;
        for (size_t k = 0; k < lastTerrainSlotCount; ++k) {
            if (lastTerrainColours[k] == u.colour) {
                result.lastSlotCounts[k] += u.count;
                lastSlot = true;
            }
        }
        if (!lastSlot) result.stray.push_back(u);
    }
    // Searched among the stray colours, not all the unmatched ones, so an exact marsh or volcano
    // colour is not reported as a near miss.
    result.nearMisses = nearMissColours(result.stray, matchedTerrainColours(true), within);
    // The map is sampled into tiles only when its size is allowed; otherwise repairs stays empty,
    // which then does not mean that no repair is needed.
    if (!result.sizeProblem) result.repairs = repairsTheWriterMakes(sampleLastMap(terrain).map, xWrap, symmetry);
    return result;
}

// Formats what checkLastMap found and computes no finding of its own about the tiles. A tile takes
// two pixels of a row, so a 100x100 picture is given as 100 / 2 * 100 = 5000 tiles.
std::string lastCheckReportText(const std::string& name, const LastMapCheck& check, const ColourCheck& colours) {
    std::string text = sizeLine(name, check.width, check.height,
                                check.sizeProblem ? "not allowed for the last edition: " + *check.sizeProblem
                                                  : "allowed for the last edition (" +
                                                        std::to_string(check.width / 2 * check.height) + " tiles)");
    appendSlotCounts(text, check.colours);
    for (size_t k = 0; k < lastTerrainSlotCount; ++k) {
        appendFormatted(text, "     %-13s %s %8lld\n", lastTerrainSlots[k].name, hexColour(lastTerrainColours[k]).c_str(),
                        static_cast<long long>(check.lastSlotCounts[k]));
    }
    appendNearestMatching(text, true, colours);
    // appendUnmatched reads the unmatched list of a MapCheck, so a copy carries the stray colours
    // in its place. Passing check.colours itself would list marsh and volcano pixels as written as
    // ocean.
    MapCheck stray = check.colours;
    stray.unmatched = check.stray;
    appendUnmatched(text, stray, "Every sampled colour matches a terrain colour.\n",
                    "Colours that match no terrain (written as ocean):\n");
    // One pixel is sampled per tile, so the total is half the width times the height, multiplied
    // in 64 bits.
    appendNearMisses(text, name, check.stray, int64_t(check.width / 2) * check.height, check.nearMisses, true, colours);
    // Must come before the test for no repairs: a refused size has an empty list because none were
    // looked for.
    if (check.sizeProblem) return text;
    if (check.repairs.empty()) return text + "No tile needs a repair: the game can draw every junction.\n";
    const size_t tiles = check.repairs.repairs.size();
    text += counted(tiles, "tile needs", "tiles need") + " a repair (convert makes " + (tiles == 1 ? "it" : "them") +
            "; --strict refuses instead):\n";
    // Each line gives the tile's own coordinates and the pixel to repaint, which differ in odd
    // rows, then the terrain code before and after the repair.
    for (const TileRepair& r : check.repairs.repairs) {
        appendFormatted(text, "  tile (%d, %d), sampled at pixel (%d, %d): %s, 0x%02X -> 0x%02X\n", r.x, r.y,
                        sampledPixelX(r.x, r.y), r.y, repairKindName(r.kind), r.before, r.after);
    }
    text += repairCountsText(check.repairs, Front::commandLine);
    return text;
}

namespace {

// The planned features' text, and whether convert would write the map at all.
CheckReport plannedFeatures(const Surface& terrain, const LastEditionOptions& options, const std::string& layer,
                            const std::string& map) {
    // The verdict comes from building the scenario with the given options: no bytes means a
    // refusal, and its reason becomes the whole text.
    const LastScenarioBuild build = buildLastScenario(terrain, options);
    if (build.bytes.empty()) return {"Convert would refuse the map: " + refusalText(build.report, Front::commandLine) + "\n", false};
    const FeatureChoices& c = options.features;
    std::string text = "Features convert would write";
    if (!options.terrainOnly) {
        // A requested number of starts is shown in place of the word for their source.
        const std::string starts = c.startCount ? std::to_string(*c.startCount) : featureSourceWord(c.starts);
        text += std::string(" (resources ") + featureSourceWord(c.resources) + ", start locations " + starts +
                ", goody huts " + featureSourceWord(c.huts) + ", rivers " + featureSourceWord(c.rivers) +
                (options.painted ? "; painted: from " + layer : std::string()) +
                (c.symmetry ? std::string("; symmetric by ") + mirrorAxisName(*c.symmetry) : std::string()) + ")";
    }
    text += ":\n";
    text += featuresReportText(featuresReportLines(build.report, options, layer, build.map.width, map));
    // With terrain only there are no starts to survey, so the text ends with the feature lines.
    if (options.terrainOnly) return {text, true};
    // The survey works on the codes, rivers, bonuses and resources of the build, not on the
    // painted picture, so the scores belong to the map as it would be written, repairs included.
    std::vector<size_t> starts;
    for (const StartLocation& s : build.features.starts) starts.push_back(s.tile);
    const TileGrid grid(build.map.width, build.map.height, options.xWrap);
    const StartGround ground(grid, build.map.codes, build.features.rivers, build.features.bonuses);
    return {text + startSurveyText(grid, surveyStarts(ground, build.features.resources, starts), true), true};
}

}  // namespace

std::string plannedFeaturesText(const Surface& terrain, const LastEditionOptions& options, const std::string& layer,
                                const std::string& map) {
    return plannedFeatures(terrain, options, layer, map).text;
}

CheckReport lastEditionCheckReport(const std::string& name, const Surface& terrain, const LastEditionOptions& options,
                                    const std::string& layer, const ColourCheck& colours) {
    const LastMapCheck check = checkLastMap(terrain, options.xWrap, colours.within, options.features.symmetry);
    // convertWouldWrite starts as false, which is the right answer for the early return on a
    // refused size. For an allowed size the build's verdict replaces it, while the near misses
    // still come from the colour check.
    CheckReport report{lastCheckReportText(name, check, colours), false, !check.nearMisses.empty()};
    if (check.sizeProblem) return report;
    const CheckReport planned = plannedFeatures(terrain, options, layer, name);
    return {report.text + planned.text, planned.convertWouldWrite, report.nearMisses};
}

ScenarioStartsText scenarioStartsText(const std::string& name, const std::vector<uint8_t>& bytes) {
    const UnpackedGameFile file(bytes.data(), bytes.size());
    const LastEditionScenarioRead read = readLastEditionScenario(file.data(), file.size());
    // mapRead stays false here and the text holds the reason, so a caller must look at the flag
    // before taking the text for a report.
    if (!read.scenario) return {false, scenarioReadText(read) + " (start locations are read from last-edition scenarios)"};
    const LastEditionScenario& map = *read.scenario;
    const bool xWrap = (map.flags & world_block::xWrapFlag) != 0;
    // The number of resource types decides whether the file's resource numbers are read by the
    // default rules.
    const bool defaultRules = map.resourceTypes == defaultResourceTypes;
    std::string text = name + ": " + std::to_string(map.width) + "x" + std::to_string(map.height) + ", " +
                       std::to_string(map.codes.size()) + " tiles, " + (xWrap ? "wraps in x" : "no wrap") + ", " +
                       (defaultRules ? std::string("the default rules' 26 resources")
                                     : "rules of its own with " + std::to_string(map.resourceTypes) + " resources") +
                       "\n";
    if (map.startsInFile > map.starts.size())
        text += "The file holds " + std::to_string(map.startsInFile) + " start locations; the first " +
                std::to_string(map.starts.size()) + " are listed.\n";
    const TileGrid grid(map.width, map.height, xWrap);
    std::vector<size_t> starts;
    for (const ScenarioStartLocation& s : map.starts) {
        // A start off the map is reported and left out of the survey, which takes tile indices;
        // the remaining starts are still scored.
        if (const auto tile = startTileOf(map, s)) {
            starts.push_back(*tile);
        } else {
            text += "A start location at (" + std::to_string(s.x) + ", " + std::to_string(s.y) +
                    ") is not a tile of the map.\n";
        }
    }
    // Under rules of its own a resource number may mean something else than in the default rules,
    // so the survey is given an empty list and scores by terrain alone.
    const std::vector<int32_t> noResources;
    const StartGround ground(grid, map.codes, map.rivers, map.bonuses);
    return {true, text + startSurveyText(grid, surveyStarts(ground, defaultRules ? map.resources : noResources, starts),
                                         defaultRules)};
}

// Joins two sources of tiles: pixels of stray colours, found by scanning the terrain again because
// check keeps only each colour's count and first position, and the tiles to repair. terrain must
// be the surface that check was made from.
std::vector<CheckedTile> tilesConcerned(const Surface& terrain, const LastMapCheck& check) {
    std::vector<CheckedTile> tiles;
    std::unordered_set<ColourRef> strayColours;
    for (const UnmatchedColour& u : check.stray) strayColours.insert(u.colour);
    if (!strayColours.empty()) {
        for (int32_t y = 0; y < terrain.height; ++y) {
            // Steps by two, as only the even pixel of each pair is sampled; a stray colour on an
            // odd pixel concerns no tile.
            for (int32_t x = 0; x < terrain.width; x += 2) {
                if (strayColours.count(getSurfacePixel(terrain, x, y))) tiles.push_back({x, y});
            }
        }
    }
    // Repairs are brought to the even pixel of their tile, the form the scan uses, or the same
    // tile would appear under two positions.
    for (const TileRepair& r : check.repairs.repairs) tiles.push_back({sampledPixelX(r.x, r.y), r.y});
    std::sort(tiles.begin(), tiles.end(), [](const CheckedTile& a, const CheckedTile& b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    // unique drops only neighbours that are equal, so the sort has to come first. A stray pixel at
    // (4, 3) and a repair of tile (5, 3) both give (4, 3), and one is kept.
    tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
    return tiles;
}
