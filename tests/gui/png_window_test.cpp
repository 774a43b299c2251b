// PNG maps in the window, read through the system's codec (WIC; under Wine itself built on
// libpng): "Load Bitmap" and a drop load one as they load a bitmap, and NAME-features.png
// beside NAME.png is the features source "Generate Map As..." offers and places. The files
// are made byte for byte by the test (png_file_builder.h), without a codec.
#include <shlobj.h>
#include <cstring>
#include <filesystem>
#include "app/file_commands.h"
#include "app/main_window.h"
#include "features/features_palette.h"
#include "image/png_file_builder.h"
#include "map/map_size.h"
#include "map/surface.h"
#include "resource.h"
#include "file_drop.h"
#include "window_test_support.h"

using namespace gui_testing;
namespace fs = std::filesystem;

namespace {

constexpr WORD loadBitmapCommand = 32771;
constexpr ColourRef ocean = 0x524100, coast = 0x9C9E18, grassland = 0x298E84;

// 60 x 60: a grassland square with coast around it, in the ocean.
Image islandMap() {
    Image map{60, 60, std::vector<uint32_t>(60 * 60, ocean)};
    for (int y = 10; y < 50; ++y)
        for (int x = 10; x < 50; ++x) {
            const bool edge = x < 13 || x >= 47 || y < 13 || y >= 47;
            map.pixels[size_t(y) * 60 + size_t(x)] = edge ? coast : grassland;
        }
    return map;
}

// The picture as an 8-bit palette PNG (its colours in order of first use) or, with alpha,
// as RGBA; a see-through pixel is written with alpha 0.
std::vector<uint8_t> pngOf(const Image& image, bool alpha) {
    pngtest::PngFields f;
    f.width = uint32_t(image.width), f.height = uint32_t(image.height);
    f.colourType = alpha ? 6 : 3;
    std::vector<ColourRef> palette;
    for (const ColourRef c : image.pixels) {
        if (alpha) {
            const bool clear = c == unmatchedPixel;
            f.pixels.push_back({redOf(c), greenOf(c), blueOf(c), uint16_t(clear ? 0 : 255)});
            continue;
        }
        size_t index = 0;
        while (index < palette.size() && palette[index] != c) ++index;
        if (index == palette.size()) {
            palette.push_back(c);
            f.palette.push_back({redOf(c), greenOf(c), blueOf(c)});
        }
        f.pixels.push_back({uint16_t(index), 0, 0, 0});
    }
    return pngtest::buildPng(f);
}

int32_t int32At(const std::vector<uint8_t>& b, size_t at) {
    return int32_t(uint32_t(b.at(at)) | uint32_t(b.at(at + 1)) << 8 | uint32_t(b.at(at + 2)) << 16 |
                   uint32_t(b.at(at + 3)) << 24);
}

class PngWindowTest : public WindowTest {};

TEST_F(PngWindowTest, LoadBitmapOpensAPngAndOffersTheFeaturesPngBesideIt) {
    const Image map = islandMap();
    writeFile("island.png", pngOf(map, false));
    Image layer{60, 60, std::vector<uint32_t>(60 * 60, featuresBackground)};
    layer.pixels[size_t(30) * 60 + 20] = featureItemColour(0);  // horses on grassland
    writeFile("island-features.png", pngOf(layer, true));
    start();
    loadThrough(loadBitmapCommand, "island.png");
    ASSERT_TRUE(boxes().empty());
    EXPECT_EQ(mapSizeIndex, 0);  // Tiny
    EXPECT_EQ(terrainSurface.pixels, map.pixels);
    EXPECT_EQ(displaySurface.pixels, map.pixels);
    ASSERT_TRUE(shownFile);
    EXPECT_EQ(shownFile->kind, FileKind::bitmap);

    std::string offeredSource;
    saveNext("painted.biq");
    driveDialog("Scenario Options", [&](HWND dialog) {
        offeredSource = textOf(GetDlgItem(dialog, IDC_FEATURES));
        pressKey(dialog, VK_RETURN);
    });
    command(IDM_GENERATE_MAP_AS);
    EXPECT_EQ(offeredSource, (folder() / "island-features.png").string());
    const std::vector<uint8_t> written = fileBytes(folder() / "painted.biq");
    // The tile records (49 bytes each, from 1092) give the resource at +6: horses (0) on the
    // tile of pixel (20, 30) alone.
    ASSERT_GE(written.size(), 1092u + 49u * 1800u);
    int horses = 0;
    for (size_t i = 0; i < 1800; ++i) horses += int32At(written, 1092 + 49 * i + 6) == 0;
    EXPECT_EQ(horses, 1);
    EXPECT_EQ(int32At(written, 1092 + 49 * (30 * 30 + 10) + 6), 0);
}

// A see-through pixel matches no colour: the window shows the map as loaded, its one pixel
// of no terrain's colour among the others.
TEST_F(PngWindowTest, ADroppedPngOpensWithItsSeeThroughPixelMatchingNothing) {
    Image map = islandMap();
    map.pixels[size_t(20) * 60 + 20] = unmatchedPixel;
    writeFile("drawn.png", pngOf(map, true));
    start();
    SendMessageA(mainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(dropOf({(folder() / "drawn.png").string()})), 0);
    pump();
    ASSERT_TRUE(boxes().empty());
    EXPECT_EQ(mapSizeIndex, 0);
    EXPECT_EQ(terrainSurface.pixels, map.pixels);
    ASSERT_TRUE(shownFile);
    EXPECT_TRUE(fs::equivalent(shownFile->path, folder() / "drawn.png"));
}

}  // namespace
