/*
 * Turns the command-line text of the last-edition options into the options the scenario writer
 * takes, and a file's world settings back into such text. Registration binds the options to the
 * fields of LastEditionArguments and lets the parser refuse bad single values; featureProblem then
 * refuses combinations that no single check can see, and toOptions lays what was given over a
 * base. An option left out stays an empty string, an empty optional or false, and that emptiness
 * is what lets the base or a painted layer decide.
 */
#include "cli/last_edition_options.h"
#include "biq/last_map_of_game_file.h"
#include "report/check_report.h"
#include "biq/world_sizes.h"
#include "report/features_report.h"

namespace {

// A number of start locations, or one of the words.
std::string startsProblem(const std::string& value) {
    // An empty result means the value is good, as CLI11 expects of a validator; toOptions asks the
    // same question again before it reads the number.
    if (value == "auto" || value == "painted" || value == "none") return "";
    int32_t n = 0;
    size_t digits = 0;
    for (char c : value) {
        // The length test keeps n from overflowing: four digits are taken, at most 9999, and a
        // fifth character is refused even after leading zeros, so 0031 reads as 31 but 00031 is
        // refused.
        if (c < '0' || c > '9' || digits > 3)
            return "must be auto, painted, none or a number of start locations, 1 to " + std::to_string(mostStartLocations);
        n = n * 10 + (c - '0');
        ++digits;
    }
    if (digits == 0 || n < 1 || n > mostStartLocations) return "the number of start locations must be 1 to " + std::to_string(mostStartLocations) + ", not " + value;
    return "";
}

// An empty value and a number both come out as byDefault; toOptions corrects the number
// afterwards, when it stores the count.
FeatureSource sourceOf(const std::string& value, FeatureSource byDefault) {
    if (value == "auto") return FeatureSource::automatic;
    if (value == "painted") return FeatureSource::painted;
    if (value == "none") return FeatureSource::none;
    return byDefault;  // not given, or a number of starts
}

}  // namespace

// The first problem found is the one returned: with several kinds painted and no layer, only the
// first in the order resources, starts, huts, rivers is named.
std::optional<std::string> LastEditionArguments::featureProblem(bool paintedLayer) const {
    if (terrainOnly && featureKindGiven())
        return std::string("--terrain-only writes the terrain alone and takes none of --resources, --starts, --huts "
                           "and --rivers");
    const std::pair<const char*, const std::string*> kinds[] = {
        {"--resources", &resources}, {"--starts", &starts}, {"--huts", &huts}, {"--rivers", &rivers}};
    for (const auto& [name, value] : kinds) {
        if (*value == "painted" && !paintedLayer)
            return std::string(name) + " painted needs a features layer (--features FEATURES.bmp)";
    }
    return std::nullopt;
}

LastEditionOptions LastEditionArguments::toOptions(std::optional<MapFeatures> painted, LastEditionOptions base) const {
    LastEditionOptions o = std::move(base);
    if (worldSize) o.worldSize = worldSize;
    // Tested for empty first, because a missing --wrap compared with "x" would give false and
    // override the base with no wrap.
    if (!wrap.empty()) o.xWrap = wrap == "x";
    if (!polarIce.empty()) o.polarIce = polarIce == "on";
    if (seed) o.seed = seed;
    // Both flags can only be switched on here: a base that is already strict or terrain-only stays
    // so when the flag is left out.
    o.strict = strict || o.strict;
    o.terrainOnly = terrainOnly || o.terrainOnly;
    // With a painted layer every kind is what the layer holds unless an option says otherwise.
    const FeatureChoices byDefault = painted ? everyKindPainted() : o.features;
    // With a layer and only --huts none given, huts become none and the other three kinds painted;
    // without a layer those three keep the sources of the base.
    o.features.resources = sourceOf(resources, byDefault.resources);
    o.features.starts = sourceOf(starts, byDefault.starts);
    o.features.huts = sourceOf(huts, byDefault.huts);
    o.features.rivers = sourceOf(rivers, byDefault.rivers);
    // A number asks for placed starts, so it replaces the default that sourceOf returned: with a
    // layer, --starts 8 turns painted into automatic with a startCount of 8. startsProblem passes
    // the words too, hence the digit test, and its range keeps std::stoi from throwing.
    if (!starts.empty() && startsProblem(starts).empty() && starts[0] >= '0' && starts[0] <= '9') {
        o.features.starts = FeatureSource::automatic;
        o.features.startCount = std::stoi(starts);
    }
    if (!symmetric.empty()) o.features.symmetry = mirrorAxisNamed(symmetric);
    // Without a layer, o.painted keeps whatever the base holds.
    if (painted) o.painted = std::move(painted);
    return o;
}

std::string optionsThatRebuild(const ScenarioWorld& world) {
    const LastEditionOptions held = lastOptionsLike(world);
    std::string text;
    if (held.worldSize) text += "--world-size " + std::to_string(*held.worldSize);
    // Wrap and polar ice both hang on world.flags, so they are written together or not at all. A
    // world with flags but no size gives text that starts at --wrap, without a leading space.
    if (world.flags) {
        text += text.empty() ? "" : " ";
        text += std::string("--wrap ") + (held.xWrap ? "x" : "none") + " --polar-ice " + (held.polarIce ? "on" : "off");
    }
    return text;
}

// CLI11 keeps references to the fields and fills them while parsing, so options must live until
// the parse has ended.
void addLastEditionOptions(CLI::App& command, LastEditionArguments& options) {
    command.add_option("--world-size", options.worldSize,
                       "last edition: 0 tiny .. 4 huge (default: the default world size nearest the map's area)")
        ->check(CLI::Range(0, worldSizeCount - 1));
    command.add_option("--wrap", options.wrap, "last edition: none or x (default x, as the game's editor writes)")
        ->check(CLI::IsMember({"none", "x"}));
    command.add_option("--polar-ice", options.polarIce, "last edition: on or off (default on, as the editor writes)")
        ->check(CLI::IsMember({"on", "off"}));
    command.add_option("--seed", options.seed,
                       "last edition: seed of the random choices, terrain art and features (default: from the map)");
    command.add_flag("--strict", options.strict,
                     "last edition: refuse a map that needs repairs instead of repairing it");
    // Only the path is stored here; readLastOptions opens the file and hands its settings to
    // toOptions as the base, which is why options given still win.
    command.add_option("--like", options.like,
                       "last edition: take the world size, wrap and polar ice that this scenario (.bic, .bix, "
                       ".biq) or saved game (.sav) holds; --world-size, --wrap and --polar-ice given still win");
    command.add_flag("--terrain-only", options.terrainOnly,
                     "last edition: write the terrain alone, without resources, rivers, huts or start locations");
    command
        .add_option("--resources", options.resources,
                    "last edition: auto (default), painted (the features layer's; the default with --features) or none")
        ->check(CLI::IsMember({"auto", "painted", "none"}));
    command
        .add_option("--starts", options.starts,
                    "last edition: auto (default: the world size's number of civilisations), a number 1-" +
                        std::to_string(mostStartLocations) + ", painted (the default with --features) or none")
        ->check(CLI::Validator(startsProblem, "auto|N|painted|none"));
    command
        .add_option("--huts", options.huts,
                    "last edition: goody huts, auto (default), painted (the default with --features) or none")
        ->check(CLI::IsMember({"auto", "painted", "none"}));
    command
        .add_option("--rivers", options.rivers,
                    "last edition: painted (the layer's river edges; the default with --features), auto (drawn from "
                    "hills and mountains to the sea; the default without --features or --like) or none (the default "
                    "with --like)")
        ->check(CLI::IsMember({"painted", "auto", "none"}));
    command
        .add_option("--symmetric", options.symmetric,
                    "last edition: lr, tb, rot180 or quad: refuse a map not symmetric by that pairing (as tilewerk "
                    "mirror makes it), and place starts, resources, huts and rivers on its source part and mirror them")
        ->check(CLI::IsMember({"lr", "tb", "rot180", "quad"}));
}

void printRepairCounts(std::ostream& out, const RepairReport& repairs) {
    out << repairCountsText(repairs, Front::commandLine);
}
