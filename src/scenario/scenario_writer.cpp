/*
 * Refuses a map size index that has no row, otherwise encodes the current map in memory and passes
 * the bytes to the platform's file replacement, which supplies the result.
 */
#include "scenario/scenario_writer.h"
#include "map/map_size.h"
#include "map/surface.h"
#include "platform/platform.h"
#include "scenario/scenario_encoder.h"

bool writeScenario(const std::string& path) {
    std::string whyNot;
    return writeScenario(path, whyNot);
}

bool writeScenario(const std::string& path, std::string& whyNot) {
    if (!mapSizeAt(mapSizeIndex)) {
        whyNot = "no map of one of the six sizes is loaded";
        return false;
    }
    return platform::replaceFile(path, encodeScenario(mapSizeIndex, terrainSurface), whyNot);
}
