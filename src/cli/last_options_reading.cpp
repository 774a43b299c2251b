#include "cli/last_options_reading.h"
#include <algorithm>
#include <iostream>
#include "biq/last_map_of_game_file.h"
#include "cli/game_file_loading.h"
#include "cli/warnings.h"
#include "features/map_features.h"
#include "gamefiles/tile_code_reading.h"

namespace {

// The world settings of the --like file as the options they stand for, as the window takes
// them from a loaded file; the defaults without --like. None, after one line on stderr, when
// the file is no game file by its extension (convert has no --kind) or cannot be read.
std::optional<LastEditionOptions> optionsOfLikeFile(const std::string& path) {
    if (path.empty()) return LastEditionOptions{};
    const std::optional<FileKind> kind = fileKindOf(path);
    if (!kind || *kind == FileKind::bitmap) {
        std::cerr << "tilewerk: --like takes a scenario (.bic, .bix, .biq) or a saved game (.sav); " << path
                  << " is neither by its extension\n";
        return std::nullopt;
    }
    const std::optional<std::vector<uint8_t>> bytes = readMapFile(path);
    if (!bytes) return std::nullopt;
    const GameFileMap read = readGameFileMap(bytes->data(), bytes->size(), *kind);
    const ScenarioWorld& world = read.world;
    if (optionsThatRebuild(world).empty())
        warn(path, "the file holds no world size (0 to 4), wrap or polar ice; the defaults are written");
    LastEditionOptions options = lastOptionsLike(world);
    // A last-edition scenario's bonus grassland is its author's, kept as the window keeps a
    // loaded scenario's; one without any leaves it to be drawn, as for any map.
    if (read.lastEdition && read.lastEdition->scenario) {
        const std::vector<uint32_t>& bonuses = read.lastEdition->scenario->bonuses;
        if (std::any_of(bonuses.begin(), bonuses.end(), [](uint32_t b) { return (b & bonusGrassland) != 0; }))
            options.sourceBonuses = bonuses;
    }
    return options;
}

}  // namespace

std::optional<std::string> lastUsageProblem(const LastEditionArguments& lastEdition, const FeaturesOptions& features) {
    if (auto problem = features.problem()) return problem;
    return lastEdition.featureProblem(!features.layer.empty());
}

std::optional<LastEditionOptions> readLastOptions(const LastEditionArguments& lastEdition, const FeaturesOptions& features,
                                                     const Surface& terrain, const std::string& map) {
    std::optional<LastEditionOptions> like = optionsOfLikeFile(lastEdition.like);
    if (!like) return std::nullopt;
    int status = 0;
    std::optional<MapFeatures> painted = features.readLayer(terrain, map, status);
    if (status != 0) return std::nullopt;
    LastEditionOptions options = lastEdition.toOptions(std::move(painted), std::move(*like));
    options.repairFeatures = features.repair;
    warnOfUnusedLayer(options, features.layer);
    return options;
}
