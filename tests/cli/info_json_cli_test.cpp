// "tilewerk info --json" gives valid JSON whatever the file holds: city names with the
// characters JSON must escape, and several lists at their caps at once. The output is judged
// by a JSON parser of the tests' own as well as against the text worked out by hand.
#include <gtest/gtest.h>
#include "../unit/gamefiles/later_edition_builder.h"
#include "cli_runner.h"
#include "json_check.h"

using namespace game_files;

namespace {

class InfoJsonCliTest : public CliFolderTest {};

TEST(JsonCheck, TellsValidJsonFromTheFaultsOfAReport) {
    const struct { const char* text; bool valid; } cases[] = {
        {"{\"a\":[1,-2.5e3,true,false,null],\"b\":{}}\n", true},
        {"{\"name\":\"C:\\\\maps\\\\\\\"x\\\"\\u00E9\"}", true},
        {"[\"units\",\"cities\"]", true},
        {"[\"units\"\"cities\"]", false},   // a comma lost between two items
        {"[\"units\",]", false},
        {"{\"name\":\"C:\\maps\"}", false},  // a backslash not escaped: \m is no escape
        {"{\"name\":\"ends\\\"}", false},    // an unescaped backslash at the end eats the quote
        {"{\"name\":\"a\tb\"}", false},      // a raw control character
        {"{\"a\":1}{", false},
        {"{\"a\" 1}", false},
        {"[01]", false},
    };
    for (const auto& c : cases) EXPECT_EQ(json_check::problemIn(c.text).empty(), c.valid) << c.text;
}

// A last-edition save of a 4 x 2 map with one city of each name.
Bytes saveWithCities(const std::vector<std::string>& names) {
    GameFileBuilder b;
    b.raw(lastEditionSaveHead()).raw(lastLead(0, 1)).raw(lastWorld(4, 2)).raw(lastTile(0x11)).raw(lastTile(0x22));
    for (size_t i = 0; i < names.size(); ++i) b.raw(lastCity(uint16_t(i), 0, 0, names[i], 1));
    return b.bytes();
}

TEST_F(InfoJsonCliTest, CityNamesAreEscapedSoThatTheJsonStaysValid) {
    const struct { std::string name, json; } cases[] = {
        {"back\\slash", "\"back\\\\slash\""},
        {"\\", "\"\\\\\""},
        {"ends\\", "\"ends\\\\\""},
        {"C:\\maps\\\"Ur\"", "\"C:\\\\maps\\\\\\\"Ur\\\"\""},
        {"tab\there", "\"tab\\u0009here\""},
        {"\xE9t\xE9", "\"\\u00E9t\\u00E9\""},
        {"del\x7F", "\"del\\u007F\""},
    };
    std::vector<std::string> names;
    std::string cities = "\"cities\":[";
    for (size_t i = 0; i < std::size(cases); ++i) {
        names.push_back(cases[i].name);
        cities += std::string(i ? "," : "") + "{\"x\":" + std::to_string(i) + ",\"y\":0,\"owner\":0,\"name\":" + cases[i].json +
                  ",\"population\":1}";
    }
    cities += "]";
    write("game.sav", saveWithCities(names));
    const CliResult r = run("info game.sav --json");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(json_check::problemIn(r.out), "") << r.out;
    EXPECT_NE(r.out.find(cities), std::string::npos) << r.out;
}

// Floods of two or three kinds in one last-edition save: every cap reached is listed, in the
// order leaders, units, cities, and the text report says so on each list's line. The caps
// are the README's: 4,096 leaders, 262,144 units, 65,536 cities.
TEST_F(InfoJsonCliTest, SeveralCapsReachedAtOnceAreAllListed) {
    struct Flood {
        const char* tag;
        uint32_t length;
        size_t cap;
        const char* line;
    };
    const Flood leaders{"LEAD", 5532, 4096, "leaders: 4096 (the cap was reached: further leaders were not kept)\n"};
    const Flood units{"UNIT", 472, 262144, "units: 262144 (the cap was reached: further units were not kept)\n"};
    const Flood cities{"CITY", 136, 65536, "cities: 65536 (the cap was reached: further cities were not kept)\n"};
    const struct { std::vector<Flood> floods; const char* caps; } cases[] = {
        {{units, cities}, "\"capsReached\":[\"units\",\"cities\"]}\n"},
        {{leaders, cities}, "\"capsReached\":[\"leaders\",\"cities\"]}\n"},
        {{leaders, units}, "\"capsReached\":[\"leaders\",\"units\"]}\n"},
        {{leaders, units, cities}, "\"capsReached\":[\"leaders\",\"units\",\"cities\"]}\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caps);
        GameFileBuilder save;
        save.raw(lastEditionSaveHead());
        for (const Flood& f : c.floods)
            for (size_t i = 0; i < f.cap + 100; ++i) save.text(f.tag).int32(f.length);
        write("flood.sav", save.bytes());
        const CliResult json = run("info flood.sav --json");
        ASSERT_EQ(json.exitCode, 0) << json.err;
        EXPECT_EQ(json_check::problemIn(json.out), "");
        const size_t tail = json.out.size() < 200 ? 0 : json.out.size() - 200;
        EXPECT_NE(json.out.find(c.caps), std::string::npos) << json.out.substr(tail);
        const CliResult text = run("info flood.sav");
        ASSERT_EQ(text.exitCode, 0) << text.err;
        for (const Flood& f : c.floods) EXPECT_NE(text.out.find(f.line), std::string::npos) << f.tag;
    }
}

}  // namespace
