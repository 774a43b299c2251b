#include "scenario/scenario_writer.h"
#include "map/surface.h"
#include "platform/platform.h"
#include "scenario/scenario_encoder.h"

bool writeScenario(const std::string& path) {
    if (!mapSizeAt(mapSizeIndex)) return false;
    return platform::replaceFile(path, encodeScenario(mapSizeIndex, terrainSurface));
}
