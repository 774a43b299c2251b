#include "bmp_format.h"

namespace bmp {
namespace {

// The picture being painted by an RLE stream. Rows count from the bottom, as stored; pixels
// that the stream never paints stay black.
class RleCanvas {
public:
    explicit RleCanvas(const BmpLayout& layout) : layout_(layout) {
        image_.width = layout.width;
        image_.height = layout.height;
        image_.pixels.assign(size_t(layout.width) * size_t(layout.height), 0);
    }

    // Paints one pixel and moves right. Pixels beyond the row end are dropped rather than
    // refused: common writers encode the row padding as part of the last run.
    bool put(size_t index) {
        if (index >= layout_.colourTable.size()) return false;
        if (x_ < layout_.width) {
            const size_t row = size_t(layout_.height - 1 - y_);
            image_.pixels[row * size_t(layout_.width) + size_t(x_)] = layout_.colourTable[index];
            ++x_;
        }
        return true;
    }

    void endLine() {
        x_ = 0;
        ++y_;
    }

    // A jump right and up; leaving the picture is damage.
    bool move(int32_t right, int32_t up) {
        if (right > layout_.width - x_ || up > layout_.height - y_) return false;
        x_ += right;
        y_ += up;
        return true;
    }

    bool complete() const { return y_ >= layout_.height; }
    Image take() { return std::move(image_); }

private:
    const BmpLayout& layout_;
    Image image_;
    int32_t x_ = 0;
    int32_t y_ = 0;
};

// Index of pixel i among the pixels packed into one byte stream.
size_t indexAt(uint8_t byte, size_t i, bool fourBit) {
    if (!fourBit) return byte;
    return i % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

}  // namespace

// The stream may end without an end-of-bitmap mark once every row has been ended; stopping
// any earlier means the file was cut off, and we refuse it rather than guess the rest.
BmpError decodeRle(const ByteReader& reader, const BmpLayout& layout, Image& image) {
    const bool fourBit = layout.compression == Compression::rle4;
    RleCanvas canvas(layout);
    size_t at = layout.pixelOffset;
    while (!canvas.complete()) {
        if (!reader.has(at, 2)) return BmpError::pixelsCutOff;
        const uint8_t count = reader.u8(at);
        const uint8_t value = reader.u8(at + 1);
        at += 2;
        if (count > 0) {  // a run of count pixels repeating the index (or index pair) in value
            for (size_t i = 0; i < count; ++i) {
                if (!canvas.put(indexAt(value, i, fourBit))) return BmpError::colourOutsideTable;
            }
        } else if (value == 0) {
            canvas.endLine();
        } else if (value == 1) {
            break;
        } else if (value == 2) {
            if (!reader.has(at, 2)) return BmpError::pixelsCutOff;
            if (!canvas.move(reader.u8(at), reader.u8(at + 1))) return BmpError::jumpOutsidePicture;
            at += 2;
        } else {  // value pixels stored literally, padded to a 16-bit boundary
            const size_t bytes = fourBit ? (size_t(value) + 1) / 2 : value;
            const size_t padded = bytes + bytes % 2;
            if (!reader.has(at, padded)) return BmpError::pixelsCutOff;
            for (size_t i = 0; i < value; ++i) {
                const uint8_t byte = reader.u8(at + (fourBit ? i / 2 : i));
                if (!canvas.put(indexAt(byte, i, fourBit))) return BmpError::colourOutsideTable;
            }
            at += padded;
        }
    }
    image = canvas.take();
    return BmpError::none;
}

}  // namespace bmp
