#pragma once
// The options of a last-edition scenario as the window's options dialog ("Generate Map
// As...") offers and takes them: what it offers for a map, how its texts are read, and the
// writer's options they stand for. Portable, so that the rules are tested natively; the
// dialog itself is in dialogs_win.cpp.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "report/features_report.h"
#include "biq/last_scenario_options.h"
#include "features/map_features.h"
#include "map/mirror_plan.h"

// Where a kind of feature (resources, huts, rivers) comes from.
enum class Placement { automatic, painted, none };
// Start locations: the world size's number placed automatically, a number of them, those
// painted, or none.
enum class StartPlacement { automatic, count, painted, none };

struct MapOptions {
    int32_t worldSize = 2;  // 0 tiny .. 4 huge
    bool xWrap = true;
    bool polarIce = true;
    std::optional<uint32_t> seed;  // none: from the map's terrain, as the command line's default
    bool terrainOnly = false;
    Placement resources = Placement::automatic;
    StartPlacement starts = StartPlacement::automatic;
    int32_t startCount = 0;  // for StartPlacement::count, 1 .. mostStartLocations
    Placement huts = Placement::automatic;
    Placement rivers = Placement::automatic;
    // What rivers are offered as where no features source is named: drawn for a bitmap, none
    // after a loaded game file, whose map has the rivers its maker gave it.
    Placement riversWithoutSource = Placement::automatic;
    // Where painted features come from: a features bitmap (.bmp, in the colours of "tilewerk
    // palette --features") or a last-edition scenario, whose own features are then kept.
    // Empty: none.
    std::string featuresSource;
    bool moveMisplaced = false;  // move painted items their terrain does not allow, as --repair-features
    // Match a bitmap's pixels to the nearest terrain colours first, as --nearest (within its
    // default tolerance); a game file's map is in the palette's own colours already.
    bool matchNearest = false;
    // Place the features symmetrically on a map symmetric by this axis, as --symmetric; none:
    // on the whole map.
    std::optional<MirrorAxis> symmetry;
};

constexpr int32_t minStartCount = 1;

// What the dialog offers for a width x height map: world size, wrap, polar ice and seed from
// `base` (the defaults of the command line, or those of the loaded game file), the world size
// nearest the map where `base` names none. With a features bitmap every kind as painted, as
// the command line's --features gives them; with the features of a loaded scenario (`held`)
// each kind it holds as painted and the others as without a source, as "Generate Map (later
// editions)" keeps them; without a source resources, starts and huts automatic, and rivers
// as `base` says (drawn, or none after a loaded game file, lastOptionsLike). The count of starts offered is the world size's number of civilisations.
MapOptions offeredMapOptions(int32_t width, int32_t height, const LastEditionOptions& base,
                             const std::string& featuresSource, const MapFeatures* held = nullptr);

// Why the options cannot be written as they are, where they cannot: a kind chosen painted
// without a features source.
std::optional<std::string> optionsProblem(const MapOptions& options);

// The features of a source for a width x height map: a features bitmap's as painted (the
// terrain colours on it mean nothing, as on the command line), or a last-edition scenario's
// own. problem says why there are none; notes what a user should know of them, in the
// command line's words (warnings naming the source).
struct FeaturesSource {
    std::optional<MapFeatures> features;
    std::string problem;
    std::vector<FeaturesReportLine> notes;
};
FeaturesSource readFeaturesSource(const std::string& path, int32_t width, int32_t height);

// The writer's options that the dialog's options stand for, with the features read from its
// source (none without one): each kind's choice, the number of starts for "This many";
// "Terrain only" leaves every feature out.
LastEditionOptions lastEditionOptionsOf(const MapOptions& options, const std::optional<MapFeatures>& painted = {});

// The seed field: empty (or blanks) for the seed from the map, else a whole number from 0 to
// 4294967295. None when the text is neither.
struct SeedField {
    std::optional<uint32_t> seed;
};
std::optional<SeedField> readSeedField(const std::string& text);
extern const char* const seedFieldProblem;

// The number of start locations: a whole number from minStartCount to mostStartLocations.
std::optional<int32_t> readStartCountField(const std::string& text);
extern const char* const startCountFieldProblem;
