// Damaged and unsupported files are refused, each with the reason of its one fault: never a
// crash, never a read past the buffer (decodeAll and refusalOf copy each input into a buffer
// of exactly its size, so the sanitizers see any over-read), never an allocation the file's
// size cannot back.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "bmp_test_support.h"
#include "image/bmp_decoder.h"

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
    BmpError reason;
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
    EXPECT_EQ(refusalOf(file), GetParam().reason) << bmpErrorText(refusalOf(file));
}

// Offsets: 0 signature, 10 pixel offset, 14 header size, 18 width, 22 height, 26 planes,
// 28 bits per pixel, 30 compression.
const DamageCase damageCases[] = {
    {"Signature", {{0, 2, 'B' | ('A' << 8)}}, BmpError::noSignature},
    {"HeaderSizeZero", {{14, 4, 0}}, BmpError::unknownHeader},
    {"HeaderSize16", {{14, 4, 16}}, BmpError::unknownHeader},
    {"HeaderSize64", {{14, 4, 64}}, BmpError::unknownHeader},
    {"HeaderSizePastFile", {{14, 4, 124}}, BmpError::headerCutOff},
    {"HeaderSizeHuge", {{14, 4, 0xFFFFFFFF}}, BmpError::unknownHeader},
    {"WidthZero", {{18, 4, 0}}, BmpError::noPicture},
    {"WidthNegative", {{18, 4, 0xFFFFFFFF}}, BmpError::noPicture},
    {"HeightZero", {{22, 4, 0}}, BmpError::noPicture},
    {"HeightIntMin", {{22, 4, 0x80000000}}, BmpError::pictureTooLarge},
    {"HugeBothSides", {{18, 4, 100000}, {22, 4, 100000}}, BmpError::pictureTooLarge},
    {"HugeTopDown", {{18, 4, 100000}, {22, 4, uint32_t(-100000)}}, BmpError::pictureTooLarge},
    {"WidthPastSideLimit", {{18, 4, 8193}}, BmpError::pictureTooLarge},
    {"TooManyPixels", {{18, 4, 4097}, {22, 4, 4097}}, BmpError::pictureTooLarge},
    {"LargestPictureWithoutItsData", {{18, 4, 8192}, {22, 4, 2048}}, BmpError::pixelsCutOff},
    {"PlanesZero", {{26, 2, 0}}, BmpError::planesNotOne},
    {"PlanesTwo", {{26, 2, 2}}, BmpError::planesNotOne},
    {"BitsZero", {{28, 2, 0}}, BmpError::unsupportedEncoding},
    {"BitsTwo", {{28, 2, 2}}, BmpError::unsupportedEncoding},
    {"BitsSeven", {{28, 2, 7}}, BmpError::unsupportedEncoding},
    {"BitsFortyEight", {{28, 2, 48}}, BmpError::unsupportedEncoding},
    {"Jpeg", {{30, 4, 4}}, BmpError::unsupportedEncoding},
    {"Png", {{30, 4, 5}}, BmpError::unsupportedEncoding},
    {"Rle8On24Bits", {{30, 4, 1}}, BmpError::unsupportedEncoding},
    {"Rle4On24Bits", {{30, 4, 2}}, BmpError::unsupportedEncoding},
    {"BitFieldsOn24Bits", {{30, 4, 3}}, BmpError::unsupportedEncoding},
    {"UnknownCompression", {{30, 4, 0xFFFFFFFF}}, BmpError::unsupportedEncoding},
    {"OffsetHuge", {{10, 4, 0xFFFFFFFF}}, BmpError::pixelOffsetOutside},
    {"OffsetPastEnd", {{10, 4, 71}}, BmpError::pixelOffsetOutside},
    {"OffsetAtEnd", {{10, 4, 70}}, BmpError::pixelsCutOff},
    {"OffsetInsideHeader", {{10, 4, 20}}, BmpError::pixelOffsetOutside},
    {"OffsetLeavesRowsCutOff", {{10, 4, 55}}, BmpError::pixelsCutOff},
    {"RowOf131072Pixels", {{18, 4, 131072}}, BmpError::pictureTooLarge},
    {"WidthOneBeyondTheSideLimitTopDown", {{18, 4, 8193}, {22, 4, uint32_t(-1)}}, BmpError::pictureTooLarge},
};

INSTANTIATE_TEST_SUITE_P(Headers, BmpDamagedHeader, ::testing::ValuesIn(damageCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FieldsCase {
    const char* name;
    BmpFields fields;
    BmpError reason;
};

class BmpRefusedLayout : public ::testing::TestWithParam<FieldsCase> {};

TEST_P(BmpRefusedLayout, IsRefused) {
    const std::vector<uint8_t> file = buildBmp(GetParam().fields);
    EXPECT_FALSE(decodeAll(file));
    EXPECT_EQ(refusalOf(file), GetParam().reason) << bmpErrorText(refusalOf(file));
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
    {"CoreHeaderSixteenBits", withBits(fields16(12, 0, {}), 16, 0), BmpError::unsupportedEncoding},
    {"CoreHeaderThirtyTwoBits", withBits(fields16(12, 0, {}), 32, 0), BmpError::unsupportedEncoding},
    {"ZeroMask", fields16(40, 3, {0xF800, 0, 0x001F}), BmpError::badChannelMask},
    {"MaskWithAGap", fields16(40, 3, {0xF00F, 0x07E0, 0x001F}), BmpError::badChannelMask},
    {"MaskWiderThanThePixel", fields16(40, 3, {0x1F0000, 0x07E0, 0x001F}), BmpError::badChannelMask},
    {"BitFieldsWithoutRoomForMasks", [] {
         // What ImageMagick writes for BMP3 with RGB565: compression 3 and no masks. The
         // pixels here even look like 5-6-5 masks; they must not be taken for them.
         BmpFields fields = fields16(40, 3, {});
         fields.width = 4, fields.height = 2, fields.pixelOffset = 54;
         fields.pixels = {0x00, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0, 0, 0, 0, 0};
         return fields;
     }(),
     BmpError::pixelOffsetOutside},
    {"Rle8OnFourBits", [] {
         BmpFields fields = withBits(fields16(40, 1, {}), 4, 1);
         fields.colourTable = {0, 0, 0, 0};
         return fields;
     }(),
     BmpError::unsupportedEncoding},
    {"Rle4OnEightBits", [] {
         BmpFields fields = withBits(fields16(40, 2, {}), 8, 2);
         fields.colourTable = {0, 0, 0, 0};
         return fields;
     }(),
     BmpError::unsupportedEncoding},
    // RLE can describe a huge picture in two bytes, so only the size limits stand between
    // these files and a huge allocation.
    {"HugeRleWithTinyStream", rleSized(100000, 100000), BmpError::pictureTooLarge},
    {"RleWiderThanSideLimit", rleSized(8193, 1), BmpError::pictureTooLarge},
    {"RleWithTooManyPixels", rleSized(4097, 4097), BmpError::pictureTooLarge},
    {"OneBitIndexPastOneEntryTable", [] {
         BmpFields fields = withBits(fields16(40, 0, {}), 1, 0);
         fields.coloursUsed = 1, fields.colourTable = {0, 0, 0, 0};
         fields.pixels = {0x80, 0, 0, 0};
         return fields;
     }(),
     BmpError::colourOutsideTable},
};

BmpFields rleStream(int32_t height, std::vector<uint8_t> stream, size_t tableEntries = 2) {
    BmpFields fields = rleSized(2, height);
    fields.colourTable.assign(4 * tableEntries, 0);
    fields.coloursUsed = uint32_t(tableEntries);
    fields.pixels = std::move(stream);
    return fields;
}

// The faults of the pixel data and of the colour table, one per file.
const FieldsCase pixelCases[] = {
    {"RleStoppingInsideThePicture", rleStream(2, {2, 0, 0, 0}), BmpError::pixelsCutOff},
    {"RleLiteralCutOff", rleStream(2, {0, 4, 1}), BmpError::pixelsCutOff},
    {"RleDeltaCutOff", rleStream(2, {0, 2, 1}), BmpError::pixelsCutOff},
    {"RleDeltaOutOfThePicture", rleStream(2, {0, 2, 3, 0}), BmpError::jumpOutsidePicture},
    {"RleDeltaAboveThePicture", rleStream(2, {0, 2, 0, 3}), BmpError::jumpOutsidePicture},
    {"RleRunPastTheTable", rleStream(2, {2, 2, 0, 1}), BmpError::colourOutsideTable},
    {"RleTopDown", rleStream(-2, {0, 1}), BmpError::topDownRle},
    {"EightBitsWithoutRoomForATable", [] {
         BmpFields fields;
         fields.bitsPerPixel = 8;
         fields.pixels = {0, 0, 0, 0};
         return fields;
     }(),
     BmpError::noColourTable},
};

INSTANTIATE_TEST_SUITE_P(Pixels, BmpRefusedLayout, ::testing::ValuesIn(pixelCases),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Layouts, BmpRefusedLayout, ::testing::ValuesIn(layoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Files too short for the headers: the signature is what is missing until both of its
// bytes are there, then the header.
TEST(BmpRefusedPrefix, NamesTheMissingSignatureThenTheCutOffHeader) {
    const std::vector<uint8_t> file = validFile();
    EXPECT_EQ(refusalOf({}), BmpError::noSignature);
    EXPECT_EQ(refusalOf({'B'}), BmpError::noSignature);
    EXPECT_EQ(refusalOf({'B', 'M'}), BmpError::headerCutOff);
    EXPECT_EQ(refusalOf(std::vector<uint8_t>(file.begin(), file.begin() + 17)), BmpError::headerCutOff);
    EXPECT_EQ(refusalOf(std::vector<uint8_t>(file.begin(), file.begin() + 53)), BmpError::headerCutOff);
    EXPECT_EQ(refusalOf(std::vector<uint8_t>(file.begin(), file.begin() + 69)), BmpError::pixelsCutOff);
    EXPECT_EQ(refusalOf(file), BmpError::none);
}

// Each reason has a sentence of its own, so that no two faults read alike.
TEST(BmpErrorText, EveryReasonHasASentenceOfItsOwn) {
    std::set<std::string> sentences;
    const int last = int(BmpError::noMemory);
    for (int value = 0; value <= last; ++value) {
        const std::string text = bmpErrorText(BmpError(value));
        EXPECT_FALSE(text.empty()) << value;
        EXPECT_TRUE(sentences.insert(text).second) << value << ": " << text;
    }
    EXPECT_EQ(std::string(bmpErrorText(BmpError::pixelsCutOff)), "the file ends before the bitmap's pixel data does");
}

}  // namespace
