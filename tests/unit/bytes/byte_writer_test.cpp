// The byte order of the files, worked out by hand: low byte first, signed values in two's
// complement; and the reader takes back what the writer stored.
#include <gtest/gtest.h>
#include <vector>
#include "bytes/byte_reader.h"
#include "bytes/byte_writer.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(ByteWriter, AppendsEveryFieldLowByteFirst) {
    Bytes out;
    ByteWriter w(out);
    w.u32(0x12345678);
    w.int32(-2);
    w.u16(0xA1B2);
    w.int16(-32768);
    w.byte(0x7F);
    w.repeat(0xEE, 3);
    w.text("BM");
    EXPECT_EQ(out, (Bytes{0x78, 0x56, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0xB2, 0xA1, 0x00, 0x80, 0x7F, 0xEE, 0xEE,
                          0xEE, 'B', 'M'}));
}

TEST(ByteWriter, AHeadIsTagCountOneAndTheLength) {
    Bytes out{0x55};  // appended after what the buffer holds
    ByteWriter(out).head("WMAP", 256);
    EXPECT_EQ(out, (Bytes{0x55, 'W', 'M', 'A', 'P', 1, 0, 0, 0, 0x00, 0x01, 0, 0}));
}

TEST(ByteStore, StoresInPlaceAndTouchesNothingAround) {
    Bytes block(8, 0xCC);
    bytes::storeU32(block.data() + 1, 0xDEADBEEF);
    bytes::storeU16(block.data() + 5, 0x0102);
    EXPECT_EQ(block, (Bytes{0xCC, 0xEF, 0xBE, 0xAD, 0xDE, 0x02, 0x01, 0xCC}));
}

TEST(ByteStore, TheReaderTakesBackWhatWasWritten) {
    for (int32_t value : {0, 1, -1, 255, 256, 65535, -65536, 0x7FFFFFFF, int32_t(-0x7FFFFFFF - 1)}) {
        Bytes out;
        ByteWriter(out).int32(value);
        EXPECT_EQ(bytes::ByteReader(out.data(), out.size()).i32(0), value);
    }
}

}  // namespace
