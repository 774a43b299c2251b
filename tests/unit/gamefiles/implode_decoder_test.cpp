// Decoding well-formed streams: the known vector, hand-made streams that reach each part
// of the three codes, and the two entry points around the decoder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamefiles/implode_decoder.h"
#include "implode_test_streams.h"

using namespace implode_test;

namespace {

std::vector<uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// Byte i holds i mod 256, so a copied byte shows where it was read from. After counting(100), a
// distance of 70 starts at index 100 - 70 = 30, and a copy of three gives 30, 31, 32.
std::vector<uint8_t> counting(unsigned n) {
    std::vector<uint8_t> bytes(n);
    for (unsigned i = 0; i < n; ++i) bytes[i] = uint8_t(i);
    return bytes;
}

// The flag and eight plain bits per byte hold only in literal mode 0; a stream with mode 1 needs
// coded literals instead.
std::string rawLiterals(const std::vector<uint8_t>& bytes) {
    std::string bits;
    for (const uint8_t b : bytes) bits += rawLiteral(b);
    return bits;
}

// Takes its left operand by value, so the append changes a copy and the caller's vector stays as
// it was.
std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(ImplodeDecoder, DecodesTheKnownVector) {
    // After the two header bytes come 'A' and 'I' as raw literals (18 bits), a copy of 11 at
    // distance 2 (13 bits) and the end code (16 bits). These 47 bits fill six bytes with one
    // padding bit, so 8 bytes are consumed. The copy reaches into its own output, which is how two
    // bytes become 13.
    const std::vector<uint8_t> stream{0x00, 0x04, 0x82, 0x24, 0x25, 0x8f, 0x80, 0x7f};
    const ExplodeOutcome outcome = explodeBytes(stream.data(), stream.size());
    EXPECT_EQ(outcome.result, ExplodeResult::ok);
    EXPECT_EQ(outcome.bytes, bytesOf("AIAIAIAIAIAIA"));
    EXPECT_EQ(outcome.consumed, 8u);
}

// A stream that must decode with result ok and be used up to its last byte; `what` names the case
// when a check fails.
struct WellFormedCase {
    const char* what;
    std::vector<uint8_t> stream;
    std::vector<uint8_t> expected;
};

// Codes used, from the code-length tables by hand (stream order, bits inverted):
//   lengths:   2 = code 0 "101", 3 = code 1 "11", 12 + extra (2 bits) = code 9 "00011",
//              264 + extra (8 bits) = code 15 "0000000"
//   distances: high bits 0 "11", 1 "1011", 4 "10010", 63 "00000000"
//   literals:  ' ' "1111" (the one 4-bit code), 'E' "11101" (the first 5-bit code),
//              'x' "00001111", 0x00 "00001001001", 0xFF "0000000000000" (13 bits)
const std::vector<WellFormedCase> wellFormedCases = {
    {"an end code alone", stream(0, 4, endCode), {}},
    {"one raw literal", stream(0, 4, rawLiteral('A') + endCode), bytesOf("A")},
    {"coded literals of 4, 5, 8, 11 and 13 bits",
     stream(1, 4, "0 1111  0 11101  0 00001111  0 00001001001  0 0000000000000" + endCode),
     {' ', 'E', 'x', 0x00, 0xFF}},
    {"a copy of 2 takes 2 low distance bits",
     stream(0, 6, rawLiteral('A') + rawLiteral('B') + "1 101 11 10" + endCode), bytesOf("ABAB")},
    {"length extra bits: 12 + 3", stream(0, 4, rawLiteral('z') + "1 00011 11  11 0000" + endCode),
     std::vector<uint8_t>(16, 'z')},
    {"the longest copy, 264 + 254", stream(0, 4, rawLiteral('q') + "1 0000000 01111111  11 0000" + endCode),
     std::vector<uint8_t>(519, 'q')},
    {"6 low bits with dictionary code 6: distance 1 * 64 + 5 + 1",
     stream(0, 6, rawLiterals(counting(100)) + "1 11 1011 101000" + endCode), counting(100) + std::vector<uint8_t>{30, 31, 32}},
    {"4 low bits with dictionary code 4: distance 4 * 16 + 5 + 1",
     stream(0, 4, rawLiterals(counting(100)) + "1 11 10010 1010" + endCode), counting(100) + std::vector<uint8_t>{30, 31, 32}},
    {"the farthest distance of the largest dictionary, 63 * 64 + 63 + 1",
     stream(0, 6, rawLiterals(counting(4096)) + "1 11 00000000 111111" + endCode), counting(4096) + counting(3)},
    {"the farthest distance of the smallest dictionary, 63 * 16 + 15 + 1",
     stream(0, 4, rawLiterals(counting(1024)) + "1 11 00000000 1111" + endCode), counting(1024) + counting(3)},
};

TEST(ImplodeDecoder, DecodesHandMadeStreams) {
    for (const WellFormedCase& c : wellFormedCases) {
        // A failed EXPECT does not stop the loop, so the trace tells which case it came from.
        SCOPED_TRACE(c.what);
        const ExplodeOutcome outcome = explodeBytes(c.stream.data(), c.stream.size());
        EXPECT_EQ(outcome.result, ExplodeResult::ok);
        EXPECT_EQ(outcome.bytes, c.expected);
        // stream() opens a byte only when a bit needs one, so the end code's last bit lies in the
        // last byte and nothing is left over.
        EXPECT_EQ(outcome.consumed, c.stream.size());
    }
}

TEST(ImplodeDecoder, IgnoresBytesAfterTheEndCode) {
    // The known vector with four more bytes behind it: consumed must stay at 8, so that it marks
    // where the stream ended and not where the buffer did.
    const std::vector<uint8_t> stream{0x00, 0x04, 0x82, 0x24, 0x25, 0x8f, 0x80, 0x7f, 'B', 'I', 'C', 'X'};
    const ExplodeOutcome outcome = explodeBytes(stream.data(), stream.size());
    EXPECT_EQ(outcome.result, ExplodeResult::ok);
    EXPECT_EQ(outcome.bytes, bytesOf("AIAIAIAIAIAIA"));
    EXPECT_EQ(outcome.consumed, 8u);
}

TEST(ImplodeDecoder, ExplodeWholeGivesBytesOnlyForACompleteStream) {
    const std::vector<uint8_t> whole{0x00, 0x04, 0x82, 0x24, 0x25, 0x8f, 0x80, 0x7f};
    const auto decoded = explodeWhole(whole.data(), whole.size());
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, bytesOf("AIAIAIAIAIAIA"));
    // Without its last byte the end code is incomplete, so there is no result at all, where
    // explodeBytes would still hand back the bytes decoded so far.
    EXPECT_FALSE(explodeWhole(whole.data(), whole.size() - 1).has_value());
    // The output is 13 bytes long, one more than this bound.
    EXPECT_FALSE(explodeWhole(whole.data(), whole.size(), 12).has_value());
}

// The first two bytes decide: a literal mode of 0 or 1, then a dictionary code of 4 to 6. Fewer
// than two bytes are refused. The text tags start with 'B' (0x42) or 'C' (0x43), which is no
// literal mode, so an uncompressed file is not taken for a stream.
TEST(ImplodeDecoder, RecognisesOnlyCompressionHeaders) {
    struct Case { std::vector<uint8_t> bytes; bool imploded; };
    const std::vector<Case> cases = {
        {{0, 4}, true},      {{0, 5}, true},   {{0, 6}, true},    {{1, 4}, true},  {{1, 6}, true},
        {{0, 3}, false},     {{0, 7}, false},  {{1, 3}, false},   {{2, 4}, false}, {{0}, false},
        {{}, false},         {bytesOf("CIV3"), false},            {bytesOf("BIC "), false},
        {bytesOf("BICX"), false},              {bytesOf("BICQ"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        EXPECT_EQ(looksImploded(c.bytes.data(), c.bytes.size()), c.imploded);
    }
}

}  // namespace
