/*
 * Words the facts gathered while writing, checking or exporting a map, as lines that are either
 * plain statements or warnings tied to a file. featuresReportLines and exportedTerrainLines
 * collect theirs in a Lines object, whose order is the order of output, and the single-line
 * functions return one line or none. Such lines become text later, through reportLineText for a
 * given front end or featuresReportText for a whole list. A warning's text therefore holds neither
 * the program's prefix nor the name of the file it concerns, as warningLine and reportLineText add
 * those.
 */
#include "report/features_report.h"
#include <array>
#include <cstdio>
#include <sstream>
#include "features/default_rules.h"
#include "report/feature_counts_text.h"
#include "biq/world_sizes.h"

namespace {

// " (score 40 weakest, 45 strongest: 88 %; at least 13 apart)" after the start locations.
std::string startsNote(const FeaturePlacementReport& f) {
    // Without starts there are no scores or distances to tell, and the empty note leaves the count
    // standing alone.
    if (f.startsPlaced == 0) return "";
    std::string note = " (score " + std::to_string(f.scores.weakest) + " weakest, " + std::to_string(f.scores.strongest) +
                       " strongest";
    // The weakest score as a whole percentage of the strongest, rounded down: 40 * 100 / 45 gives
    // 88. The test keeps a strongest score of 0 from being divided by, and the 64-bit product
    // cannot overflow for 32-bit scores.
    if (f.scores.strongest > 0) note += ": " + std::to_string(int64_t(f.scores.weakest) * 100 / f.scores.strongest) + " %";
    // A distance of 0 is still told; a negative one is left out.
    if (f.closestStarts >= 0) note += "; at least " + std::to_string(f.closestStarts) + " apart";
    return note + ")";
}

// Gathers lines in the order they are said. A plain line carries no file, while a warning names
// the input it concerns.
struct Lines {
    std::vector<FeaturesReportLine> lines;
    void said(std::string text) { lines.push_back({false, std::move(text), {}}); }
    void warned(const std::string& file, std::string text) { lines.push_back({true, std::move(text), file}); }
};

// The moves and warnings of the painted layer's items, starts and river edges.
void paintedLines(Lines& out, const LastScenarioReport& report, const LastEditionOptions& options,
                  const std::string& layer, int32_t mapWidth) {
    const PaintedFeaturesReport& p = report.paintedFeatures;
    // A layer may misplace thousands of items: of each kind the first few moved and the first
    // few left out are named, the others counted.
    constexpr size_t namedPerKind = 5;
    // One counter a kind, so that many misplaced items of one kind do not use up the places of
    // another.
    std::array<size_t, paintedItemKindCount> moved{}, leftOut{};
    for (const MisplacedItem& item : p.misplaced) {
        const std::string what = paintedItemName(item), from = tilePixelText(mapWidth, item.tile);
        const std::string on = terrainName(terrainOf(item.terrainCode));
        if (item.movedTo) {
            // The counter goes up before the comparison and keeps rising past the limit, because
            // the loop below needs the full total. With seven moved items of a kind, five are
            // named here and "2" is left for the summary.
            if (++moved[size_t(item.kind)] <= namedPerKind)
                out.said("Moved " + what + " from pixel " + from + " (" + on + ") to pixel " +
                         tilePixelText(mapWidth, *item.movedTo));
        } else if (++leftOut[size_t(item.kind)] <= namedPerKind) {
            out.warned(layer, what + " at pixel " + from + " (" + on + ") is left out: no tile of the map allows it");
        }
    }
    // Runs after all items have been seen, as the remainders are known only then. Moves and
    // omissions have separate limits, so one kind can get both lines, or neither when five or
    // fewer of each occurred.
    for (size_t kind = 0; kind < paintedItemKindCount; ++kind) {
        const PaintedKindWords more = paintedKindMoreWords(PaintedItemKind(kind));
        if (moved[kind] > namedPerKind)
            out.said("Moved " + counted(moved[kind] - namedPerKind, more.one, more.many) + " to the nearest tile that allows " +
                     (moved[kind] - namedPerKind == 1 ? "it" : "them"));
        if (leftOut[kind] > namedPerKind)
            out.warned(layer, counted(leftOut[kind] - namedPerKind, more.one, more.many) +
                       (leftOut[kind] - namedPerKind == 1 ? " is left out: no tile of the map allows it"
                                                          : " are left out: no tile of the map allows them"));
    }
    if (p.riverEdgesLeftOut > 0)
        out.warned(layer, counted(p.riverEdgesLeftOut, "river edge lies", "river edges lie") +
                   " beside water or at the map's side and " + (p.riverEdgesLeftOut == 1 ? "is" : "are") +
                   " left out: rivers run between land tiles and end where they reach water");
    // The misplaced items and river edges above are told whatever the source of the starts; the
    // checks below concern painted starts alone.
    if (options.features.starts != FeatureSource::painted) return;
    // Used as an index into worldSizes, so a size that isWorldSize does not accept falls back to
    // entry 0 and the lookup stays in range.
    const int32_t worldSize = isWorldSize(report.worldSize) ? report.worldSize : 0;
    if (p.starts < size_t(p.civs))
        out.warned(layer, counted(p.starts, "start location", "start locations") + ", fewer than the " +
                   std::to_string(p.civs) + " civilisations of world size " + std::to_string(report.worldSize) + " " +
                   worldSizes[worldSize].name);
    if (p.paintedStarts > size_t(mostStartLocations))
        out.warned(layer, std::to_string(p.paintedStarts) + " start locations are painted, more than the " +
                   std::to_string(mostStartLocations) + " civilisations a map plays");
    // closestStarts is optional and guards the whole message, which reads both of its tiles.
    if (p.closestStarts)
        out.warned(layer, counted(p.startsTooClose, "start location lies", "start locations lie") +
                   " closer to another than the world size's distance " + std::to_string(p.civDistance) +
                   "; the closest, at pixels " + tilePixelText(mapWidth, (*p.closestStarts)[0]) + " and " +
                   tilePixelText(mapWidth, (*p.closestStarts)[1]) + ", are " + std::to_string(p.closestDistance) +
                   " apart");
}

}  // namespace

// The switch has no default, which lets a compiler warn when a new source is added without a word;
// the return after it serves a value outside the enum.
const char* featureSourceWord(FeatureSource source) {
    switch (source) {
        case FeatureSource::automatic: return "auto";
        case FeatureSource::painted: return "painted";
        case FeatureSource::none: return "none";
    }
    return "none";
}

std::vector<FeaturesReportLine> featuresReportLines(const LastScenarioReport& report, const LastEditionOptions& options,
                                                    const std::string& layer, int32_t mapWidth, const std::string& map) {
    Lines out;
    // Returns before the report is read, so a terrain-only map gets this single line, with no
    // warnings or counts.
    if (options.terrainOnly) {
        out.said("Terrain only: no resources, rivers, goody huts or start locations.");
        return out.lines;
    }
    const FeaturePlacementReport& f = report.features;
    // Placement warnings come first, then the painted layer's lines, then the totals, and last the
    // flood plains. Warnings about placement name the map, and those about painted items name the
    // layer.
    for (const std::string& warning : f.warnings) out.warned(map, warning);
    if (options.painted) paintedLines(out, report, options, layer, mapWidth);
    // Copies the placement's own totals into the struct that countFeatures would fill, so that
    // featureCountsText words both alike.
    FeatureCounts counts;
    counts.resources = size_t(f.resources);
    counts.starts = size_t(f.startsPlaced);
    counts.goodyHuts = size_t(f.huts);
    counts.barbarianCamps = size_t(f.camps);
    counts.riverTiles = size_t(f.riverTiles);
    std::string line = "Features: " + featureCountsText(counts, startsNote(f));
    // The totals count tiles with a river; this adds the number of rivers, and only when they were
    // drawn automatically.
    if (options.features.rivers == FeatureSource::automatic) line += " (" + counted(size_t(f.riversDrawn), "river", "rivers") + " drawn)";
    out.said(line);
    if (f.floodPlainsWithoutRiver > 0)
        out.warned(map, counted(size_t(f.floodPlainsWithoutRiver), "flood plain tile is", "flood plain tiles are") +
                   " left without a river beside: no river from hills, mountains or volcano reaches " +
                   (f.floodPlainsWithoutRiver == 1 ? "it" : "them"));
    return out.lines;
}

std::string warningLine(const std::string& file, const std::string& text) {
    return "tilewerk: warning: " + (file.empty() ? std::string() : file + ": ") + text;
}

std::string reportLineText(const FeaturesReportLine& line, Front front) {
    // A plain line reads the same for both front ends, and its file is not shown.
    if (!line.warning) return line.text;
    if (front == Front::commandLine) return warningLine(line.file, line.text);
    return (line.file.empty() ? std::string() : line.file + ": ") + line.text;
}

std::string refusalText(const LastScenarioReport& report, Front front) {
    const bool window = front == Front::window;
    switch (report.cure) {
        case RefusalCure::none: break;
        // The window writes no map strictly, so it has no such control to name.
        case RefusalCure::withoutStrict:
            return window ? report.refusal : report.refusal + "; without --strict they are repaired";
        case RefusalCure::repairFeatures:
            // Either piece runs on into the shared ending: "to move each to the nearest tile" in
            // the window, "moves each to the nearest tile" on the command line.
            return report.refusal + (window ? "; tick \"Move misplaced features\" to move" : "; --repair-features moves") +
                   " each to the nearest tile that allows it";
    }
    // Reached when there is no cure to name: the refusal stands as it is.
    return report.refusal;
}

std::string repairCountsText(const RepairReport& repairs, Front front) {
    // Returns early, as the heading below would otherwise stand over an empty list.
    if (repairs.empty()) return "No tile needed a repair.\n";
    std::string text = "Repaired, so that the game can draw every junction";
    text += front == Front::commandLine ? " (tilewerk check --edition last lists each tile):\n" : ":\n";
    for (size_t kind = 0; kind < repairKindCount; ++kind) {
        if (repairs.tilesChanged[kind] == 0) continue;
        text += "  " + counted(size_t(repairs.tilesChanged[kind]), "tile", "tiles") + ": " +
                repairKindName(RepairKind(kind)) + "\n";
    }
    return text;
}

std::optional<FeaturesReportLine> unmatchedPixelsLine(int64_t unmatched, int64_t sampled, const std::string& map,
                                                      Front front) {
    // The window speaks of a single unmatched pixel; the command line needs more than one in a
    // hundred. Of 1000 sampled pixels, 10 unmatched stay unsaid there and 11 are told.
    const bool worthSaying = front == Front::window ? unmatched > 0 : unmatched * 100 > sampled;
    if (sampled == 0 || !worthSaying) return std::nullopt;
    // The noun follows the sampled count and the verbs follow the unmatched one: "1 of 500 sampled
    // pixels matches no terrain colour and is written as ocean".
    std::string text = std::to_string(unmatched) + " of " + counted(size_t(sampled), "sampled pixel", "sampled pixels") +
                       (unmatched == 1 ? " matches" : " match") + " no terrain colour and " +
                       (unmatched == 1 ? "is" : "are") + " written as ocean";
    if (front == Front::commandLine) text += "; see tilewerk check " + map;
    return FeaturesReportLine{true, std::move(text), map};
}

// Returns a line whatever the count, unlike unmatchedPixelsLine, so a caller with no stray pixels
// has to leave the call out.
FeaturesReportLine strayLayerPixelsLine(int64_t strayPixels, int32_t firstX, int32_t firstY, const std::string& layer,
                                        Front front) {
    std::string text = counted(size_t(strayPixels), "pixel is", "pixels are") + " of no features colour and " +
                       (strayPixels == 1 ? "means" : "mean") + " nothing, the first at (" + std::to_string(firstX) +
                       ", " + std::to_string(firstY) + ")";
    if (front == Front::commandLine) text += "; see tilewerk palette --features";
    return FeaturesReportLine{true, std::move(text), layer};
}

FeaturesReportLine ownResourceRulesLine(int32_t resourceTypes, const std::string& file, const std::string& leftOutOf) {
    return {true,
            "the file numbers its resources in rules of its own (" + std::to_string(resourceTypes) +
                " kinds, not the default rules' " + std::to_string(defaultResourceTypes) + "); " +
                (leftOutOf.empty() ? std::string("they are left out") : leftOutOf + " leaves them out"),
            file};
}

// As with strayLayerPixelsLine, a count of 0 still gives a warning, so ask for it only when there
// are such items.
FeaturesReportLine itemsNotShownLine(size_t items, const std::string& file, const std::string& bitmap) {
    return {true,
            counted(items, "item shares", "items share") +
                " a tile with another (a resource with a goody hut or camp, or a hut with a camp); " + bitmap +
                " shows one item a tile",
            file};
}

namespace {

// The map's size against the tiles the file holds: a file cut short ends early; a complete
// one may still hold fewer tiles than its size has, or more.
void tileCountLines(Lines& out, const std::string& file, const TileCodeGrid& codes, size_t pixelsWithoutTile) {
    // Begins with a space because it is joined straight onto a tile count, as in "5000 of its
    // 100x100 map".
    const std::string map = " of its " + std::to_string(codes.width()) + "x" + std::to_string(codes.height()) + " map";
    const bool one = pixelsWithoutTile == 1;
    // Pixels without a tile have two explanations, and fileEnded chooses between them: the file
    // broke off early, or it is whole but holds fewer tiles than its size asks for.
    if (pixelsWithoutTile > 0 && codes.fileEnded()) {
        out.warned(file, counted(pixelsWithoutTile, "pixel has", "pixels have") +
                             " no tile in the file (it ends early after " + std::to_string(codes.tileCount()) +
                             " of the " + std::to_string(codes.tilesOfMap()) + " tiles" + map + "); exported as ocean");
    } else if (pixelsWithoutTile > 0) {
        out.warned(file, "the file holds " + std::to_string(codes.tileCount()) + " tiles, fewer than the " +
                             std::to_string(codes.tilesOfMap()) + map + "; the " +
                             counted(pixelsWithoutTile, "pixel", "pixels") + " without a tile " + (one ? "is" : "are") +
                             " exported as ocean");
    }
    // Tested on its own, not as a further else, so it does not depend on what was said of missing
    // tiles. tileCount leaves out the tiles beyond the map, hence the sum: 5000 and 3 beyond are
    // told as a file of 5003 tiles, of which the 3 are not exported.
    if (codes.tilesBeyondMap() > 0) {
        out.warned(file, "the file holds " + std::to_string(codes.tileCount() + codes.tilesBeyondMap()) +
                             " tiles, more than the " + std::to_string(codes.tilesOfMap()) + map + "; the " +
                             std::to_string(codes.tilesBeyondMap()) + " after its last row " +
                             (codes.tilesBeyondMap() == 1 ? "is" : "are") + " not exported");
    }
}

}  // namespace

std::vector<FeaturesReportLine> exportedTerrainLines(const std::string& file, const ExportedTerrain& exported,
                                                     const TileCodeGrid& codes) {
    Lines out;
    // One warning for each unknown code with its number of tiles, ahead of the lines about the
    // file's size.
    for (const auto& [code, count] : exported.codesOfNoTerrain) {
        char hex[8];
        // At least two hex digits, so code 10 reads "0x0A"; the cast gives %X the unsigned value
        // it expects.
        std::snprintf(hex, sizeof hex, "0x%02X", unsigned(code));
        out.warned(file, counted(count, "tile has", "tiles have") + " the terrain code " + hex +
                             ", which names no terrain; exported as ocean");
    }
    tileCountLines(out, file, codes, exported.pixelsWithoutTile);
    return out.lines;
}

// Takes no Front: warnings get the command line's wording through warningLine. An empty list gives
// an empty text.
std::string featuresReportText(const std::vector<FeaturesReportLine>& lines) {
    std::string text;
    for (const FeaturesReportLine& line : lines) text += (line.warning ? warningLine(line.file, line.text) : line.text) + "\n";
    return text;
}
