#pragma once
// --nearest and --nearest-within, of the commands that read a terrain bitmap's colours
// (convert, check, render): the matching by looks of map/nearest_colours.h, on request only,
// so that without them every output stays as the exact matching makes it.
#include <CLI/CLI.hpp>
#include <optional>
#include "map/nearest_colours.h"
#include "map/surface.h"

struct NearestOptions {
    bool nearest = false;
    double within = defaultNearestWithin;
};

void addNearestOptions(CLI::App& command, NearestOptions& options);

// The picture matched by looks, as asked: the terrain colours of the edition (marsh and
// volcano with the last one); none, the picture left as it is, without --nearest.
std::optional<NearestMatching> matchAsAsked(Surface& picture, const NearestOptions& options, bool lastEdition);
