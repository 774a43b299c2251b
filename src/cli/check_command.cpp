#include <cstdio>
#include <iostream>
#include <memory>
#include "cli/commands.h"
#include "cli/game_file_loading.h"
#include "image/bmp_decoder.h"
#include "map/terrain_palette.h"
#include "platform/platform.h"
#include "scenario/map_check.h"
#include "scenario/map_size.h"

namespace {

struct CheckOptions {
    std::string map;
    std::string palette = paletteFileName;
};

const char* const slotNames[14] = {"desert",        "plains",        "grassland",     "tundra", "flood plain",
                                   "hills",         "mountains",     "forest/plains", "forest/grass",
                                   "forest/tundra", "jungle",        "sea",           "coast",  "ocean"};

std::string hexColour(ColourRef c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", redOf(c), greenOf(c), blueOf(c));
    return text;
}

int runCheck(const CheckOptions& o) {
    loadTerrainPaletteFrom(o.palette, noOwner);
    const std::optional<std::vector<uint8_t>> bytes = readMapFile(o.map);
    if (!bytes) return 1;
    std::optional<Image> image = decodeBmp(bytes->data(), bytes->size());
    if (!image) {
        std::cerr << "tilewerk: " << o.map << " cannot be loaded as a bitmap\n";
        return 1;
    }
    const int32_t row = findMapSize(image->width);
    const bool sizeValid = row >= 0 && image->height == mapSizeTable[size_t(row)].side;
    std::cout << o.map << ": " << image->width << "x" << image->height << ", "
              << (sizeValid ? std::string("map size ") + mapSizeTable[size_t(row)].sizeName
                            : std::string("not a valid map size (60, 80, 100, 140, 180 or 256, square)"))
              << '\n';
    Surface terrain{image->width, image->height, std::move(image->pixels)};
    const MapCheck check = checkMap(terrain);
    std::cout << "Sampled pixels by terrain slot:\n";
    for (size_t slot = 0; slot < check.slotCounts.size(); ++slot) {
        std::printf("  %2zu %-13s %s %8lld\n", slot, slotNames[slot], hexColour(terrainPalette[slot]).c_str(),
                    static_cast<long long>(check.slotCounts[slot]));
    }
    std::cout << std::flush;
    if (check.unmatched.empty()) {
        std::cout << "Every sampled colour matches a terrain slot.\n";
    } else {
        std::cout << "Colours that match no slot (written as ocean):\n";
        const UnmatchedSummary summary = summariseUnmatched(check);
        for (const UnmatchedColour& u : summary.listed) {
            std::printf("  %s %8lld pixels, first at (%d, %d)\n", hexColour(u.colour).c_str(),
                        static_cast<long long>(u.count), u.firstX, u.firstY);
        }
        if (summary.otherColours > 0) {
            std::printf("  and %lld more colours, %lld pixels\n", static_cast<long long>(summary.otherColours),
                        static_cast<long long>(summary.otherPixels));
        }
    }
    std::fflush(stdout);
    return sizeValid ? 0 : 1;
}

}  // namespace

void addCheckCommand(CLI::App& app, int& status) {
    auto options = std::make_shared<CheckOptions>();
    CLI::App* command = app.add_subcommand("check", "Check a terrain bitmap: its size and how its colours classify");
    command->add_option("MAP", options->map, "terrain bitmap (.bmp)")->required();
    command->add_option("--palette", options->palette, "palette image")->capture_default_str();
    command->callback([options, &status] { status = runCheck(*options); });
}
