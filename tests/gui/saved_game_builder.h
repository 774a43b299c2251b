#pragma once
// Small saved games made byte by byte, with just the sections the reader looks at. Every
// section is a tag of four letters and a 32-bit length, then its data; all little-endian,
// every tag at an even offset (the reader's scan steps by two).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace gui_testing {

class SavedGameBuilder {
public:
    // "LEAD": the owner value the player's units and cities carry, and the number the
    // selector lists.
    SavedGameBuilder& leader(int32_t ownerId, int32_t playerNumber) {
        section("LEAD", 8);
        put32(uint32_t(ownerId));
        put32(uint32_t(playerNumber));
        return *this;
    }
    // "WRLD" of length 164 with the width at data offset 24, then width * width / 2 "TILE"
    // sections of length 28 with the terrain code at data offset 17: one tile paints two
    // pixels of a row, left to right, rows from the top.
    template <class CodeAt>
    SavedGameBuilder& world(int32_t width, CodeAt codeAt) {
        section("WRLD", 164);
        std::vector<uint8_t> data(164, 0);
        write32(data, 24, uint32_t(width));
        append(data);
        for (int32_t y = 0; y < width; ++y) {
            for (int32_t x = 0; x < width; x += 2) {
                section("TILE", 28);
                std::vector<uint8_t> tile(28, 0);
                tile[17] = codeAt(x, y);
                append(tile);
            }
        }
        return *this;
    }
    // "UNIT" with x at data offset 4, y at 8, owner at 20 and unit type at 32.
    SavedGameBuilder& unit(int32_t x, int32_t y, int32_t owner, int32_t unitType) {
        section("UNIT", 36);
        std::vector<uint8_t> data(36, 0);
        write32(data, 4, uint32_t(x));
        write32(data, 8, uint32_t(y));
        write32(data, 20, uint32_t(owner));
        write32(data, 32, uint32_t(unitType));
        append(data);
        return *this;
    }
    // "CITY" of length 136, read as 540 bytes: x and y as 16-bit values at 4 and 6, the
    // owner byte at 8, the name at 376 and the population at 536.
    SavedGameBuilder& city(uint16_t x, uint16_t y, uint8_t owner, const std::string& name, int32_t population) {
        section("CITY", 136);
        std::vector<uint8_t> data(540, 0);
        data[4] = uint8_t(x);
        data[5] = uint8_t(x >> 8);
        data[6] = uint8_t(y);
        data[7] = uint8_t(y >> 8);
        data[8] = owner;
        std::memcpy(&data[376], name.data(), std::min<size_t>(name.size(), 160));
        write32(data, 536, uint32_t(population));
        append(data);
        return *this;
    }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    void section(const char* tag, uint32_t length) {
        bytes_.insert(bytes_.end(), tag, tag + 4);
        put32(length);
    }
    void put32(uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes_.push_back(uint8_t(value >> (8 * i)));
    }
    static void write32(std::vector<uint8_t>& data, size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i) data[at + size_t(i)] = uint8_t(value >> (8 * i));
    }
    void append(const std::vector<uint8_t>& data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }

    std::vector<uint8_t> bytes_;
};

}  // namespace gui_testing
