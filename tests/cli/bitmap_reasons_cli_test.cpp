// A map that cannot be loaded as a bitmap is refused with the reason the decoder found, on
// every path the command line reads bitmaps by: the window's import (convert to the first
// edition, render), the map read at its own size (convert to the last edition, check), and
// a palette named with --palette.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include "cli_runner.h"
#include "image/bmp_encoder.h"
#include "map/terrain_palette.h"

namespace fs = std::filesystem;

namespace {

class BitmapReasonsCliTest : public CliFolderTest {
protected:
    void SetUp() override {
        CliFolderTest::SetUp();
        copyPalette();
    }
};

// A 60 x 60 map of 24 bits: 14 + 40 header bytes, then 60 rows of 180 bytes.
std::vector<uint8_t> goodMap() {
    return encodeBmp24(Image{60, 60, std::vector<uint32_t>(3600, builtInPalette()[2])});
}

std::vector<uint8_t> patched(std::vector<uint8_t> file, size_t at, uint32_t value) {
    for (size_t i = 0; i < 4; ++i) file[at + i] = uint8_t(value >> (8 * i));
    return file;
}

struct Malformed {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
};

std::vector<Malformed> malformedMaps() {
    const std::vector<uint8_t> good = goodMap();
    return {
        {"cut.bmp", std::vector<uint8_t>(good.begin(), good.begin() + 1000),
         "the file ends before the bitmap's pixel data does"},
        {"flat.bmp", patched(good, 18, 0), "the bitmap's header gives it a width or height of 0"},
        {"long-row.bmp", patched(good, 18, 131072), "the bitmap is wider or higher than 8192 pixels"},
        {"text.bmp", {'h', 'i', '\n'}, "the file does not begin with the bitmap signature \"BM\""},
        {"stub.bmp", std::vector<uint8_t>(good.begin(), good.begin() + 30), "the file ends inside the bitmap's header"},
        {"jpeg.bmp", patched(good, 30, 4), "the bitmap's colour depth and compression are not a pair that is read"},
    };
}

TEST_F(BitmapReasonsCliTest, EveryCommandThatReadsAMapNamesWhyItIsNoBitmap) {
    for (const Malformed& m : malformedMaps()) {
        write(m.name, m.bytes);
        const std::string name = m.name;
        for (const std::string& command : {"convert " + name + " -o out.bic", "convert " + name + " -o out.biq",
                                          "check " + name, "render " + name + " -o out.png"}) {
            SCOPED_TRACE(command);
            const CliResult r = run(command);
            EXPECT_EQ(r.exitCode, 1);
            const std::string says = "tilewerk: " + name + " cannot be loaded as a bitmap: " + m.reason;
            EXPECT_EQ(r.err.rfind(says, 0), 0u) << r.err;
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        }
    }
    for (const char* output : {"out.bic", "out.biq", "out.png"}) EXPECT_FALSE(fs::exists(folder / output)) << output;
}

TEST_F(BitmapReasonsCliTest, APaletteThatIsNoBitmapNamesWhy) {
    write("map.bmp", goodMap());
    for (const Malformed& m : malformedMaps()) {
        write(m.name, m.bytes);
        const CliResult r = run(std::string("check map.bmp --palette ") + m.name);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.err.rfind(std::string("tilewerk: the palette image ") + m.name + " cannot be loaded as a bitmap: " + m.reason, 0),
                  0u)
            << r.err;
    }
}

}  // namespace
