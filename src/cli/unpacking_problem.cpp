/*
 * Turns the unpacking outcome recorded in a file's facts into one sentence for the user, or into
 * nothing when there was no compression or it unpacked whole.
 */
#include "cli/unpacking_problem.h"
#include "gamefiles/implode_decoder.h"

std::optional<std::string> unpackingProblem(const std::string& path, const GameFileFacts& facts) {
    switch (facts.unpacking) {
        case Unpacking::notCompressed:
        case Unpacking::unpacked: break;
        case Unpacking::pastBound:
            // The shift turns bytes into whole MiB: 268435456 >> 20 gives 256.
            return path + " unpacks to more than " + std::to_string(defaultExplodeLimit >> 20) +
                   " MiB, more than any game file holds";
        case Unpacking::damaged:
            return path + " is compressed, but its compressed data does not unpack: " + explodeResultText(facts.explodeResult);
        case Unpacking::noMemory: return "there is not enough memory to unpack " + path;
    }
    return std::nullopt;
}
