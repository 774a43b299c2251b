#include "biq/last_game_record.h"
#include <cstring>
#include <initializer_list>
#include "bytes/byte_writer.h"

namespace {

constexpr int32_t playableCivs = 31;

struct Data {
    std::vector<uint8_t>& out;
    size_t start;
    void int32At(size_t offset, int32_t value) { bytes::storeU32(&out[start + offset], uint32_t(value)); }
    void int32sAt(size_t offset, std::initializer_list<int32_t> values) {
        for (int32_t v : values) {
            int32At(offset, v);
            offset += 4;
        }
    }
    void textAt(size_t offset, const char* text) { std::memcpy(&out[start + offset], text, std::strlen(text)); }
};

}  // namespace

void appendLastGameSection(std::vector<uint8_t>& out) {
    ByteWriter w(out);
    w.head("GAME", lastGameRecordLength);
    const size_t start = out.size();
    out.resize(start + size_t(lastGameRecordLength), 0);
    // Data offsets (after the length field); the fields are those of docs/formats.md, "GAME".
    Data d{out, start};
    d.int32sAt(0, {1, 1, playableCivs});  // default rules, default victory conditions, playable civs
    for (int32_t k = 0; k < playableCivs; ++k) d.int32At(12 + 4 * size_t(k), k + 1);
    d.int32sAt(140, {1, 1, 1});  // place capture units, auto-place kings and victory locations
    d.int32sAt(164, {1, 1, -4000});  // start month, week, year
    d.int32At(180, 540);             // turn limit
    d.int32sAt(184, {25, 25, 40, 50, 100, 100, 100});  // turns in each time-scale part
    d.int32sAt(212, {50, 40, 25, 20, 10, 5, 2});       // time units per turn in each part
    // Victory-point limit, city elimination, culture wins, domination, costs, scoring.
    d.int32sAt(5564, {50000, 1, 20000, 100000, 66, 66, 10, 10, 5, 100, 25, 1000});
    d.textAt(7001, "Black Death");  // plague name
    d.int32sAt(7278, {1, 1});       // plague grace period, max occurrences
    d.textAt(7290, "Unknown");
    d.int32At(7550, 1);   // respawn flag units
    d.int32At(7561, -1);  // unknown
    d.int32sAt(7565, {5000, 24, 3, 1});  // eruption period, multiplayer base/city/unit time
}
