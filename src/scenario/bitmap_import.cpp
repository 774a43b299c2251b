#include "scenario/bitmap_import.h"
#include <new>
#include <optional>
#include <utility>
#include "map/loaded_game_map.h"
#include "image/picture_decoder.h"
#include "map/surface.h"
#include "platform/platform.h"
#include "map/map_size.h"

const char* const mapSizeRefusalText =
    "Specified file is not a valid map size \nValid map sizes are:\nTiny=60X60\nSmall=80X80\n"
    "Standard=100X100\nLarge=140X140\nHuge=180X180\nGiga=256X256";
const char* const mapSizeRefusalCaption = "About";

namespace {

BitmapImport refuse(BitmapRefusal why, int32_t width, int32_t height) {
    mapSizeIndex = -1;
    return {why, width, height};
}

BitmapImport refuseAsNoBitmap(PictureError error) {
    BitmapImport refused = refuse(BitmapRefusal::notABitmap, 0, 0);
    refused.notABitmapBecause = error;
    return refused;
}

}  // namespace

BitmapImport importBitmapFromFile(const std::string& path) {
    std::optional<std::vector<uint8_t>> bytes;
    try {
        bytes = platform::readFile(path);
    } catch (const std::bad_alloc&) {
        return refuseAsNoBitmap({BmpError::noMemory, PngError::none});
    }
    if (!bytes) return refuse(BitmapRefusal::unreadable, 0, 0);
    return importBitmapBytes(*bytes);
}

// An image that memory cannot hold is refused as one that cannot be loaded: the surfaces
// keep what they had. The display's new image is made before the terrain takes the loaded
// one, so that the two change together or not at all.
BitmapImport importBitmapBytes(const std::vector<uint8_t>& bytes) {
    std::optional<Image> image;
    std::vector<ColourRef> display;
    ImageOrigin origin;
    try {
        DecodedPicture decoded = decodePicture(bytes.data(), bytes.size());
        if (!decoded.image) return refuseAsNoBitmap(decoded.error);
        image = std::move(decoded.image);
        origin = decoded.origin;
        const int32_t row = findMapSize(image->width);
        if (row < 0 || image->height != mapSizeTable[size_t(row)].side)
            return refuse(BitmapRefusal::wrongSize, image->width, image->height);
        display.assign(image->pixels.size(), 0);
        mapSizeIndex = row;
    } catch (const std::bad_alloc&) {
        return refuseAsNoBitmap({BmpError::noMemory, PngError::none});
    }
    const int32_t width = image->width;
    const int32_t height = image->height;
    adoptSurfaceImage(terrainSurface, std::move(*image));
    adoptSurfaceImage(displaySurface, Image{width, height, std::move(display)});
    loadedGameMap.reset();  // the picture is a painted map now, of no game file
    copyTerrainToDisplay(width, height);
    requestRepaint();
    return {BitmapRefusal::none, width, height, PictureError{}, origin};
}
