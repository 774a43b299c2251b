/*
 * Builds a scenario in memory from terrain and options, reads it back, and keeps the outcome until
 * forget().
 */
#include "app/planned_features.h"
#include <new>
#include "biq/last_scenario_build.h"

std::optional<LastEditionScenario> plannedScenario(const Surface& terrain, const LastEditionOptions& options) {
    try {
        const LastScenarioBuild build = buildLastScenario(terrain, options);
        if (build.bytes.empty()) return std::nullopt;
        LastEditionScenarioRead read = readLastEditionScenario(build.bytes.data(), build.bytes.size());
        return std::move(read.scenario);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

const LastEditionScenario* PlannedFeatures::of(const Surface& terrain,
                                               const std::function<LastEditionOptions()>& options) {
    if (!built_) {
        scenario_ = plannedScenario(terrain, options());
        // Set even when no scenario came, so a failed build is not repeated on every call. The
        // arguments are not compared with earlier ones: after a change, forget() must come first.
        built_ = true;
    }
    return scenario_ ? &*scenario_ : nullptr;
}

void PlannedFeatures::forget() {
    built_ = false;
    scenario_.reset();
}
