/*
 * Gives tests a known global state, a temporary folder and byte-level file checks. writeBitmap
 * passes an encoded image to writeBytes, and readBytes returns a file as the buffer that int32At
 * and int16At pick integers from.
 */
#include "test_support.h"
#include "unique_folder.h"
#include <fstream>
#include "gamefiles/game_records.h"
#include "map/loaded_game_map.h"
#include "image/bmp_encoder.h"
#include "map/last_terrain_slots.h"
#include "map/surface.h"
#include "map/terrain_palette.h"
#include "map/view_state.h"
#include "platform/headless_record.h"
#include "map/map_size.h"

namespace testing_support {

void resetProgramState() {
    resetHeadlessRecord();
    resetViewState();
    terrainPalette = builtInPalette();
    lastTerrainColours = builtInLastTerrainColours();
    terrainSurface = Surface{};
    displaySurface = Surface{};
    mapSizeIndex = -1;
    loadedGameMap.reset();
    leaderList.clear();
    unitList.clear();
    cityList.clear();
}

ScratchFolder::ScratchFolder() : path_(makeUniqueFolder("tilewerk-test-")) {}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The error_code overload reports a failed removal instead of throwing, since an exception
    // leaving a destructor would end the test program.
    std::filesystem::remove_all(path_, ignored);
}

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened yields an empty vector, just as an empty file does.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

Image solidImage(int32_t width, int32_t height, uint32_t colour) {
    return Image{width, height, std::vector<uint32_t>(size_t(width) * size_t(height), colour)};
}

void writeBitmap(const std::string& path, const Image& image) {
    writeBytes(path, encodeBmp24(image));
}

int32_t int32At(const std::vector<uint8_t>& bytes, size_t offset) {
    // Widening to unsigned first keeps a top byte of 0x80 or more out of a signed shift: FE FF FF
    // FF gives -2. at() throws if the buffer ends early.
    return int32_t(uint32_t(bytes.at(offset)) | uint32_t(bytes.at(offset + 1)) << 8 |
                   uint32_t(bytes.at(offset + 2)) << 16 | uint32_t(bytes.at(offset + 3)) << 24);
}

int16_t int16At(const std::vector<uint8_t>& bytes, size_t offset) {
    return int16_t(uint16_t(bytes.at(offset) | bytes.at(offset + 1) << 8));
}

}  // namespace testing_support
