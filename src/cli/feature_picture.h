#pragma once
// The PNG of a render with features: the flat view at the zoom as pixels of its own, the
// scenario's marks over it and, when asked, the legend under it.
#include <cstdint>
#include <optional>
#include <vector>
#include "gamefiles/last_edition_scenario.h"
#include "map/surface.h"

// None when it cannot be encoded or the memory for the picture is not there.
std::optional<std::vector<uint8_t>> encodeWithFeatures(const Surface& surface, const LastEditionScenario& map,
                                                       int32_t zoom, bool legend);
