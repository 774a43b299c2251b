#pragma once
// The last-edition writer's options as convert and check read them from their command line:
// the world settings of the --like file (or the defaults), the painted features layer, and
// the options given over them.
#include <optional>
#include <string>
#include "biq/last_scenario_options.h"
#include "cli/features_options.h"
#include "cli/last_edition_options.h"
#include "map/surface.h"

// Why the options cannot go together, for the usage error; none when they can.
std::optional<std::string> lastUsageProblem(const LastEditionArguments& lastEdition, const FeaturesOptions& features);

// None, after one line on stderr, when the --like file or the layer cannot be read or the
// layer does not fit the map; warns on stderr of layer kinds the options do not use.
std::optional<LastEditionOptions> readLastOptions(const LastEditionArguments& lastEdition, const FeaturesOptions& features,
                                                     const Surface& terrain, const std::string& map);
