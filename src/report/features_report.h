#pragma once
// The words of what writing a last-edition map came to, for both front ends: why it was
// refused, the repairs by kind, what its features hold ("Features: 120 resources, 6 start
// locations (score ...), ..."), every painted item moved, and the warnings about what was
// left out or looks amiss; and what an export of a game file could not show. convert and
// export print them (the warnings on stderr), check prints them among its report, and the
// window's boxes show the same words. The core gives facts; they are worded here alone, so
// that the two front ends cannot drift apart.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "biq/last_scenario_options.h"
#include "gamefiles/terrain_export.h"
#include "gamefiles/tile_code_grid.h"

// Who a sentence is for. The command line names its flags and commands; the window leaves
// those out, or names its own control where it has one.
enum class Front { commandLine, window };

// "auto", "painted" or "none", as the command line names a kind's source.
const char* featureSourceWord(FeatureSource source);

struct FeaturesReportLine {
    bool warning;      // said as warningLine(file, text) on the command line
    std::string text;  // without the line's end
    std::string file;  // a warning's: the input it concerns, the map or the layer (empty: not known)
};

// A warning as the command line and check's report say it: "tilewerk: warning: FILE: text",
// so that of many maps converted in a loop each warning tells its own. Without a file (the
// window's check of the map on show) "tilewerk: warning: text".
std::string warningLine(const std::string& file, const std::string& text);

// The line as the front end shows it: on the command line a warning through warningLine,
// in the window "FILE: text" (its box is the warning).
std::string reportLineText(const FeaturesReportLine& line, Front front);

// Why the map was refused, with what would cure it in the front end's words ("without
// --strict ...", "--repair-features moves each ..." or the dialog's "Move misplaced
// features").
std::string refusalText(const LastScenarioReport& report, Front front);

// The repairs by kind ("Repaired, ...:" and a line per kind), or that no tile needed one.
std::string repairCountsText(const RepairReport& repairs, Front front);

// Sampled pixels of no terrain colour, written as ocean. On the command line more than a
// hundredth of them is worth a warning: a map painted in near-miss colours (a 16-bit copy
// of a map, a smoothing brush) comes out mostly ocean, and a few stray pixels would only
// be noise in a loop over many maps. The window's summary says all that was written, any.
std::optional<FeaturesReportLine> unmatchedPixelsLine(int64_t unmatched, int64_t sampled, const std::string& map,
                                                      Front front);

// The pixels of a features layer that are of no features colour.
FeaturesReportLine strayLayerPixelsLine(int64_t strayPixels, int32_t firstX, int32_t firstY, const std::string& layer,
                                        Front front);

// A scenario whose resources are numbered in rules of its own: they are left out of leftOutOf
// (empty: of what is made of the file).
FeaturesReportLine ownResourceRulesLine(int32_t resourceTypes, const std::string& file, const std::string& leftOutOf);

// Items a features bitmap cannot show, as it shows one item a tile.
FeaturesReportLine itemsNotShownLine(size_t items, const std::string& file, const std::string& bitmap);

// What a terrain export of a game file could not show as the file holds it: tiles of a code
// that names no terrain and pixels without a tile (both exported as ocean), tiles after the
// map's last row (not exported).
std::vector<FeaturesReportLine> exportedTerrainLines(const std::string& file, const ExportedTerrain& exported,
                                                     const TileCodeGrid& codes);

// layer: the features layer's name, or empty; map: the terrain bitmap's name, or empty.
std::vector<FeaturesReportLine> featuresReportLines(const LastScenarioReport& report, const LastEditionOptions& options,
                                                    const std::string& layer, int32_t mapWidth,
                                                    const std::string& map = "");

// The lines as check gives them, warnings among them: each line ended.
std::string featuresReportText(const std::vector<FeaturesReportLine>& lines);
