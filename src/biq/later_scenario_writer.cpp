/*
 * Builds the whole scenario in memory, then replaces the file in one call; a build without bytes
 * never touches the disk.
 */
#include "biq/later_scenario_writer.h"
#include "platform/platform.h"
#include "biq/later_scenario_build.h"

bool writeLaterScenario(const std::string& path) {
    return writeLaterScenario(path, terrainSurface, LaterScenarioOptions{}).written;
}

LaterScenarioReport writeLaterScenario(const std::string& path, const Surface& terrain,
                                       const LaterScenarioOptions& options) {
    LaterScenarioBuild build = buildLaterScenario(terrain, options);
    if (!build.bytes.empty() && !platform::replaceFile(path, build.bytes, build.report.writeError)) {
        if (build.report.writeError.empty()) build.report.writeError = "the write failed";
    } else {
        // Also reached when the build gave no bytes, hence the test instead of a plain true.
        build.report.written = !build.bytes.empty();
    }
    return build.report;
}
