/*
 * Turns a scenario report into lines of text, each either plain or a warning with the file it
 * concerns. featuresReportLines sets the order: the placement's warnings, then what became of the
 * painted layer's items, then the feature counts, and last the flood plains without a river.
 * featuresReportText joins the lines in that order, and warningLine puts the program's prefix and
 * the file name before each warning.
 */
#include "biq/features_report.h"
#include <array>
#include <sstream>
#include "biq/default_rules.h"
#include "biq/feature_counts_text.h"
#include "biq/later_scenario_encoder.h"

namespace {

// " (score 40 weakest, 45 strongest: 88 %; at least 13 apart)" after the start locations.
std::string startsNote(const FeaturePlacementReport& f) {
    if (f.startsPlaced == 0) return "";
    std::string note = " (score " + std::to_string(f.scores.weakest) + " weakest, " + std::to_string(f.scores.strongest) +
                       " strongest";
    // Whole-number division rounds down: 40 * 100 / 45 gives 88. A strongest score of 0 gets no
    // percentage, as it would divide by zero.
    if (f.scores.strongest > 0) note += ": " + std::to_string(int64_t(f.scores.weakest) * 100 / f.scores.strongest) + " %";
    // A negative distance means there is none to tell.
    if (f.closestStarts >= 0) note += "; at least " + std::to_string(f.closestStarts) + " apart";
    return note + ")";
}

// Collects the lines in the order they are reported. A plain line carries no file; a warning
// carries the name of the file it is about, which may be empty.
struct Lines {
    std::vector<FeaturesReportLine> lines;
    void said(std::string text) { lines.push_back({false, std::move(text), {}}); }
    void warned(const std::string& file, std::string text) { lines.push_back({true, std::move(text), file}); }
};

// The moves and warnings of the painted layer's items, starts and river edges.
void paintedLines(Lines& out, const LaterScenarioReport& report, const LaterScenarioOptions& options,
                  const std::string& layer, int32_t mapWidth) {
    const PaintedFeaturesReport& p = report.paintedFeatures;
    // A layer may misplace thousands of items: of each kind the first few moved and the first
    // few left out are named, the others counted.
    constexpr size_t namedPerKind = 5;
    std::array<size_t, paintedItemKindCount> moved{}, leftOut{};
    for (const MisplacedItem& item : p.misplaced) {
        const std::string what = paintedItemName(item), from = tilePixelText(mapWidth, item.tile);
        const std::string on = laterTerrainName(realTerrainOf(item.terrainCode));
        if (item.movedTo) {
            // Counted before the comparison, so the sixth and later moves print nothing here: of 8
            // moved items of a kind, five are named and the loop below reports the other 3
            // together.
            if (++moved[size_t(item.kind)] <= namedPerKind)
                out.said("Moved " + what + " from pixel " + from + " (" + on + ") to pixel " +
                         tilePixelText(mapWidth, *item.movedTo));
        } else if (++leftOut[size_t(item.kind)] <= namedPerKind) {
            // An item left out is a warning against the layer, while a move is only a plain line.
            out.warned(layer, what + " at pixel " + from + " (" + on + ") is left out: no tile of the map allows it");
        }
    }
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
                   " beside water or at the map's side and are left out: rivers run between land "
                   "tiles and end where they reach water");
    // The rest judges the number and spacing of the painted starts, so it applies only when the
    // starts come from the layer.
    if (options.features.starts != FeatureSource::painted) return;
    // The name lookup takes entry 0 for a size outside 0 to 4; the message still prints the
    // report's own number.
    const int32_t worldSize = report.worldSize >= 0 && report.worldSize <= 4 ? report.worldSize : 0;
    if (p.starts < size_t(p.civs))
        out.warned(layer, counted(p.starts, "start location", "start locations") + ", fewer than the " +
                   std::to_string(p.civs) + " civilisations of world size " + std::to_string(report.worldSize) + " " +
                   worldSizes[worldSize].name);
    if (p.paintedStarts > size_t(mostStartLocations))
        out.warned(layer, std::to_string(p.paintedStarts) + " start locations are painted, more than the " +
                   std::to_string(mostStartLocations) + " civilisations a map plays");
    // This closestStarts is a pair of tiles, turned into pixels with the map's width; the one in
    // startsNote is a distance.
    if (p.closestStarts)
        out.warned(layer, counted(p.startsTooClose, "start location lies", "start locations lie") +
                   " closer to another than the world size's distance " + std::to_string(p.civDistance) +
                   "; the closest, at pixels " + tilePixelText(mapWidth, (*p.closestStarts)[0]) + " and " +
                   tilePixelText(mapWidth, (*p.closestStarts)[1]) + ", are " + std::to_string(p.closestDistance) +
                   " apart");
}

}  // namespace

const char* featureSourceWord(FeatureSource source) {
    switch (source) {
        case FeatureSource::automatic: return "auto";
        case FeatureSource::painted: return "painted";
        case FeatureSource::none: return "none";
    }
    return "none";
}

std::vector<FeaturesReportLine> featuresReportLines(const LaterScenarioReport& report, const LaterScenarioOptions& options,
                                                    const std::string& layer, int32_t mapWidth, const std::string& map) {
    Lines out;
    // Returns before the placement's warnings and counts are looked at, so a terrain-only report
    // is this one line.
    if (options.terrainOnly) {
        out.said("Terrain only: no resources, rivers, goody huts or start locations.");
        return out.lines;
    }
    const FeaturePlacementReport& f = report.features;
    // Placement warnings name the map, those from paintedLines the layer.
    for (const std::string& warning : f.warnings) out.warned(map, warning);
    if (options.painted) paintedLines(out, report, options, layer, mapWidth);
    FeatureCounts counts;
    counts.resources = size_t(f.resources);
    counts.starts = size_t(f.startsPlaced);
    counts.goodyHuts = size_t(f.huts);
    counts.barbarianCamps = size_t(f.camps);
    counts.riverTiles = size_t(f.riverTiles);
    std::string line = "Features: " + featureCountsText(counts, startsNote(f));
    // The number of rivers drawn is told only for automatic rivers; the river tiles are handed
    // over above whatever the source.
    if (options.features.rivers == FeatureSource::automatic) line += " (" + std::to_string(f.riversDrawn) + " rivers drawn)";
    out.said(line);
    if (f.floodPlainsWithoutRiver > 0)
        out.warned(map, counted(size_t(f.floodPlainsWithoutRiver), "flood plain tile is", "flood plain tiles are") +
                   " left without a river beside: no river from hills, mountains or volcano reaches them");
    return out.lines;
}

// An empty file name drops its colon too: with a.bmp the line begins "tilewerk: warning: a.bmp: ",
// without a name just "tilewerk: warning: ".
std::string warningLine(const std::string& file, const std::string& text) {
    return "tilewerk: warning: " + (file.empty() ? std::string() : file + ": ") + text;
}

std::string featuresReportText(const std::vector<FeaturesReportLine>& lines) {
    std::string text;
    for (const FeaturesReportLine& line : lines) text += (line.warning ? warningLine(line.file, line.text) : line.text) + "\n";
    return text;
}
