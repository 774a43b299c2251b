/*
 * Prints what a load found, as readable lines or as one JSON object. Part of it comes from the
 * arguments and part from program-wide state (the map size index, the display surface and the
 * leader, unit and city lists), so the file must be loaded before either print function is called.
 * Both put their text through a Report, which gathers it and passes it to the stream in pieces.
 * The world helpers add the scenario part, with feature counts where the load kept a last-edition
 * scenario.
 */
#include "cli/info_report.h"
#include <charconv>
#include <string>
#include <type_traits>
#include <utility>
#include "gamefiles/game_limits.h"
#include "gamefiles/game_records.h"
#include "gamefiles/scenario_feature_counts.h"
#include "features/default_rules.h"
#include "map/surface.h"
#include "map/map_size.h"

namespace {

// The report is built in a string and written to the stream in large pieces: a save may
// list tens of thousands of units, and each piece through the stream's formatting costs
// more than the characters it adds. A piece is written once it holds 64 KiB, so the text
// never takes more memory than that, however many records there are.
class Report {
public:
    explicit Report(std::ostream& out) : out_(out) {}
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;
    // The last piece, mostly shorter than the limit, reaches the stream only here, so the stream
    // must outlive the Report.
    ~Report() { flush(); }

    Report& operator<<(const char* text) {
        text_ += text;
        return spillWhenFull();
    }
    Report& operator<<(const std::string& text) {
        text_ += text;
        return spillWhenFull();
    }
    Report& operator<<(char c) {
        text_ += c;
        return spillWhenFull();
    }
    // Takes integers of other types than char, which has its own overload that writes the
    // character itself.
    template <typename Integer, typename = std::enable_if_t<std::is_integral_v<Integer> && !std::is_same_v<Integer, char>>>
    Report& operator<<(Integer value) {
        // Room enough for 64-bit values, which need at most 20 characters with their sign, so the
        // conversion cannot run out of space.
        char digits[24];
        const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
        text_.append(digits, end.ptr);
        return spillWhenFull();
    }

    // City names are 8-bit text of no declared encoding; each byte above 0x7F is written as
    // the code point of the same number, so any name gives valid JSON. The runs of bytes
    // between two that need escaping are appended whole.
    Report& jsonString(const std::string& text) {
        static const char hex[] = "0123456789ABCDEF";
        text_ += '"';
        // Start of the plain bytes not yet appended. For a"b the quote at 1 appends a, sets run to
        // 2 and writes \", and the append after the loop adds b.
        size_t run = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            // Unsigned, because a byte above 0x7F may be negative as a char and would then index
            // outside hex below.
            const unsigned char c = static_cast<unsigned char>(text[i]);
            const bool plain = c >= 0x20 && c <= 0x7E && c != '"' && c != '\\';
            if (plain) continue;
            text_.append(text, run, i - run);
            run = i + 1;
            if (c == '"' || c == '\\') {
                text_ += '\\';
                text_ += char(c);
            } else {
                const char escaped[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
                text_.append(escaped, sizeof escaped);
            }
        }
        text_.append(text, run, std::string::npos);
        text_ += '"';
        return spillWhenFull();
    }

    void flush() {
        out_.write(text_.data(), std::streamsize(text_.size()));
        text_.clear();
    }

private:
    static constexpr size_t pieceSize = size_t(64) << 10;

    // Runs after the text was appended, so a piece goes out whole and may pass the limit by the
    // length of that last addition.
    Report& spillWhenFull() {
        if (text_.size() >= pieceSize) flush();
        return *this;
    }

    std::ostream& out_;
    std::string text_;
};

template <typename List, typename Write>
void jsonArray(Report& out, const char* key, const List& list, Write write) {
    // Begins with a comma, so at least one key must already stand in the object. An empty list
    // gives [].
    out << ",\"" << key << "\":[";
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out << ',';
        write(list[i]);
    }
    out << ']';
}

std::string sizeName(int32_t index) {
    const MapSize* row = mapSizeAt(index);
    // The table is asked first; only an index without a row is told apart as -1, "none", or a
    // number that fits no size.
    return row ? row->sizeName : (index == -1 ? "none" : "not a map size");
}

// The lists keep at most their caps; a count at the cap says that more were passed over.
std::string countOf(size_t count, bool capReached, const char* kind) {
    std::string text = std::to_string(count);
    if (capReached) text += std::string(" (the cap was reached: further ") + kind + " were not kept)";
    return text;
}

void jsonCaps(Report& out, const RecordCapsReached& caps) {
    // The key is left out altogether when no cap was reached, rather than written as an empty
    // array.
    if (!caps.leaders && !caps.units && !caps.cities) return;
    out << ",\"capsReached\":[";
    // Empty until the first name is written, so that skipped kinds leave no stray comma: units and
    // cities alone give ["units","cities"].
    const char* separator = "";
    for (const auto& [reached, kind] : {std::pair{caps.leaders, "leaders"}, {caps.units, "units"}, {caps.cities, "cities"}}) {
        if (!reached) continue;
        out << separator << '"' << kind << '"';
        separator = ",";
    }
    out << ']';
}

template <typename T>
std::string jsonOrNull(const std::optional<T>& value) {
    // A bare null, without quotes, so a reader can tell a missing value from 0.
    return value ? std::to_string(*value) : "null";
}

const char* jsonFlag(const std::optional<uint32_t>& flags, uint32_t bit) {
    // Flags that were not found give null, which is not the same as false, a bit found to be
    // clear.
    if (!flags) return "null";
    return (*flags & bit) ? "true" : "false";
}

// The features of a last-edition scenario's map (its start locations the "SLOC" records on
// the map, each tile once); none for any other file.
std::optional<ScenarioFeatureCounts> featuresOf(const GameFileLoad& load) {
    if (!load.lastEdition || !load.lastEdition->scenario) return std::nullopt;
    return countScenarioFeatures(*load.lastEdition->scenario);
}

// The resources' names: the default rules' where the file numbers by them, else the index.
std::vector<std::pair<std::string, size_t>> resourcesByName(const GameFileLoad& load, const ScenarioFeatureCounts& c) {
    std::vector<std::pair<std::string, size_t>> named;
    // Reads the scenario without a check, so call this only when featuresOf has given counts for
    // the same load.
    const int32_t types = load.lastEdition->scenario->resourceTypes;
    for (const auto& [index, count] : c.resourcesByIndex) {
        const DefaultResource* r = defaultResourceOfTile(types, index);
        // An index 40 without a default resource is listed as "resource 40".
        named.push_back({r ? std::string(r->name) : "resource " + std::to_string(index), count});
    }
    return named;
}

void worldJson(Report& out, const ScenarioWorld& world, const GameFileLoad& load) {
    const std::optional<ScenarioFeatureCounts> features = featuresOf(load);
    // Continues the object opened by printInfoJson, hence the leading comma.
    out << ",\"worldSize\":" << jsonOrNull(world.worldSize) << ",\"wrapX\":" << jsonFlag(world.flags, xWrapFlag)
        << ",\"wrapY\":" << jsonFlag(world.flags, yWrapFlag) << ",\"polarIce\":" << jsonFlag(world.flags, polarIceFlag)
        << ",\"continents\":" << jsonOrNull(world.continents) << ",\"startLocations\":" << (features ? std::to_string(features->starts) : "null");
    // Without features startLocations has been written as null, and the keys from resources to
    // bonusGrassland are missing, not null.
    if (!features) return;
    out << ",\"resources\":" << std::to_string(features->resources) << ",\"resourcesByKind\":{";
    // Resource names are keys here and go through jsonString, which quotes and escapes them.
    const char* separator = "";
    for (const auto& [name, count] : resourcesByName(load, *features)) {
        out << separator;
        out.jsonString(name) << ':' << std::to_string(count);
        separator = ",";
    }
    out << "},\"goodyHuts\":" << std::to_string(features->goodyHuts)
        << ",\"barbarianCamps\":" << std::to_string(features->barbarianCamps)
        << ",\"riverTiles\":" << std::to_string(features->riverTiles)
        << ",\"bonusGrassland\":" << std::to_string(features->bonusGrassland);
}

// "wrap: x", "x and y", "y" or "none"; "not found" without a "WMAP" section.
const char* wrapText(const std::optional<uint32_t>& flags) {
    if (!flags) return "not found";
    const bool x = *flags & xWrapFlag, y = *flags & yWrapFlag;
    return x && y ? "x and y" : x ? "x" : y ? "y" : "none";
}

void worldText(Report& out, const ScenarioWorld& world, const GameFileLoad& load) {
    const std::optional<ScenarioFeatureCounts> features = featuresOf(load);
    // A std::string, so that it can share a conditional with std::to_string. The polar ice line
    // chooses between char pointers and so takes its c_str.
    const std::string notFound = "not found";
    out << "world size: " << (world.worldSize ? std::to_string(*world.worldSize) : notFound) << '\n'
        << "wrap: " << wrapText(world.flags) << '\n'
        << "polar ice: " << (world.flags ? ((*world.flags & polarIceFlag) ? "on" : "off") : notFound.c_str()) << '\n'
        << "continents: " << (world.continents ? std::to_string(*world.continents) : notFound) << '\n'
        << "start locations: " << (features ? std::to_string(features->starts) : notFound) << '\n';
    if (!features) return;
    out << "resources: " << std::to_string(features->resources);
    // The first resource opens the bracket and later ones add a comma, as in "resources: 5 (A 2, B
    // 3)". With none listed no bracket is opened, and the line after the loop closes one only if
    // the total is not 0.
    const char* separator = " (";
    for (const auto& [name, count] : resourcesByName(load, *features)) {
        out << separator << name << ' ' << std::to_string(count);
        separator = ", ";
    }
    out << (features->resources ? ")\n" : "\n") << "goody huts: " << std::to_string(features->goodyHuts) << '\n'
        << "barbarian camps: " << std::to_string(features->barbarianCamps) << '\n'
        << "river tiles: " << std::to_string(features->riverTiles) << '\n'
        << "bonus grassland: " << std::to_string(features->bonusGrassland) << '\n';
}

}  // namespace

void printInfoJson(std::ostream& stream, const GameFileLoad& load, const std::optional<ScenarioWorld>& world) {
    const GameFileFacts& facts = load.facts;
    // Nothing else should write to the stream while out lives, or its text would come ahead of
    // pieces still held back.
    Report out(stream);
    out << "{\"edition\":\"" << editionName(facts.edition) << "\",\"compressed\":" << (facts.compressed ? "true" : "false")
        << ",\"mapSizeIndex\":" << mapSizeIndex << ",\"width\":" << displaySurface.width
        << ",\"height\":" << displaySurface.height;
    // Placed between the size and the lists; a file without a world has none of these keys.
    if (world) worldJson(out, *world, load);
    jsonArray(out, "leaders", leaderList, [&](const LeaderEntry& l) {
        out << "{\"ownerId\":" << l.ownerId << ",\"playerNumber\":" << l.playerNumber << '}';
    });
    jsonArray(out, "units", unitList, [&](const UnitRecord& u) {
        out << "{\"x\":" << u.x << ",\"y\":" << u.y << ",\"owner\":" << u.owner << ",\"unitType\":" << u.unitType << '}';
    });
    jsonArray(out, "cities", cityList, [&](const CityRecord& c) {
        // Coordinates and owner are printed as unsigned 32-bit numbers, unlike those of the units
        // above, which keep the type of their fields.
        out << "{\"x\":" << uint32_t(c.x) << ",\"y\":" << uint32_t(c.y) << ",\"owner\":" << uint32_t(c.owner) << ",\"name\":";
        out.jsonString(c.name) << ",\"population\":" << c.population << '}';
    });
    jsonArray(out, "players", load.playerItems, [&](const std::string& p) { out.jsonString(p); });
    // The arrays hold only what was kept, so this key is the sign that a list may be incomplete.
    jsonCaps(out, facts.capsReached);
    out << "}\n";
}

void printInfoText(std::ostream& stream, const GameFileLoad& load, const std::optional<ScenarioWorld>& world) {
    const GameFileFacts& facts = load.facts;
    Report out(stream);
    out << "edition: " << editionName(facts.edition) << '\n'
        << "compressed: " << (facts.compressed ? "yes" : "no") << '\n'
        << "map size index: " << mapSizeIndex << " (" << sizeName(mapSizeIndex) << ")\n"
        << "surface: " << displaySurface.width << "x" << displaySurface.height << '\n';
    if (world) worldText(out, *world, load);
    // The heading counts the records kept, which are the ones listed below it.
    out << "leaders: " << countOf(leaderList.size(), facts.capsReached.leaders, "leaders") << '\n';
    for (const LeaderEntry& l : leaderList) out << "  ownerId " << l.ownerId << ", player number " << l.playerNumber << '\n';
    out << "units: " << countOf(unitList.size(), facts.capsReached.units, "units") << '\n';
    for (const UnitRecord& u : unitList)
        out << "  (" << u.x << ", " << u.y << ") owner " << u.owner << ", unit type " << u.unitType << '\n';
    out << "cities: " << countOf(cityList.size(), facts.capsReached.cities, "cities") << '\n';
    for (const CityRecord& c : cityList) {
        out << "  (" << uint32_t(c.x) << ", " << uint32_t(c.y) << ") owner " << uint32_t(c.owner) << ", ";
        // Quoted and escaped as in JSON, so a line break or a quote in a name cannot spoil the
        // line.
        out.jsonString(c.name) << ", population " << c.population << '\n';
    }
    out << "players:";
    // Items stand on one line with a space before each; none leaves just "players:".
    for (const std::string& p : load.playerItems) out << ' ' << p;
    out << '\n';
}
