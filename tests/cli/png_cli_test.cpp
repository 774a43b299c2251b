// PNG maps on the command line: a PNG and the bitmap of the same pixels give the same bytes
// and the same words out of every command that reads a map (convert for both editions, with a
// features layer, check, render, info), and a PNG that cannot be read is refused naming PNG.
// The PNG files are made by the test byte for byte (png_file_builder.h), without a codec.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../unit/image/png_file_builder.h"
#include "cli_runner.h"
#include "image/bmp_decoder.h"
#include "image/bmp_encoder.h"

namespace {

std::vector<uint8_t> readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The picture as an 8-bit RGB PNG, interlaced, so that the codec's every step is on the way.
std::vector<uint8_t> pngOf(const Image& image) {
    pngtest::PngFields f;
    f.width = uint32_t(image.width), f.height = uint32_t(image.height), f.interlaced = true;
    for (const ColourRef c : image.pixels) f.pixels.push_back({redOf(c), greenOf(c), blueOf(c), 0});
    return pngtest::buildPng(f);
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// What a run on the PNG files says, with their names as the bitmaps'.
std::string asFromBmp(const std::string& said) {
    return replaced(replaced(said, "map.png", "map.bmp"), "layer.png", "layer.bmp");
}

class PngCli : public CliFolderTest {
protected:
    void SetUp() override {
        CliFolderTest::SetUp();
        copyPalette();
    }
};

TEST_F(PngCli, APngAndTheBitmapOfItsPixelsGiveTheSameBytesOutOfEveryCommand) {
    const std::vector<uint8_t> bmp = readWhole(std::string(TILEWERK_DATA_DIR) + "/samples/island-100.bmp");
    const std::optional<Image> map = decodeBmp(bmp.data(), bmp.size());
    ASSERT_TRUE(map) << "data/samples/island-100.bmp";
    write("map.bmp", bmp);
    write("map.png", pngOf(*map));
    // A features layer: white, with a start location (its colour 220, 0, 0) and horses
    // (150, 75, 50) on the island's grassland.
    Image layer{map->width, map->height, std::vector<ColourRef>(map->pixels.size(), makeColour(255, 255, 255))};
    layer.pixels[60 * 100 + 34] = makeColour(220, 0, 0);
    layer.pixels[64 * 100 + 37] = makeColour(150, 75, 50);
    write("layer.bmp", encodeBmp24(layer));
    write("layer.png", pngOf(layer));

    const struct {
        std::string args;  // X is bmp or png
        std::string output;
    } commands[] = {
        {"convert map.X -o first.bic", "first.bic"},
        {"convert map.X --edition last -o last.biq", "last.biq"},
        {"convert map.X --edition last --features layer.X --repair-features -o featured.biq", "featured.biq"},
        {"check map.X", ""},
        {"check map.X --edition last --features layer.X", ""},
        {"render map.X -o picture.png", "picture.png"},
        {"render map.X --edition last --features layer.X -o look.png", "look.png"},
        {"info map.X", ""},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.args);
        const CliResult fromBmp = run(replaced(c.args, ".X", ".bmp"));
        const std::vector<uint8_t> bmpOutput = c.output.empty() ? std::vector<uint8_t>{} : read(c.output);
        const CliResult fromPng = run(replaced(c.args, ".X", ".png"));
        const std::vector<uint8_t> pngOutput = c.output.empty() ? std::vector<uint8_t>{} : read(c.output);
        EXPECT_EQ(fromBmp.exitCode, 0) << fromBmp.err;
        EXPECT_FALSE(fromBmp.out.empty());
        EXPECT_EQ(fromPng.exitCode, fromBmp.exitCode) << fromPng.err;
        EXPECT_EQ(asFromBmp(fromPng.out), fromBmp.out);
        EXPECT_EQ(asFromBmp(fromPng.err), fromBmp.err);
        if (!c.output.empty()) {
            EXPECT_FALSE(bmpOutput.empty());
            EXPECT_TRUE(pngOutput == bmpOutput) << c.output << " differs";
        }
    }
}

TEST_F(PngCli, APngThatCannotBeReadIsRefusedNamingPng) {
    std::vector<uint8_t> file = pngOf(Image{60, 60, std::vector<ColourRef>(3600, makeColour(0, 0, 200))});
    file.resize(file.size() / 2);
    write("cut.png", file);
    for (const char* command : {"convert cut.png -o x.bic", "check cut.png", "info cut.png"}) {
        SCOPED_TRACE(command);
        const CliResult r = run(command);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err, "tilewerk: cut.png cannot be loaded as a bitmap: the file ends inside a chunk of the PNG\n");
    }
}

}  // namespace
