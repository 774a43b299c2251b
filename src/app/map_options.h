#pragma once
// The options of a last-edition scenario as the window's options dialog ("Generate Map
// As...") offers and takes them: what it offers for a map, how its texts are read, and the
// writer's options they stand for. Portable, so that the rules are tested natively; the
// dialog itself is options_dialog_win.cpp.
#include <cstdint>
#include <optional>
#include <string>
#include "biq/later_scenario_writer.h"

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
    int32_t startCount = 0;  // for StartPlacement::count, 1 .. maxStartCount
    Placement huts = Placement::automatic;
    Placement rivers = Placement::none;
    std::string featuresBitmap;  // empty: none
};

constexpr int32_t minStartCount = 1;
constexpr int32_t maxStartCount = 31;

// Which options the writer of this build applies. The dialog shows the others greyed, with
// their values as offered, and says that they are not written yet; terrainOnly is then
// ticked, as that is what is written.
struct AppliedMapOptions {
    bool resources = false;
    bool starts = false;
    bool huts = false;
    bool rivers = false;
    bool featuresBitmap = false;
    bool anyPlacement() const { return resources || starts || huts || rivers || featuresBitmap; }
};
constexpr AppliedMapOptions appliedMapOptions{};

// The dialog's note on the options the writer does not apply, naming them; empty when it
// applies every one.
std::string notAppliedNote(const AppliedMapOptions& applied);

// What the dialog offers for a width x height map: world size, wrap, polar ice and seed from
// `base` (the defaults of the command line, or those of the loaded game file), the world size
// nearest the map where `base` names none; resources, starts and huts automatic and no rivers,
// or, with a features bitmap, every kind as painted, as the command line's --features gives
// them. The count of starts offered is the world size's number of civilisations.
MapOptions offeredMapOptions(int32_t width, int32_t height, const LaterScenarioOptions& base,
                             const std::string& featuresBitmap);

// The writer's options that the dialog's options stand for.
LaterScenarioOptions laterScenarioOptionsOf(const MapOptions& options);

// The seed field: empty (or blanks) for the seed from the map, else a whole number from 0 to
// 4294967295. None when the text is neither.
struct SeedField {
    std::optional<uint32_t> seed;
};
std::optional<SeedField> readSeedField(const std::string& text);
extern const char* const seedFieldProblem;

// The number of start locations: a whole number from minStartCount to maxStartCount.
std::optional<int32_t> readStartCountField(const std::string& text);
extern const char* const startCountFieldProblem;
