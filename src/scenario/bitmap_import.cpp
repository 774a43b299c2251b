#include "scenario/bitmap_import.h"
#include <optional>
#include "image/bmp_decoder.h"
#include "map/repaint.h"
#include "map/surface.h"
#include "platform/platform.h"
#include "scenario/map_size.h"

const char* const mapSizeRefusalText =
    "Specified file is not a valid map size \nValid map sizes are:\nTiny=60X60\nSmall=80X80\n"
    "Standard=100X100\nLarge=140X140\nHuge=180X180\nGiga=256X256";
const char* const mapSizeRefusalCaption = "About";

namespace {

std::optional<Image> loadBitmap(const std::string& path) {
    std::optional<std::vector<uint8_t>> bytes = platform::readFile(path);
    if (!bytes) return std::nullopt;
    return decodeBmp(bytes->data(), bytes->size());
}

}  // namespace

void importBitmap(const std::string& path) {
    std::optional<Image> image = loadBitmap(path);
    mapSizeIndex = -1;
    const int32_t row = image ? findMapSize(image->width) : -1;
    if (row < 0 || image->height != mapSizeTable[size_t(row)].side) {
        platform::showInformation(noOwner, mapSizeRefusalText, mapSizeRefusalCaption);
        return;
    }
    mapSizeIndex = row;
    const int32_t width = image->width;
    const int32_t height = image->height;
    adoptSurfaceImage(terrainSurface, std::move(*image));
    resizeSurface(displaySurface, width, height);
    copyTerrainToDisplay(width, height);
    requestRepaint();
}
