/*
 * Judges a load by what it leaves in the shared display surface, and puts its unpacking result
 * into words.
 */
#include "cli/map_found.h"
#include "gamefiles/implode_decoder.h"
#include "map/surface.h"

bool mapWasFound() {
    const SurfaceSize size = surfaceSize(displaySurface);
    // One side above 1 is enough: 1 x 1 counts as no map, 2 x 1 as a map.
    return size.width > 1 || size.height > 1;
}

std::optional<std::string> unpackingProblem(const std::string& path, const GameFileFacts& facts) {
    switch (facts.unpacking) {
        case Unpacking::notCompressed:
        case Unpacking::unpacked: break;
        case Unpacking::pastBound:
            // The shift turns bytes into whole MiB: 268435456 >> 20 is 256.
            return path + " unpacks to more than " + std::to_string(defaultExplodeLimit >> 20) +
                   " MiB, more than any game file holds";
        case Unpacking::damaged: return path + " is compressed, but its compressed data is cut off or damaged";
        case Unpacking::noMemory: return "there is not enough memory to unpack " + path;
    }
    return std::nullopt;
}
