#pragma once
// The report of "tilewerk check" as text: the command line prints it, and the window shows
// the last edition's in "Check Map" and behind the "Details" button of its write summary.
// It says a painted map's size against the edition's limits, how the sampled pixels fall
// into the terrain slots, which colours match no terrain (with their first positions) and,
// for the last edition, every repair the writer would make and the features it would write
// with the options given, with every start location it would place and its score. Of a
// last-edition scenario it lists the start locations the file holds.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "biq/last_scenario_options.h"
#include "biq/map_repairs.h"
#include "map/last_terrain_slots.h"
#include "map/mirror_plan.h"
#include "image/image.h"
#include "map/nearest_colours.h"
#include "map/surface.h"
#include "report/features_report.h"
#include "scenario/map_check.h"

struct CheckReport {
    std::string text;
    // Convert with the same options would write the map (check's exit code 0): its size is
    // one the edition takes and, for the last edition, nothing else refuses it (--strict
    // with a repair to make, a painted item its terrain refuses without --repair-features).
    bool convertWouldWrite = false;
    // Near-miss colours were listed (colour_match_report.h): check --strict fails for them,
    // as a map that --nearest would match differently than convert without it.
    bool nearMisses = false;
};

// What a check says of the colours beside their counts: the file's origin names the likely
// cause where many pixels match no colour; a picture matched by looks first (--nearest) has
// its counts of each way; near-miss colours are those within `within` of a terrain colour.
struct ColourCheck {
    ImageOrigin origin{};
    std::optional<NearestMatching> nearest;
    double within = defaultNearestWithin;
    Front front = Front::commandLine;
};

// The first edition: one of the six square sizes, the slot counts and the colours of no slot.
CheckReport firstEditionCheckReport(const std::string& name, const Surface& terrain, const ColourCheck& colours = {});

// What the last edition's check finds in a painted map.
struct LastMapCheck {
    int32_t width = 0;
    int32_t height = 0;
    std::optional<std::string> sizeProblem;  // why the writer refuses the size; none when allowed
    MapCheck colours;                        // the sampled pixels by slot, and every colour of no slot
    std::array<int64_t, lastTerrainSlotCount> lastSlotCounts{};  // marsh and volcano pixels
    std::vector<UnmatchedColour> stray;  // the colours of no terrain at all: written as ocean
    std::vector<NearMissColour> nearMisses;  // of those, the ones near a terrain colour
    RepairReport repairs;                // what the writer would repair; none when the size is refused
};
LastMapCheck checkLastMap(const Surface& terrain, bool xWrap, double within = defaultNearestWithin,
                          std::optional<MirrorAxis> symmetry = std::nullopt);

// The terrain part of "tilewerk check NAME --edition last": size, colours, repairs.
std::string lastCheckReportText(const std::string& name, const LastMapCheck& check, const ColourCheck& colours = {});
// What convert would write beside the terrain with these options, painted or placed: its
// warnings (as warningLine gives them: "tilewerk: warning: FILE: ..."), the counts and every
// start location it would place. layer: the features layer's name, or empty; map: the
// terrain's name, which the warnings about it give, or empty.
std::string plannedFeaturesText(const Surface& terrain, const LastEditionOptions& options, const std::string& layer,
                                const std::string& map = "");
// The whole text of "tilewerk check NAME --edition last" with convert's options: the terrain
// part, then (for an allowed size) the planned features.
CheckReport lastEditionCheckReport(const std::string& name, const Surface& terrain, const LastEditionOptions& options,
                                    const std::string& layer = "", const ColourCheck& colours = {});

// "tilewerk check FILE.biq": the start locations a last-edition scenario holds, each with its
// score (terrain alone where the file numbers its resources in rules of its own), read by
// readLastEditionScenario from the bytes (packed or not).
struct ScenarioStartsText {
    bool mapRead = false;
    std::string text;  // the report, or why the file holds no last-edition map
};
ScenarioStartsText scenarioStartsText(const std::string& name, const std::vector<uint8_t>& bytes);

// The tiles a check concerns, for the window to mark: each sampled pixel of a stray colour,
// and each tile the writer would repair. A tile is the pair of pixels (x, y) and (x + 1, y)
// with x even, the pair its terrain is sampled from; each is given once, in row order.
struct CheckedTile {
    int32_t x;
    int32_t y;
    bool operator==(const CheckedTile& o) const { return x == o.x && y == o.y; }
};
std::vector<CheckedTile> tilesConcerned(const Surface& terrain, const LastMapCheck& check);
