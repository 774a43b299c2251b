/*
 * Takes a path from the command line to a loaded map. The kind is settled first, then the file is
 * read whole, and its bytes go to the scenario, saved game or bitmap reader. A function here that
 * returns none has already written its line on stderr, so callers need only stop. Loading works on
 * program-wide surfaces, which are reset before the reader runs, while readBitmapSurface hands
 * back a surface of its own.
 */
#include "cli/game_file_loading.h"
#include "cli/file_path.h"
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <utility>
#include "gamefiles/saved_game_reader.h"
#include "gamefiles/scenario_reader.h"
#include "image/picture_decoder.h"
#include "map/surface.h"
#include "platform/platform.h"
#include "scenario/bitmap_import.h"
#include "map/map_size.h"

std::optional<FileKind> mapFileKind(const std::string& path, const std::string& kindOption) {
    // The option wins over the extension: a file named map.bmp with --kind sav is read as a saved
    // game. Any other text, the empty one included, leaves the choice to the extension.
    if (kindOption == "bic") return FileKind::scenario;
    if (kindOption == "sav") return FileKind::savedGame;
    if (const std::optional<FileKind> kind = fileKindOf(path)) return kind;
    std::cerr << "tilewerk: cannot tell what kind of file " << path
              << " is from its extension (.bic, .bix, .biq, .sav, .bmp or .png); name it with --kind bic or --kind sav\n";
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> readMapFile(const std::string& path) {
    std::string whyNot;
    std::optional<std::vector<uint8_t>> bytes = platform::readFile(path, whyNot);
    if (!bytes) std::cerr << "tilewerk: cannot read " << path << ": " << whyNot << '\n';
    return bytes;
}

// The window shows one message for every refusal; the command line tells a file that is no
// bitmap from a bitmap of a wrong size, and gives that size.
std::optional<ImageOrigin> importBitmapFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    const BitmapImport import = importBitmapBytes(bytes);
    switch (import.refusal) {
        case BitmapRefusal::none: return import.origin;
        case BitmapRefusal::unreadable:  // not met: the bytes were read (readMapFile)
        case BitmapRefusal::notABitmap:
            std::cerr << "tilewerk: " << path << " cannot be loaded as a bitmap: " << pictureErrorText(import.notABitmapBecause)
                      << '\n';
            break;
        case BitmapRefusal::wrongSize: {
            // A copy, because its line breaks are turned into spaces to keep the refusal on one
            // line.
            std::string refusal = mapSizeRefusalText;
            std::replace(refusal.begin(), refusal.end(), '\n', ' ');
            std::cerr << "tilewerk: " << path << " is " << import.width << "x" << import.height << ". " << refusal << '\n';
            break;
        }
    }
    return std::nullopt;
}

std::optional<GameFileLoad> loadMapFile(const std::string& path, const std::vector<uint8_t>& bytes, FileKind kind) {
    // Must come before the reader, which then fills the fresh surfaces; after it, this would undo
    // the load.
    createSurfaces();
    switch (kind) {
        case FileKind::scenario: return readScenarioBytes(bytes);
        case FileKind::savedGame: return readSavedGameBytes(bytes);
        case FileKind::bitmap: break;
    }
    // Only success matters here, so the picture's origin is dropped.
    if (!importBitmapFile(path, bytes)) return std::nullopt;
    // A bitmap has no game file facts and no player items; true marks the map as found.
    return GameFileLoad{GameFileFacts{}, true, {}, {}, std::nullopt};
}

std::optional<GameFileLoad> loadMapFile(const std::string& path, std::vector<uint8_t>&& bytes, FileKind kind) {
    // Inside this function bytes is a named variable, hence an lvalue, so the call picks the const
    // overload above and does not recurse. That overload creates the surfaces itself, which is why
    // this line stands first.
    if (kind == FileKind::bitmap) return loadMapFile(path, bytes, kind);
    createSurfaces();
    return kind == FileKind::scenario ? readScenarioBytes(std::move(bytes)) : readSavedGameBytes(std::move(bytes));
}

std::optional<Surface> readBitmapSurface(const std::string& path, std::optional<ImageOrigin>* origin) {
    const std::optional<std::vector<uint8_t>> bytes = readMapFile(path);
    if (!bytes) return std::nullopt;
    DecodedPicture decoded = decodePicture(bytes->data(), bytes->size());
    if (!decoded.image) {
        std::cerr << "tilewerk: " << path << " cannot be loaded as a bitmap: " << pictureErrorText(decoded.error) << '\n';
        return std::nullopt;
    }
    // Set only on success; after a failure the caller's origin keeps its old value.
    if (origin) *origin = decoded.origin;
    // The pixels are moved out, so decoded.image must not be used after this.
    return Surface{decoded.image->width, decoded.image->height, std::move(decoded.image->pixels)};
}
