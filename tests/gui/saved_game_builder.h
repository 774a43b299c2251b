#pragma once
// Small saved games for the window tests and the screenshots, with just the sections the
// reader looks at, every tag at an even offset (the reader's scan steps by two). The byte
// layout of each section comes from the shared game-file builder of the unit tests.
#include <cstdint>
#include <string>
#include <vector>
#include "../unit/gamefiles/game_file_builder.h"

namespace gui_testing {

class SavedGameBuilder {
public:
    // "LEAD": the owner value the player's units and cities carry, and the number the
    // selector lists.
    SavedGameBuilder& leader(int32_t ownerId, int32_t playerNumber) {
        file_.section("LEAD", game_files::leadData(ownerId, playerNumber));
        return *this;
    }
    // "WRLD" of length 164 with the map's width, then width * width / 2 "TILE" sections of
    // length 28: one tile paints two pixels of a row, left to right, rows from the top.
    template <class CodeAt>
    SavedGameBuilder& world(int32_t width, CodeAt codeAt) {
        file_.section("WRLD", game_files::worldData(width));
        for (int32_t y = 0; y < width; ++y) {
            for (int32_t x = 0; x < width; x += 2) file_.section("TILE", game_files::tileData(codeAt(x, y)));
        }
        return *this;
    }
    // "UNIT" of length 36.
    SavedGameBuilder& unit(int32_t x, int32_t y, int32_t owner, int32_t unitType) {
        file_.section("UNIT", game_files::unitData(36, x, y, owner, unitType));
        return *this;
    }
    // "CITY" of length 136, read as 540 bytes.
    SavedGameBuilder& city(uint16_t x, uint16_t y, uint8_t owner, const std::string& name, int32_t population) {
        file_.raw(game_files::citySection(x, y, owner, name, population));
        return *this;
    }
    const std::vector<uint8_t>& bytes() const { return file_.bytes(); }

private:
    game_files::GameFileBuilder file_;
};

}  // namespace gui_testing
