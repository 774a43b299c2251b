#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The message a bitmap of another size is refused with (caption "About", no owner).
extern const char* const mapSizeRefusalText;
extern const char* const mapSizeRefusalCaption;

// Loads a terrain bitmap into the surfaces when it is square and of one of the six map
// sizes; otherwise shows the refusal and leaves the surfaces as they were. Either way
// mapSizeIndex is -1 unless the bitmap was accepted. An accepted bitmap ends the loaded
// game map (loaded_game_map.h); a refused one leaves it with the picture.
void importBitmap(const std::string& path);

// Why a bitmap was refused, for the command line, which explains more than the one message
// the window shows for every refusal.
enum class BitmapRefusal { none, notABitmap, wrongSize };
struct BitmapImport {
    BitmapRefusal refusal;
    int32_t width;  // the size found, when the bytes decode as a bitmap
    int32_t height;
};
// The same import of a file already read whole.
BitmapImport importBitmapBytes(const std::vector<uint8_t>& bytes);
