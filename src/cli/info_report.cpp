#include "cli/info_report.h"
#include <cstdio>
#include <string>
#include <utility>
#include "gamefiles/game_limits.h"
#include "gamefiles/game_records.h"
#include "map/surface.h"
#include "platform/headless_record.h"
#include "scenario/map_size.h"

namespace {

const std::vector<std::string>& players() {
    return headlessRecord().playerItems;
}

// City names are 8-bit text of no declared encoding; each byte above 0x7F is written as the
// code point of the same number, so any name gives valid JSON.
std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20 || c > 0x7E) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", unsigned(c));
            out += escaped;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

template <typename List, typename Write>
void jsonArray(std::ostream& out, const char* key, const List& list, Write write) {
    out << ",\"" << key << "\":[";
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out << ',';
        write(list[i]);
    }
    out << ']';
}

std::string sizeName(int32_t index) {
    const MapSize* row = mapSizeAt(index);
    return row ? row->sizeName : (index == -1 ? "none" : "not a map size");
}

// The lists keep at most their caps; a count at the cap says that more were passed over.
std::string countOf(size_t count, bool capReached, const char* kind) {
    std::string text = std::to_string(count);
    if (capReached) text += std::string(" (the cap was reached: further ") + kind + " were not kept)";
    return text;
}

void jsonCaps(std::ostream& out, const RecordCapsReached& caps) {
    if (!caps.leaders && !caps.units && !caps.cities) return;
    out << ",\"capsReached\":[";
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
    return value ? std::to_string(*value) : "null";
}

std::string jsonFlag(const std::optional<uint32_t>& flags, uint32_t bit) {
    if (!flags) return "null";
    return (*flags & bit) ? "true" : "false";
}

void worldJson(std::ostream& out, const ScenarioWorld& world) {
    out << ",\"worldSize\":" << jsonOrNull(world.worldSize) << ",\"wrapX\":" << jsonFlag(world.flags, xWrapFlag)
        << ",\"wrapY\":" << jsonFlag(world.flags, yWrapFlag) << ",\"polarIce\":" << jsonFlag(world.flags, polarIceFlag)
        << ",\"continents\":" << jsonOrNull(world.continents);
}

// "wrap: x", "x and y", "y" or "none"; "not found" without a "WMAP" section.
std::string wrapText(const std::optional<uint32_t>& flags) {
    if (!flags) return "not found";
    const bool x = *flags & xWrapFlag, y = *flags & yWrapFlag;
    return x && y ? "x and y" : x ? "x" : y ? "y" : "none";
}

void worldText(std::ostream& out, const ScenarioWorld& world) {
    const std::string notFound = "not found";
    out << "world size: " << (world.worldSize ? std::to_string(*world.worldSize) : notFound) << '\n'
        << "wrap: " << wrapText(world.flags) << '\n'
        << "polar ice: " << (world.flags ? ((*world.flags & polarIceFlag) ? "on" : "off") : notFound) << '\n'
        << "continents: " << (world.continents ? std::to_string(*world.continents) : notFound) << '\n';
}

}  // namespace

void printInfoJson(std::ostream& out, const GameFileFacts& facts, const std::optional<ScenarioWorld>& world) {
    out << "{\"edition\":\"" << editionName(facts.edition) << "\",\"compressed\":" << (facts.compressed ? "true" : "false")
        << ",\"mapSizeIndex\":" << mapSizeIndex << ",\"width\":" << displaySurface.width
        << ",\"height\":" << displaySurface.height;
    if (world) worldJson(out, *world);
    jsonArray(out, "leaders", leaderList, [&](const LeaderEntry& l) {
        out << "{\"ownerId\":" << l.ownerId << ",\"playerNumber\":" << l.playerNumber << '}';
    });
    jsonArray(out, "units", unitList, [&](const UnitRecord& u) {
        out << "{\"x\":" << u.x << ",\"y\":" << u.y << ",\"owner\":" << u.owner << ",\"unitType\":" << u.unitType << '}';
    });
    jsonArray(out, "cities", cityList, [&](const CityRecord& c) {
        out << "{\"x\":" << c.x << ",\"y\":" << c.y << ",\"owner\":" << unsigned(c.owner) << ",\"name\":" << jsonString(c.name)
            << ",\"population\":" << c.population << '}';
    });
    jsonArray(out, "players", players(), [&](const std::string& p) { out << jsonString(p); });
    jsonCaps(out, facts.capsReached);
    out << "}\n";
}

void printInfoText(std::ostream& out, const GameFileFacts& facts, const std::optional<ScenarioWorld>& world) {
    out << "edition: " << editionName(facts.edition) << '\n'
        << "compressed: " << (facts.compressed ? "yes" : "no") << '\n'
        << "map size index: " << mapSizeIndex << " (" << sizeName(mapSizeIndex) << ")\n"
        << "surface: " << displaySurface.width << "x" << displaySurface.height << '\n';
    if (world) worldText(out, *world);
    out << "leaders: " << countOf(leaderList.size(), facts.capsReached.leaders, "leaders") << '\n';
    for (const LeaderEntry& l : leaderList) out << "  ownerId " << l.ownerId << ", player number " << l.playerNumber << '\n';
    out << "units: " << countOf(unitList.size(), facts.capsReached.units, "units") << '\n';
    for (const UnitRecord& u : unitList)
        out << "  (" << u.x << ", " << u.y << ") owner " << u.owner << ", unit type " << u.unitType << '\n';
    out << "cities: " << countOf(cityList.size(), facts.capsReached.cities, "cities") << '\n';
    for (const CityRecord& c : cityList)
        out << "  (" << c.x << ", " << c.y << ") owner " << unsigned(c.owner) << ", " << jsonString(c.name) << ", population "
            << c.population << '\n';
    out << "players:";
    for (const std::string& p : players()) out << ' ' << p;
    out << '\n';
}
