#pragma once
// Decoding later-edition files into state of the test's own.
#include <vector>
#include "game_file_test_support.h"
#include "gamefiles/later_version_scenario_decoder.h"
#include "later_edition_builder.h"
#include "map/terrain_palette.h"

namespace game_files {

struct DecodedScenario {
    Surface terrain = solidSurface(2, 2, 0x0000FF);  // what a load that draws nothing leaves
    Surface display = solidSurface(2, 2, 0x0000FF);
    int32_t mapSizeIndex = 9;
    SurfaceSize copy{};

    ColourRef at(int32_t x, int32_t y) const { return getSurfacePixel(terrain, x, y); }
    // The slots of a row's pixels, -1 for a colour of no terrain slot (e.g. blank black).
    std::vector<int> slotsOfRow(int32_t y) const {
        std::vector<int> slots;
        for (int32_t x = 0; x < terrain.width; ++x) {
            const ColourRef c = at(x, y);
            int slot = -1;
            for (int s = 0; s < 14; ++s)
                if (builtInPalette()[size_t(s)] == c) slot = s;
            slots.push_back(slot);
        }
        return slots;
    }
};

inline DecodedScenario decodeLater(const Bytes& file) {
    DecodedScenario d;
    d.copy = decodeLaterVersionScenario(file.data(), file.size(), {d.terrain, d.display, builtInPalette()}, d.mapSizeIndex);
    return d;
}

}  // namespace game_files
