// Damaged and unsupported files are refused with nullopt: never a crash, never a read past the
// buffer (decodeAll copies each input into a buffer of exactly its size, so the sanitizers see
// any over-read), never an allocation the file's size cannot back.
#include <gtest/gtest.h>

#include <algorithm>

#include "bmp_test_support.h"

namespace {

using namespace bmptest;

// A valid 2x2 24-bit file: 14 + 40 header bytes, then two rows of 8 bytes; 70 bytes in all.
std::vector<uint8_t> validFile() {
    BmpFields fields;
    fields.width = 2, fields.height = 2;
    fields.pixels = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
    return buildBmp(fields);
}

struct Patch {
    size_t offset;
    int bytes;  // 2 or 4
    uint32_t value;
};

struct DamageCase {
    const char* name;
    std::vector<Patch> patches;
};

class BmpDamagedHeader : public ::testing::TestWithParam<DamageCase> {};

TEST_P(BmpDamagedHeader, IsRefused) {
    std::vector<uint8_t> file = validFile();
    ASSERT_EQ(file.size(), 70u);
    ASSERT_TRUE(decodeAll(file));  // the undamaged file loads
    for (const Patch& patch : GetParam().patches) {
        std::vector<uint8_t> value;
        putU32(value, patch.value);
        std::copy(value.begin(), value.begin() + patch.bytes, file.begin() + long(patch.offset));
    }
    EXPECT_FALSE(decodeAll(file));
}

// Offsets: 0 signature, 10 pixel offset, 14 header size, 18 width, 22 height, 26 planes,
// 28 bits per pixel, 30 compression.
const DamageCase damageCases[] = {
    {"Signature", {{0, 2, 'B' | ('A' << 8)}}},
    {"HeaderSizeZero", {{14, 4, 0}}},
    {"HeaderSize16", {{14, 4, 16}}},
    {"HeaderSize64", {{14, 4, 64}}},
    {"HeaderSizePastFile", {{14, 4, 124}}},
    {"HeaderSizeHuge", {{14, 4, 0xFFFFFFFF}}},
    {"WidthZero", {{18, 4, 0}}},
    {"WidthNegative", {{18, 4, 0xFFFFFFFF}}},
    {"HeightZero", {{22, 4, 0}}},
    {"HeightIntMin", {{22, 4, 0x80000000}}},
    {"HugeBothSides", {{18, 4, 100000}, {22, 4, 100000}}},
    {"HugeTopDown", {{18, 4, 100000}, {22, 4, uint32_t(-100000)}}},
    {"WidthPastSideLimit", {{18, 4, 8193}}},
    {"TooManyPixels", {{18, 4, 4097}, {22, 4, 4097}}},
    {"LargestPictureWithoutItsData", {{18, 4, 8192}, {22, 4, 2048}}},
    {"PlanesZero", {{26, 2, 0}}},
    {"PlanesTwo", {{26, 2, 2}}},
    {"BitsZero", {{28, 2, 0}}},
    {"BitsTwo", {{28, 2, 2}}},
    {"BitsSeven", {{28, 2, 7}}},
    {"BitsFortyEight", {{28, 2, 48}}},
    {"Jpeg", {{30, 4, 4}}},
    {"Png", {{30, 4, 5}}},
    {"Rle8On24Bits", {{30, 4, 1}}},
    {"Rle4On24Bits", {{30, 4, 2}}},
    {"BitFieldsOn24Bits", {{30, 4, 3}}},
    {"UnknownCompression", {{30, 4, 0xFFFFFFFF}}},
    {"OffsetHuge", {{10, 4, 0xFFFFFFFF}}},
    {"OffsetPastEnd", {{10, 4, 71}}},
    {"OffsetAtEnd", {{10, 4, 70}}},
    {"OffsetInsideHeader", {{10, 4, 20}}},
    {"OffsetLeavesRowsCutOff", {{10, 4, 55}}},
};

INSTANTIATE_TEST_SUITE_P(Headers, BmpDamagedHeader, ::testing::ValuesIn(damageCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FieldsCase {
    const char* name;
    BmpFields fields;
};

class BmpRefusedLayout : public ::testing::TestWithParam<FieldsCase> {};

TEST_P(BmpRefusedLayout, IsRefused) {
    const std::vector<uint8_t> file = buildBmp(GetParam().fields);
    EXPECT_FALSE(decodeAll(file));
}

BmpFields fields16(uint32_t headerSize, uint32_t compression, std::vector<uint32_t> masks) {
    BmpFields fields;
    fields.headerSize = headerSize, fields.bitsPerPixel = 16, fields.compression = compression;
    fields.masks = std::move(masks);
    fields.pixels = {0xFF, 0xFF, 0, 0};
    return fields;
}

BmpFields withBits(BmpFields fields, uint16_t bits, uint32_t compression) {
    fields.bitsPerPixel = bits, fields.compression = compression;
    return fields;
}

BmpFields rleSized(int32_t width, int32_t height) {
    BmpFields fields;
    fields.width = width, fields.height = height, fields.bitsPerPixel = 8, fields.compression = 1;
    fields.colourTable = {0, 0, 0, 0};
    fields.pixels = {0, 1};  // end of bitmap at once
    return fields;
}

const FieldsCase layoutCases[] = {
    {"CoreHeaderSixteenBits", withBits(fields16(12, 0, {}), 16, 0)},
    {"CoreHeaderThirtyTwoBits", withBits(fields16(12, 0, {}), 32, 0)},
    {"ZeroMask", fields16(40, 3, {0xF800, 0, 0x001F})},
    {"MaskWithAGap", fields16(40, 3, {0xF00F, 0x07E0, 0x001F})},
    {"MaskWiderThanThePixel", fields16(40, 3, {0x1F0000, 0x07E0, 0x001F})},
    {"BitFieldsWithoutRoomForMasks", [] {
         // What ImageMagick writes for BMP3 with RGB565: compression 3 and no masks. The
         // pixels here even look like 5-6-5 masks; they must not be taken for them.
         BmpFields fields = fields16(40, 3, {});
         fields.width = 4, fields.height = 2, fields.pixelOffset = 54;
         fields.pixels = {0x00, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0, 0, 0, 0, 0};
         return fields;
     }()},
    {"Rle8OnFourBits", [] {
         BmpFields fields = withBits(fields16(40, 1, {}), 4, 1);
         fields.colourTable = {0, 0, 0, 0};
         return fields;
     }()},
    {"Rle4OnEightBits", [] {
         BmpFields fields = withBits(fields16(40, 2, {}), 8, 2);
         fields.colourTable = {0, 0, 0, 0};
         return fields;
     }()},
    // RLE can describe a huge picture in two bytes, so only the size limits stand between
    // these files and a huge allocation.
    {"HugeRleWithTinyStream", rleSized(100000, 100000)},
    {"RleWiderThanSideLimit", rleSized(8193, 1)},
    {"RleWithTooManyPixels", rleSized(4097, 4097)},
    {"OneBitIndexPastOneEntryTable", [] {
         BmpFields fields = withBits(fields16(40, 0, {}), 1, 0);
         fields.coloursUsed = 1, fields.colourTable = {0, 0, 0, 0};
         fields.pixels = {0x80, 0, 0, 0};
         return fields;
     }()},
};

INSTANTIATE_TEST_SUITE_P(Layouts, BmpRefusedLayout, ::testing::ValuesIn(layoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
