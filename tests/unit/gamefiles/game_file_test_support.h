#pragma once
// What the game-file tests share: the terrain codes of the palette slots, and a way to feed
// bytes to the readers through a file, as the window does.
#include <cstdint>
#include <string>
#include "game_file_builder.h"
#include "map/surface.h"
#include "test_support.h"

namespace game_files {

// The terrain code of each slot 0-13 (docs/formats.md, "Terrain slots and the palette image").
constexpr uint8_t codeOfSlot[14] = {0x00, 0x11, 0x22, 0x33, 0x40, 0x52, 0x62, 0x71, 0x72, 0x73, 0x82, 0xAA, 0x99, 0xBB};

// A surface of one colour, to show what a load left alone.
inline Surface solidSurface(int32_t width, int32_t height, ColourRef colour) {
    return Surface{width, height, std::vector<ColourRef>(size_t(width) * size_t(height), colour)};
}

// Program-state tests that read files written into a scratch folder.
class GameFileTest : public testing_support::ProgramStateTest {
protected:
    testing_support::ScratchFolder folder;
    std::string fileWith(const Bytes& bytes, const std::string& name = "game.bin") {
        const std::string path = folder.file(name);
        testing_support::writeBytes(path, bytes);
        return path;
    }
};

}  // namespace game_files
