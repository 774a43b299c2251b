// Damaged streams: every one ends in its documented result, with the output decoded
// before the fault, and none reads outside its bytes (the asan preset runs these too).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gamefiles/implode_decoder.h"
#include "implode_test_streams.h"

using namespace implode_test;

namespace {

const std::vector<uint8_t> knownVector{0x00, 0x04, 0x82, 0x24, 0x25, 0x8f, 0x80, 0x7f};

std::vector<uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

std::string literalRun(unsigned n) {
    std::string bits;
    for (unsigned i = 0; i < n; ++i) bits += rawLiteral(uint8_t(i));
    return bits;
}

std::vector<uint8_t> counting(unsigned n) {
    std::vector<uint8_t> bytes(n);
    for (unsigned i = 0; i < n; ++i) bytes[i] = uint8_t(i);
    return bytes;
}

// "q", then `copies` copies of 518 bytes at distance 1 (length code 15, extra 254).
std::vector<uint8_t> runOfLongCopies(unsigned copies) {
    std::string bits = rawLiteral('q');
    for (unsigned i = 0; i < copies; ++i) bits += "1 0000000 01111111 11 0000 ";
    return stream(0, 4, bits + endCode);
}

// `n` mode-1 literals: spaces, whose code is 4 bits long ("1111" inverted from 0000).
std::string codedSpaces(unsigned n) {
    std::string bits;
    for (unsigned i = 0; i < n; ++i) bits += "0 1111 ";
    return bits;
}

// A copy of length 3 (length code "11") reaching `distance` back, 99 to 114, in a stream of
// dictionary code 4: distance code 6 ("10000", from 01111 inverted) and 4 low bits.
std::string copyOfThree(unsigned distance) {
    return "1 11 10000 " + lowBitsFirst(distance - 1 - 96, 4);
}

std::vector<uint8_t> concatenated(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct DamageCase {
    const char* what;
    std::vector<uint8_t> stream;
    size_t bound;
    ExplodeResult expected;
    std::vector<uint8_t> decodedBefore;
};

const std::vector<DamageCase> damageCases = {
    {"no bytes", {}, defaultExplodeLimit, ExplodeResult::badHeader, {}},
    {"one byte", {0}, defaultExplodeLimit, ExplodeResult::badHeader, {}},
    {"literal mode 2", {2, 4, 0x82, 0x24, 0x25, 0x8f, 0x80, 0x7f}, defaultExplodeLimit, ExplodeResult::badHeader, {}},
    {"dictionary code 3", {0, 3, 0x82, 0x24, 0x25, 0x8f, 0x80, 0x7f}, defaultExplodeLimit, ExplodeResult::badHeader, {}},
    {"dictionary code 7", {0, 7, 0x82, 0x24, 0x25, 0x8f, 0x80, 0x7f}, defaultExplodeLimit, ExplodeResult::badHeader, {}},
    {"an uncompressed save", bytesOf("CIV3"), defaultExplodeLimit, ExplodeResult::badHeader, {}},
    {"a header alone", {0, 6}, defaultExplodeLimit, ExplodeResult::truncated, {}},
    {"literals and no end code", stream(0, 4, rawLiteral('A') + rawLiteral('B')), defaultExplodeLimit,
     ExplodeResult::truncated, bytesOf("AB")},
    {"a copy before any output", stream(0, 4, "1 11 11 0000" + endCode), defaultExplodeLimit,
     ExplodeResult::distanceTooFar, {}},
    {"a copy of 2 reaching 2 back after 1 byte", stream(0, 4, rawLiteral('A') + "1 101 11 10" + endCode),
     defaultExplodeLimit, ExplodeResult::distanceTooFar, bytesOf("A")},
    {"distance 1024 after 100 bytes", stream(0, 4, literalRun(100) + "1 11 00000000 1111" + endCode),
     defaultExplodeLimit, ExplodeResult::distanceTooFar, counting(100)},
    {"a literal past a bound of 0", stream(0, 4, rawLiteral('A') + endCode), 0, ExplodeResult::outputTooLarge, {}},
    {"the known vector's copy of 11 past a bound of 12", knownVector, 12, ExplodeResult::outputTooLarge,
     bytesOf("AI")},
    {"a copy of 518 past a bound of 518", runOfLongCopies(1), 518, ExplodeResult::outputTooLarge, bytesOf("q")},
    {"exactly at a bound of 519", runOfLongCopies(1), 519, ExplodeResult::ok, std::vector<uint8_t>(519, 'q')},
    // A copy reaching exactly to the first byte of the output, and one reaching a byte
    // before it: with more than eight bytes of stream after it (the fast loop decodes it)
    // and in the last bytes (the careful loop does).
    {"distance 100 after 100 bytes, a long stream after it",
     stream(0, 4, literalRun(100) + copyOfThree(100) + literalRun(20) + endCode), defaultExplodeLimit, ExplodeResult::ok,
     concatenated(concatenated(counting(100), counting(3)), counting(20))},
    {"distance 101 after 100 bytes, a long stream after it",
     stream(0, 4, literalRun(100) + copyOfThree(101) + literalRun(20) + endCode), defaultExplodeLimit,
     ExplodeResult::distanceTooFar, counting(100)},
    {"distance 100 after 100 bytes at the end", stream(0, 4, literalRun(100) + copyOfThree(100) + endCode),
     defaultExplodeLimit, ExplodeResult::ok, concatenated(counting(100), counting(3))},
    {"distance 101 after 100 bytes at the end", stream(0, 4, literalRun(100) + copyOfThree(101) + endCode),
     defaultExplodeLimit, ExplodeResult::distanceTooFar, counting(100)},
};

TEST(ImplodeDamage, EachDamageHasItsResult) {
    for (const DamageCase& c : damageCases) {
        SCOPED_TRACE(c.what);
        const ExplodeOutcome outcome = explodeBytes(c.stream.data(), c.stream.size(), c.bound);
        EXPECT_EQ(outcome.result, c.expected);
        EXPECT_EQ(outcome.bytes, c.decodedBefore);
    }
}

// 1000 long copies: about 2.8 KB that would expand to 518,001 bytes.
TEST(ImplodeDamage, TheBoundStopsAStreamThatExpandsFarBeyondIt) {
    const std::vector<uint8_t> bomb = runOfLongCopies(1000);
    ASSERT_LT(bomb.size(), 3000u);
    EXPECT_EQ(explodeBytes(bomb.data(), bomb.size()).bytes.size(), 518001u);

    const ExplodeOutcome bounded = explodeBytes(bomb.data(), bomb.size(), 100000);
    EXPECT_EQ(bounded.result, ExplodeResult::outputTooLarge);
    // 1 + 518 * 193 = 99,975 fits; one more copy would make 100,493.
    EXPECT_EQ(bounded.bytes.size(), 99975u);
}

// 40,000 long copies: 110 KB that expand to 20,720,001 bytes, beyond the sizes where the
// output grows fastest.
TEST(ImplodeDamage, TheBoundHoldsForLargeOutputs) {
    const std::vector<uint8_t> bomb = runOfLongCopies(40000);
    const ExplodeOutcome whole = explodeBytes(bomb.data(), bomb.size());
    EXPECT_EQ(whole.result, ExplodeResult::ok);
    EXPECT_EQ(whole.bytes, std::vector<uint8_t>(20720001, 'q'));

    const ExplodeOutcome bounded = explodeBytes(bomb.data(), bomb.size(), 20000000);
    EXPECT_EQ(bounded.result, ExplodeResult::outputTooLarge);
    // 1 + 518 * 38,610 = 19,999,981 fits; one more copy would make 20,000,499.
    EXPECT_EQ(bounded.bytes.size(), 19999981u);
}

TEST(ImplodeDamage, EveryPrefixOfAValidStreamIsTruncated) {
    const std::vector<std::vector<uint8_t>> streams = {
        knownVector,
        stream(1, 5, "0 1111  0 11101  0 00001111  0 0000000000000" + endCode),
        stream(0, 6, literalRun(100) + "1 11 1011 101000" + endCode),
        runOfLongCopies(3),
    };
    for (const std::vector<uint8_t>& whole : streams) {
        ASSERT_EQ(explodeBytes(whole.data(), whole.size()).result, ExplodeResult::ok);
        for (size_t length = 0; length < whole.size(); ++length) {
            SCOPED_TRACE(::testing::Message() << "first " << length << " of " << whole.size() << " bytes");
            // A copy of the prefix alone, so that a read past it is a read past the buffer.
            const std::vector<uint8_t> prefix(whole.begin(), whole.begin() + std::ptrdiff_t(length));
            const ExplodeResult result = explodeBytes(prefix.data(), prefix.size()).result;
            EXPECT_EQ(result, length < 2 ? ExplodeResult::badHeader : ExplodeResult::truncated);
        }
    }
}

// A stream cut short in a buffer that still holds the rest of it: a decoder that took bits
// from past the end it was given would find the stream's own next bits there and could
// decode it as whole. Each cut must be truncated, and what it decoded a part of the whole
// output. Runs of 100 to 115 literals put the end code at every bit position of a byte, in
// both literal modes, so that some cut falls in the last bytes that the fast loop reads. The
// same cut is decoded from a copy of its own size too, where the asan preset sees a read of
// even one byte too many.
TEST(ImplodeDamage, ACutStreamIsTruncatedWhateverFollowsItInMemory) {
    std::vector<std::vector<uint8_t>> streams;
    for (unsigned n = 100; n < 116; ++n) {
        streams.push_back(stream(0, 4, literalRun(n) + endCode));
        streams.push_back(stream(0, 4, literalRun(n) + copyOfThree(99) + endCode));
        streams.push_back(stream(1, 4, codedSpaces(n) + endCode));
    }
    for (const std::vector<uint8_t>& whole : streams) {
        const ExplodeOutcome full = explodeBytes(whole.data(), whole.size());
        ASSERT_EQ(full.result, ExplodeResult::ok);
        ASSERT_EQ(full.consumed, whole.size());
        for (size_t length = 2; length < whole.size(); ++length) {
            SCOPED_TRACE(::testing::Message() << "first " << length << " of " << whole.size() << " bytes");
            const ExplodeOutcome cut = explodeBytes(whole.data(), length);
            EXPECT_EQ(cut.result, ExplodeResult::truncated);
            ASSERT_LE(cut.bytes.size(), full.bytes.size());
            EXPECT_TRUE(std::equal(cut.bytes.begin(), cut.bytes.end(), full.bytes.begin()));
            const std::vector<uint8_t> alone(whole.begin(), whole.begin() + std::ptrdiff_t(length));
            EXPECT_EQ(explodeBytes(alone.data(), alone.size()).bytes, cut.bytes);
        }
    }
}

}  // namespace
