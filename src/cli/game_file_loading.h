#pragma once
// How the command line loads a map file: with the very readers the window's "Load BIC File",
// "Load Save File" and "Load Bitmap" commands use, into the same program-wide state.
#include <optional>
#include <string>
#include <vector>
#include <cstdint>
#include "gamefiles/file_kind.h"
#include "gamefiles/game_file_load.h"
#include "image/image.h"
#include "map/surface.h"

// The kind that --kind names ("bic" or "sav"), or else the one the extension tells (.bic,
// .bix, .biq, .sav, .bmp, in any case). None, after a one-line error on stderr, when neither
// tells.
std::optional<FileKind> mapFileKind(const std::string& path, const std::string& kindOption);

// The file read whole. The readers stay silent about a file they cannot open, as the window's
// commands do; the command line says so, with the system's reason (one line on stderr), and
// fails.
std::optional<std::vector<uint8_t>> readMapFile(const std::string& path);

// A bitmap of any size read and decoded as the map the commands check and convert for the
// last edition; none, after one line on stderr (unreadable, or no bitmap), when it cannot be.
// origin, where given, takes how the file stored the picture.
std::optional<Surface> readBitmapSurface(const std::string& path, std::optional<ImageOrigin>* origin = nullptr);

// The window's bitmap import of a file already read, giving how the file stored the picture.
// None, after one line on stderr that says whether the file is no bitmap or a bitmap of
// which wrong size, when it is refused.
std::optional<ImageOrigin> importBitmapFile(const std::string& path, const std::vector<uint8_t>& bytes);

// Starts from the start-up surfaces (one white pixel each) and loads the file's bytes; gives
// what the load found: the game file's edition and whether it was compressed (a bitmap:
// unknown, not compressed), whether it held a map (an accepted bitmap does) and the player
// items it added. None when a bitmap is refused (the refusal is already on stderr). A
// bitmap is imported from the bytes given, so that the file is read once.
std::optional<GameFileLoad> loadMapFile(const std::string& path, const std::vector<uint8_t>& bytes, FileKind kind);
// The same, taking the bytes over: a compressed game file's are let go once unpacked, so
// that the load never holds both.
std::optional<GameFileLoad> loadMapFile(const std::string& path, std::vector<uint8_t>&& bytes, FileKind kind);
