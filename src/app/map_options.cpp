/*
 * Takes the options of a scenario from the dialog's first offer to the form the writer reads. The
 * offer is built from the map's size, the base options and any features already held; typed fields
 * are parsed on their own, and a features file is read into features, a problem or notes.
 * lastEditionOptionsOf then joins choices and features without checking them, so optionsProblem
 * has to be asked beforehand. Nothing is kept between calls, and failures come back as text or an
 * empty result.
 */
#include "app/map_options.h"
#include <cctype>
#include <utility>
#include "app/file_names.h"
#include "gamefiles/file_kind.h"
#include "features/default_rules.h"
#include "features/features_layer.h"
#include "biq/world_sizes.h"
#include "features/scenario_features_layer.h"
#include "image/picture_decoder.h"
#include "map/last_terrain_slots.h"
#include "map/terrain_palette.h"
#include "platform/platform.h"

namespace {

// The text without the blanks around it, as a user may leave them.
std::string trimmed(const std::string& text) {
    // The kept text is the half-open range from first to last. For blanks alone the two meet at
    // the end and the result is empty. The casts matter because isspace is undefined for a
    // negative char.
    size_t first = 0, last = text.size();
    while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
    return text.substr(first, last - first);
}

// A whole number of decimal digits only, up to `most`; none for anything else.
std::optional<uint64_t> wholeNumberUpTo(const std::string& text, uint64_t most) {
    if (text.empty()) return std::nullopt;
    uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + uint64_t(c - '0');
        // Tested after every digit, so value is at most `most` before the next multiplication and
        // a long text cannot overflow: for 4294967295 the largest step gives 42949672959, well
        // within 64 bits. Leading zeros pass ("007" is 7), a sign does not.
        if (value > most) return std::nullopt;
    }
    return value;
}

FeaturesSource featuresOfLayer(const std::string& name, const std::vector<uint8_t>& bytes, int32_t width,
                               int32_t height) {
    FeaturesSource source;
    std::optional<Image> image = decodePicture(bytes.data(), bytes.size()).image;
    if (!image) {
        source.problem = name + " is no bitmap that Tilewerk can read.";
        return source;
    }
    // Only the pixels are moved out of the image; its width and height stay readable for the
    // message below.
    std::optional<FeaturesLayerReading> read =
        readFeaturesLayerOfMap(Surface{image->width, image->height, std::move(image->pixels)}, width, height);
    if (!read) {
        source.problem = name + " is " + std::to_string(image->width) + " x " + std::to_string(image->height) +
                         " and the map " + std::to_string(width) + " x " + std::to_string(height) +
                         ": a features bitmap has the size of its map.";
        return source;
    }
    FeaturesLayerReading& reading = *read;
    // Stray pixels do not fail the reading: they become one note with their count and first
    // position, and the features are still returned.
    if (reading.strayPixels > 0)
        source.notes.push_back(
            strayLayerPixelsLine(reading.strayPixels, reading.firstStrayX, reading.firstStrayY, name, Front::window));
    source.features = std::move(reading.painted);
    return source;
}

FeaturesSource featuresOfScenario(const std::string& name, const std::vector<uint8_t>& bytes, int32_t width,
                                  int32_t height) {
    FeaturesSource source;
    ScenarioFeatures read = readScenarioFeatures(bytes, true, width, height);
    // whyNot is set inside a sentence that gets its full stop here.
    if (!read.features) {
        source.problem = "The features of " + name + " cannot be taken: " + read.whyNot + ".";
        return source;
    }
    if (read.resourcesLeftOut) source.notes.push_back(ownResourceRulesLine(read.resourceTypes, name, ""));
    source.features = std::move(read.features);
    return source;
}

}  // namespace

const char* const seedFieldProblem =
    "The seed must be a whole number from 0 to 4294967295, or empty to take the seed from the map.";
// Ties the 31 written in the text to the constant. The lower bound in the text has no such check,
// so it must be kept in step with minStartCount by hand.
static_assert(mostStartLocations == 31, "startCountFieldProblem names the most start locations");
const char* const startCountFieldProblem = "The number of start locations must be a whole number from 1 to 31.";

MapOptions offeredMapOptions(int32_t width, int32_t height, const LastEditionOptions& base,
                             const std::string& featuresSource, const MapFeatures* held) {
    MapOptions offered;
    // The base's world size is dereferenced only once isWorldSize has accepted it, which also
    // keeps the index into worldSizes below in range.
    const bool named = isWorldSize(base.worldSize);
    offered.worldSize = named ? *base.worldSize : nearestWorldSize(width, height);
    offered.xWrap = base.xWrap;
    offered.polarIce = base.polarIce;
    offered.seed = base.seed;
    offered.featuresSource = featuresSource;
    offered.startCount = worldSizes[offered.worldSize].civs;
    // Kept apart from rivers, which may turn to painted below, so that the choice for no source is
    // not lost. Any base value but none, painted included, becomes automatic.
    offered.riversWithoutSource = base.features.rivers == FeatureSource::none ? Placement::none : Placement::automatic;
    offered.rivers = offered.riversWithoutSource;
    if (featuresSource.empty()) return offered;
    if (!held) {
        offered.resources = offered.huts = offered.rivers = Placement::painted;
        offered.starts = StartPlacement::painted;
        return offered;
    }
    // One item anywhere makes its kind painted; a kind with none keeps the value set above. With
    // huts held but no rivers, and a base whose rivers are none, huts become painted and rivers
    // stay none.
    bool anyResource = false, anyHut = false, anyRiver = false;
    for (const int32_t r : held->resources) anyResource = anyResource || r != noResource;
    for (const uint32_t o : held->overlays) anyHut = anyHut || (o & overlayGoodyHut) != 0;
    for (const uint8_t r : held->rivers) anyRiver = anyRiver || r != 0;
    if (anyResource) offered.resources = Placement::painted;
    if (!held->starts.empty()) offered.starts = StartPlacement::painted;
    if (anyHut) offered.huts = Placement::painted;
    if (anyRiver) offered.rivers = Placement::painted;
    return offered;
}

std::optional<std::string> optionsProblem(const MapOptions& options) {
    // Terrain alone drops the painted choices anyway, and a named source can supply them.
    if (options.terrainOnly || !options.featuresSource.empty()) return std::nullopt;
    const std::pair<bool, const char*> kinds[] = {
        {options.resources == Placement::painted, "resources"},
        {options.starts == StartPlacement::painted, "start locations"},
        {options.huts == Placement::painted, "huts"},
        {options.rivers == Placement::painted, "rivers"},
    };
    // Only the first painted kind in the order above is named: with resources and huts both
    // painted, the message speaks of resources.
    for (const auto& [painted, name] : kinds) {
        if (painted)
            return std::string("Painted ") + name +
                   " come from a features bitmap or scenario: name one under \"Features from\", or choose other " + name +
                   ".";
    }
    return std::nullopt;
}

FeaturesSource readFeaturesSource(const std::string& path, int32_t width, int32_t height) {
    const std::string name = nameOf(path);
    const std::optional<FileKind> kind = fileKindOf(path);
    // An empty kind differs from both values, so a file of unknown kind is turned away here too,
    // before its bytes are loaded.
    if (kind != FileKind::bitmap && kind != FileKind::scenario) {
        FeaturesSource source;
        source.problem = "Features come from a features bitmap (.bmp, .png) or a scenario (.biq); " + name + " is neither.";
        return source;
    }
    std::string whyNot;
    const std::optional<std::vector<uint8_t>> bytes = platform::readFile(path, whyNot);
    if (!bytes) {
        FeaturesSource source;
        source.problem = "Cannot read " + path + (whyNot.empty() ? "" : ": " + whyNot) + ".";
        return source;
    }
    return kind == FileKind::bitmap ? featuresOfLayer(name, *bytes, width, height)
                                      : featuresOfScenario(name, *bytes, width, height);
}

namespace {

FeatureSource featureSourceOf(Placement placement) {
    switch (placement) {
        case Placement::automatic: return FeatureSource::automatic;
        case Placement::painted: return FeatureSource::painted;
        case Placement::none: return FeatureSource::none;
    }
    // Reached only by a value outside the enumeration, which then places nothing.
    return FeatureSource::none;
}

}  // namespace

LastEditionOptions lastEditionOptionsOf(const MapOptions& options, const std::optional<MapFeatures>& painted) {
    LastEditionOptions last;
    last.worldSize = options.worldSize;
    last.xWrap = options.xWrap;
    last.polarIce = options.polarIce;
    last.seed = options.seed;
    last.terrainOnly = options.terrainOnly;
    FeatureChoices& c = last.features;
    c.symmetry = options.symmetry;  // the terrain alone is checked and repaired by it too
    // Leaves the feature choices, the painted features and the repair flag at their defaults,
    // whatever the dialog held; symmetry has to be set before this.
    if (options.terrainOnly) return last;
    c.resources = featureSourceOf(options.resources);
    c.huts = featureSourceOf(options.huts);
    c.rivers = featureSourceOf(options.rivers);
    switch (options.starts) {
        case StartPlacement::automatic: c.starts = FeatureSource::automatic; break;
        // The writer has no separate source for a count: it is automatic placement with startCount
        // set. The other cases leave startCount at its default, so a number left in the dialog has
        // no effect.
        case StartPlacement::count:
            c.starts = FeatureSource::automatic;
            c.startCount = options.startCount;
            break;
        case StartPlacement::painted: c.starts = FeatureSource::painted; break;
        case StartPlacement::none: c.starts = FeatureSource::none; break;
    }
    last.painted = painted;
    last.repairFeatures = options.moveMisplaced;
    return last;
}

// Two levels of empty: no SeedField means unreadable text ("-1", "4294967296"), while a SeedField
// without a seed means the field was blank. " 42 " gives 42.
std::optional<SeedField> readSeedField(const std::string& text) {
    const std::string digits = trimmed(text);
    if (digits.empty()) return SeedField{};
    const std::optional<uint64_t> seed = wholeNumberUpTo(digits, UINT32_MAX);
    if (!seed) return std::nullopt;
    return SeedField{uint32_t(*seed)};
}

std::optional<int32_t> readStartCountField(const std::string& text) {
    const std::optional<uint64_t> count = wholeNumberUpTo(trimmed(text), uint64_t(mostStartLocations));
    // 0 parses and is turned away by the lower bound, 32 already by the parser. Blank text is
    // refused here, unlike in the seed field.
    if (!count || *count < uint64_t(minStartCount)) return std::nullopt;
    return int32_t(*count);
}
