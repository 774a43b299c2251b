#pragma once
// What "Show Features" shows for a loaded bitmap: the features "Generate Map As..." would
// place with the options it would write now, built in memory with the writer's own build
// and read back through the one reader of a last-edition scenario, as a written file would
// be read. Building places every feature of the map, so it is done once per load and choice
// of options, not on every paint. Portable, so that it is tested natively.
#include <functional>
#include <optional>
#include "biq/last_scenario_writer.h"
#include "gamefiles/last_edition_scenario.h"
#include "map/surface.h"

// The scenario the terrain gives with the options, as read back; none where the writer
// refuses the map or the memory for it is not there.
std::optional<LastEditionScenario> plannedScenario(const Surface& terrain, const LastEditionOptions& options);

class PlannedFeatures {
public:
    // The scenario of the terrain with the options, built on the first call after forget()
    // and kept; the options are asked for only then. Null where there is none.
    const LastEditionScenario* of(const Surface& terrain, const std::function<LastEditionOptions()>& options);
    // A new map or new options: the next of() builds again.
    void forget();

private:
    bool built_ = false;
    std::optional<LastEditionScenario> scenario_;
};
