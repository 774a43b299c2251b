// PNG files a stranger may send: cut off, damaged, of sizes beyond the limits, of headers no
// PNG has. Each is refused with its reason, which names PNG; a file with neither signature
// keeps the bitmap decoder's refusal, byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "image/picture_decoder.h"
#include "png_file_builder.h"

namespace {

using pngtest::PngFields;

// From a copy of exactly the bytes, so that the sanitizers see any read past the end.
DecodedPicture decodeExactly(const std::vector<uint8_t>& bytes, size_t length) {
    std::unique_ptr<uint8_t[]> copy(new uint8_t[length ? length : 1]);
    if (length) std::memcpy(copy.get(), bytes.data(), length);
    return decodePicture(copy.get(), length);
}

PngFields rgbPicture(uint32_t width = 3, uint32_t height = 2) {
    PngFields f;
    f.width = width, f.height = height;
    for (uint32_t i = 0; i < width * height; ++i) f.pixels.push_back({uint16_t(i * 40), 7, 200, 0});
    return f;
}

std::vector<uint8_t> withHeaderByte(size_t offset, uint8_t value) {
    std::vector<uint8_t> file = pngtest::buildPng(rgbPicture());
    file[offset] = value;
    // The header's CRC made right again, so that only the field is wrong.
    const uint32_t crc = pngtest::crc32Of(file.data() + 12, 17);
    for (int i = 0; i < 4; ++i) file[29 + size_t(i)] = uint8_t(crc >> (24 - 8 * i));
    return file;
}

// Where the chunk of the type starts (its length field) in a file of the builder.
size_t chunkAt(const std::vector<uint8_t>& file, const char* type) {
    for (size_t at = 8; at + 8 <= file.size();) {
        if (std::memcmp(file.data() + at + 4, type, 4) == 0) return at;
        const size_t length = size_t(file[at]) << 24 | size_t(file[at + 1]) << 16 | size_t(file[at + 2]) << 8 | file[at + 3];
        at += 12 + length;
    }
    return file.size();
}

// The file with a text chunk after its header.
std::vector<uint8_t> withText(const std::vector<uint8_t>& file) {
    std::vector<uint8_t> out(file.begin(), file.begin() + 33);
    pngtest::putChunk(out, "tEXt", {'T', 'i', 't', 'l', 'e', 0, 'm', 'a', 'p'});
    out.insert(out.end(), file.begin() + 33, file.end());
    return out;
}

struct RefusalCase {
    std::string name;
    std::vector<uint8_t> file;
    PictureError why;
};

std::vector<RefusalCase> refusalCases() {
    std::vector<RefusalCase> cases;
    const std::vector<uint8_t> good = pngtest::buildPng(rgbPicture());
    const auto png = [](PngError e) { return PictureError{BmpError::none, e}; };
    cases.push_back({"neither_signature", {'h', 'e', 'l', 'l', 'o'}, {BmpError::noSignature, PngError::none}});
    cases.push_back({"signature_alone", std::vector<uint8_t>(good.begin(), good.begin() + 8), png(PngError::headerCutOff)});
    cases.push_back({"header_cut_off", std::vector<uint8_t>(good.begin(), good.begin() + 28), png(PngError::headerCutOff)});
    std::vector<uint8_t> textFirst(good.begin(), good.begin() + 8);
    pngtest::putChunk(textFirst, "tEXt", {'a', 0, 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l'});
    textFirst.insert(textFirst.end(), good.begin() + 8, good.end());
    cases.push_back({"text_before_header", textFirst, png(PngError::headerNotFirst)});
    cases.push_back({"width_0", withHeaderByte(19, 0), png(PngError::noPicture)});
    PngFields wide = rgbPicture(1, 1);
    wide.width = 8193;
    wide.pixels.assign(8193, {1, 2, 3, 0});
    cases.push_back({"wider_than_8192", pngtest::buildPng(wide), png(PngError::pictureTooLarge)});
    // 4097 x 4097 claimed by a file of a few bytes: refused before anything is allocated.
    std::vector<uint8_t> huge = withHeaderByte(18, 0x10);
    huge[17] = 0, huge[18] = 0x10, huge[19] = 0x01, huge[21] = 0, huge[22] = 0x10, huge[23] = 0x01;
    const uint32_t crc = pngtest::crc32Of(huge.data() + 12, 17);
    for (int i = 0; i < 4; ++i) huge[29 + size_t(i)] = uint8_t(crc >> (24 - 8 * i));
    cases.push_back({"more_than_4096_squared", huge, png(PngError::pictureTooLarge)});
    cases.push_back({"rgb_of_4_bits", withHeaderByte(24, 4), png(PngError::depthAndType)});
    cases.push_back({"colour_type_5", withHeaderByte(25, 5), png(PngError::depthAndType)});
    cases.push_back({"compression_method_1", withHeaderByte(26, 1), png(PngError::unknownMethod)});
    cases.push_back({"interlace_method_2", withHeaderByte(28, 2), png(PngError::unknownMethod)});
    const size_t data = chunkAt(good, "IDAT");
    cases.push_back({"cut_inside_image_data", std::vector<uint8_t>(good.begin(), good.begin() + std::ptrdiff_t(data + 12)),
                     png(PngError::chunkCutOff)});
    std::vector<uint8_t> badCrc = good;
    badCrc[chunkAt(good, "IEND") - 1] ^= 0x55;  // the last byte of the image data's CRC
    cases.push_back({"image_data_crc_wrong", badCrc, png(PngError::badChecksum)});
    std::vector<uint8_t> badTextCrc = withText(good);
    badTextCrc[chunkAt(badTextCrc, "IDAT") - 1] ^= 0x55;  // an ancillary chunk's CRC: read on
    cases.push_back({"text_crc_wrong_is_read", badTextCrc, {}});
    std::vector<uint8_t> noData(good.begin(), good.begin() + std::ptrdiff_t(data));
    pngtest::putChunk(noData, "IEND", {});
    cases.push_back({"no_image_data", noData, png(PngError::damaged)});
    // Rows for a picture of one row where the header says two.
    PngFields shortData = rgbPicture(3, 1);
    std::vector<uint8_t> oneRow = pngtest::buildPng(shortData);
    oneRow[23] = 2;
    const uint32_t crcRows = pngtest::crc32Of(oneRow.data() + 12, 17);
    for (int i = 0; i < 4; ++i) oneRow[29 + size_t(i)] = uint8_t(crcRows >> (24 - 8 * i));
    cases.push_back({"rows_missing", oneRow, png(PngError::damaged)});
    PngFields noPalette;
    noPalette.colourType = 3;
    noPalette.pixels = {{0, 0, 0, 0}};
    cases.push_back({"palette_missing", pngtest::buildPng(noPalette), png(PngError::damaged)});
    PngFields beyond;
    beyond.width = 3, beyond.colourType = 3;
    beyond.palette = {{1, 2, 3}, {4, 5, 6}};
    beyond.pixels = {{0, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}};
    cases.push_back({"index_beyond_palette", pngtest::buildPng(beyond), png(PngError::colourOutsidePalette)});
    return cases;
}

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class PngRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PngRefusals, SayWhyNamingPng) {
    const RefusalCase& c = GetParam();
    const DecodedPicture decoded = decodeExactly(c.file, c.file.size());
    EXPECT_EQ(decoded.image.has_value(), c.why == PictureError{});
    EXPECT_EQ(decoded.error, c.why) << pictureErrorText(decoded.error);
    if (c.why.png != PngError::none) {
        EXPECT_NE(std::string(pictureErrorText(decoded.error)).find("PNG"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Damage, PngRefusals, ::testing::ValuesIn(refusalCases()),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST(PngRefusals, AFileOfNeitherFormatKeepsTheBitmapReasonByteForByte) {
    const std::vector<uint8_t> text = {'P', 'N', 'G', ' ', 'i', 's', ' ', 'n', 'o', 't', ' ', 'i', 't'};
    const DecodedPicture decoded = decodeExactly(text, text.size());
    EXPECT_EQ(std::string(pictureErrorText(decoded.error)), "the file does not begin with the bitmap signature \"BM\"");
}

TEST(PngRefusals, EveryReasonNamesPng) {
    for (int value = int(PngError::noSignature); value <= int(PngError::noCodec); ++value) {
        const std::string text = pngErrorText(PngError(value));
        EXPECT_NE(text.find("PNG"), std::string::npos) << text;
        EXPECT_NE(text, "an unknown error");
    }
}

// Every prefix, each from a copy of its own size: none crashes or reads past its end, and
// none that stops inside the image data gives a picture.
TEST(PngRefusals, EveryPrefixIsReadSafely) {
    PngFields f = rgbPicture(5, 4);
    f.interlaced = true;
    const std::vector<uint8_t> file = pngtest::buildPng(f);
    const size_t end = chunkAt(file, "IEND");
    for (size_t length = 0; length < file.size(); ++length) {
        const DecodedPicture decoded = decodeExactly(file, length);
        if (length < end) {
            EXPECT_FALSE(decoded.image) << length;
        }
        EXPECT_EQ(decoded.image.has_value(), decoded.error == PictureError{}) << length;
    }
    EXPECT_TRUE(decodeExactly(file, file.size()).image);
}

}  // namespace
