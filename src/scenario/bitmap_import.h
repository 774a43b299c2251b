#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "image/image.h"
#include "image/picture_decoder.h"

// The message the window refuses every bitmap with that the import refuses (caption
// "About", no owner): the import itself shows nothing, and the command line explains more.
extern const char* const mapSizeRefusalText;
extern const char* const mapSizeRefusalCaption;

// Why a bitmap was refused.
enum class BitmapRefusal { none, unreadable, notABitmap, wrongSize };
struct BitmapImport {
    BitmapRefusal refusal;
    int32_t width;  // the size found, when the bytes decode as a bitmap
    int32_t height;
    PictureError notABitmapBecause = {};  // why, when the bytes are no picture that is read
    ImageOrigin origin{};                 // how an accepted picture was stored
};

// Loads a terrain bitmap into the surfaces when it is square and of one of the six map
// sizes; otherwise refuses it and leaves the surfaces as they were. Either way mapSizeIndex
// is -1 unless the bitmap was accepted. An accepted bitmap ends the loaded game map
// (map/loaded_game_map.h); a refused one leaves it with the picture. The window's importBitmap
// (app/file_commands_win.cpp) shows the refusal message.
BitmapImport importBitmapFromFile(const std::string& path);
// The same import of a file already read whole.
BitmapImport importBitmapBytes(const std::vector<uint8_t>& bytes);
