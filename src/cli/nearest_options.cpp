/*
 * Registers the options for matching by nearest colour and runs that matching on a picture in
 * place when --nearest was given.
 */
#include "cli/nearest_options.h"

void addNearestOptions(CLI::App& command, NearestOptions& options) {
    CLI::Option* nearest = command.add_flag(
        "--nearest", options.nearest,
        "match each pixel to the nearest terrain colour (CIELAB) within --nearest-within, and a pixel still "
        "unmatched to the most common colour of its 8 neighbours");
    // needs() makes the parser refuse a distance without --nearest; it takes that option's
    // pointer, so the flag is added first.
    command.add_option("--nearest-within", options.within,
                       "with --nearest: the largest distance (delta E 76) a pixel is matched over; default 6")
        ->check(CLI::Range(0.0, 100.0))
        ->needs(nearest);
}

std::optional<NearestMatching> matchAsAsked(Surface& picture, const NearestOptions& options, bool lastEdition) {
    if (!options.nearest) return std::nullopt;
    return matchNearestColours(picture, matchedTerrainColours(lastEdition), options.within);
}
