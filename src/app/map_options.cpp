#include "app/map_options.h"
#include <cctype>
#include <utility>
#include <vector>
#include "biq/later_scenario_encoder.h"

namespace {

// The text without the blanks around it, as a user may leave them.
std::string trimmed(const std::string& text) {
    size_t first = 0, last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
    return text.substr(first, last - first);
}

// A whole number of decimal digits only, up to `most`; none for anything else.
std::optional<uint64_t> wholeNumberUpTo(const std::string& text, uint64_t most) {
    if (text.empty()) return std::nullopt;
    uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + uint64_t(c - '0');
        if (value > most) return std::nullopt;
    }
    return value;
}

}  // namespace

const char* const seedFieldProblem =
    "The seed must be a whole number from 0 to 4294967295, or empty to take the seed from the map.";
const char* const startCountFieldProblem = "The number of start locations must be a whole number from 1 to 31.";

MapOptions offeredMapOptions(int32_t width, int32_t height, const LaterScenarioOptions& base,
                             const std::string& featuresBitmap) {
    MapOptions offered;
    const bool named = base.worldSize && *base.worldSize >= 0 && *base.worldSize <= 4;
    offered.worldSize = named ? *base.worldSize : nearestWorldSize(width, height);
    offered.xWrap = base.xWrap;
    offered.polarIce = base.polarIce;
    offered.seed = base.seed;
    offered.terrainOnly = !appliedMapOptions.anyPlacement();
    offered.featuresBitmap = featuresBitmap;
    const bool painted = !featuresBitmap.empty();
    offered.resources = painted ? Placement::painted : Placement::automatic;
    offered.starts = painted ? StartPlacement::painted : StartPlacement::automatic;
    offered.huts = painted ? Placement::painted : Placement::automatic;
    offered.rivers = painted ? Placement::painted : Placement::none;
    offered.startCount = worldSizes[offered.worldSize].civs;
    return offered;
}

std::string notAppliedNote(const AppliedMapOptions& applied) {
    const std::pair<bool, const char*> kinds[] = {{applied.resources, "resources"},
                                                  {applied.starts, "start locations"},
                                                  {applied.huts, "huts"},
                                                  {applied.rivers, "rivers"},
                                                  {applied.featuresBitmap, "a features bitmap"}};
    std::vector<const char*> missing;
    for (const auto& [done, name] : kinds) {
        if (!done) missing.push_back(name);
    }
    if (missing.empty()) return "";
    std::string list;
    for (size_t i = 0; i < missing.size(); ++i) {
        list += i == 0 ? "" : i + 1 == missing.size() ? " and " : ", ";
        list += missing[i];
    }
    return "Greyed: this version does not write " + list + " yet; place them in the game's editor.";
}

LaterScenarioOptions laterScenarioOptionsOf(const MapOptions& options) {
    LaterScenarioOptions later;
    later.worldSize = options.worldSize;
    later.xWrap = options.xWrap;
    later.polarIce = options.polarIce;
    later.seed = options.seed;
    return later;
}

std::optional<SeedField> readSeedField(const std::string& text) {
    const std::string digits = trimmed(text);
    if (digits.empty()) return SeedField{};
    const std::optional<uint64_t> seed = wholeNumberUpTo(digits, UINT32_MAX);
    if (!seed) return std::nullopt;
    return SeedField{uint32_t(*seed)};
}

std::optional<int32_t> readStartCountField(const std::string& text) {
    const std::optional<uint64_t> count = wholeNumberUpTo(trimmed(text), uint64_t(maxStartCount));
    if (!count || *count < uint64_t(minStartCount)) return std::nullopt;
    return int32_t(*count);
}
