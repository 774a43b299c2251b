#pragma once
// What render adds for the features of a last-edition scenario: --show-features and
// --legend, and the preview of a terrain bitmap as the scenario convert would write of it
// (--edition last with convert's last-edition options, which render takes as convert does).
#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "cli/features_options.h"
#include "cli/last_edition_options.h"
#include "cli/nearest_options.h"
#include "gamefiles/file_kind.h"
#include "gamefiles/game_file_load.h"
#include "map/surface.h"

struct FeatureRenderOptions {
    bool show = false;
    bool legend = false;
    std::string edition;  // "last": a bitmap rendered as the scenario convert would write
    LastEditionArguments later;
    FeaturesOptions features;

    bool preview() const { return edition == "last"; }
};

void addFeatureRenderOptions(CLI::App& command, FeatureRenderOptions& options);

// Why the options cannot go together for FILE of this kind, for the usage error; none when
// they can.
std::optional<std::string> featureRenderProblem(const FeatureRenderOptions& options, FileKind kind);

// The scenario convert would write of the bitmap at path, built in memory and loaded through
// the readers a written file goes through. None, after convert's line on stderr, when the
// bitmap, the layer or the --like file cannot be read or convert would refuse the map.
// With --nearest the bitmap's colours are matched by looks first, as convert matches them.
std::optional<GameFileLoad> loadScenarioPreview(const std::string& path, const FeatureRenderOptions& options,
                                                const NearestOptions& nearest = {});
