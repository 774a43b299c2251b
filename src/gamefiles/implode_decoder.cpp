#include "implode_decoder.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// The three codes are canonical Huffman codes known only by their code lengths: shorter
// codes first, equal lengths in symbol order, every bit inverted, and the bits stored in
// the stream first-bit-first. Since the stream is read from the low bit up, a code sits in
// the bit buffer bit-reversed; each table maps every value of its next TableBits buffer
// bits to the symbol whose reversed code ends them, and to that code's length. All three
// codes are complete, so every table entry is a symbol (checked at compile time).

struct CodeEntry {
    uint8_t symbol;
    uint8_t bits;  // 0 only in an entry no code reaches
};

template <size_t TableBits>
using DecodeTable = std::array<CodeEntry, size_t(1) << TableBits>;

constexpr unsigned reversed(unsigned code, unsigned bits) {
    unsigned result = 0;
    for (unsigned i = 0; i < bits; ++i) result |= ((code >> i) & 1u) << (bits - 1 - i);
    return result;
}

template <size_t TableBits, size_t Symbols>
constexpr DecodeTable<TableBits> buildTable(const std::array<uint8_t, Symbols>& lengths) {
    DecodeTable<TableBits> table{};
    unsigned code = 0;  // the canonical code the next symbol of this length receives
    for (unsigned length = 1; length <= TableBits; ++length, code <<= 1) {
        for (size_t symbol = 0; symbol < Symbols; ++symbol) {
            if (lengths[symbol] != length) continue;
            const unsigned inverted = ~code & ((1u << length) - 1);
            for (size_t i = reversed(inverted, length); i < table.size(); i += size_t(1) << length)
                table[i] = CodeEntry{uint8_t(symbol), uint8_t(length)};
            ++code;
        }
    }
    return table;
}

template <size_t Entries>
constexpr bool everyEntryFilled(const std::array<CodeEntry, Entries>& table) {
    for (const CodeEntry& entry : table)
        if (entry.bits == 0) return false;
    return true;
}

constexpr std::array<uint8_t, 16> lengthCodeLengths = {3, 2, 3, 3, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 7, 7};
constexpr std::array<uint16_t, 16> lengthBase = {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 16, 24, 40, 72, 136, 264};
constexpr std::array<uint8_t, 16> lengthExtraBits = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr unsigned endLength = 519;

constexpr std::array<uint8_t, 64> distanceCodeLengths = [] {
    std::array<uint8_t, 64> lengths{};
    for (unsigned code = 0; code < 64; ++code)
        lengths[code] = code == 0 ? 2 : code < 3 ? 4 : code < 7 ? 5 : code < 22 ? 6 : code < 48 ? 7 : 8;
    return lengths;
}();

// Code length of each byte value 0x00..0xFF, one hex digit each.
constexpr char literalLengthDigits[] =
    "bcccccccc87cc7ccccccccccccdccccc4a8caca87789767876777787788cb79b"
    "c676657886b967667b66679899b8b9c8c566656665b756556a55558788abbccc"
    "ddddddddddddddddddddddddddddddddddddddddddddddddcccccccccccccccc"
    "ccccccccccccccccccccccccccccccccdcdddcdddcddddcdddcccddddddddddd";

constexpr std::array<uint8_t, 256> literalCodeLengths = [] {
    std::array<uint8_t, 256> lengths{};
    for (size_t i = 0; i < lengths.size(); ++i) {
        const char digit = literalLengthDigits[i];
        lengths[i] = uint8_t(digit <= '9' ? digit - '0' : digit - 'a' + 10);
    }
    return lengths;
}();

constexpr DecodeTable<8> lengthTable = buildTable<8>(lengthCodeLengths);
constexpr DecodeTable<8> distanceTable = buildTable<8>(distanceCodeLengths);
constexpr DecodeTable<13> literalTable = buildTable<13>(literalCodeLengths);
static_assert(everyEntryFilled(lengthTable) && everyEntryFilled(distanceTable) && everyEntryFilled(literalTable),
              "a code table leaves bit patterns without a symbol");

// A length code's base length and extra-bit count, stored with the code itself so that a
// copy's length costs one table read.
struct LengthEntry {
    uint16_t base;
    uint8_t codeBits;
    uint8_t extraBits;
};

constexpr std::array<LengthEntry, 256> lengthEntries = [] {
    std::array<LengthEntry, 256> entries{};
    for (size_t i = 0; i < entries.size(); ++i) {
        const CodeEntry code = lengthTable[i];
        entries[i] = LengthEntry{lengthBase[code.symbol], code.bits, lengthExtraBits[code.symbol]};
    }
    return entries;
}();

inline uint64_t load64(const uint8_t* p) {
    uint64_t value;
    std::memcpy(&value, p, sizeof value);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    value = __builtin_bswap64(value);
#endif
    return value;
}

// Room kept free behind the output position: the longest copy (518 bytes) written in
// 16-byte pieces, with no check inside a token.
constexpr size_t outputMargin = 544;

// The next output size: quadrupling while small, so that a file of a few MB takes few
// moves of what is already decoded, and doubling beyond 16 MB to waste less room.
size_t grown(size_t size) {
    if (size == 0) return size_t(4) << 10;
    if (size < (size_t(16) << 20)) return size * 4;
    return size > SIZE_MAX / 2 ? SIZE_MAX : size * 2;
}

// Appends `length` bytes that start `distance` back. Pieces are taken whole as long as a
// piece reads only bytes written before it; they may write up to 15 bytes past the end.
inline void copyWithin(uint8_t* to, size_t distance, unsigned length) {
    const uint8_t* from = to - distance;
    if (distance >= 16) {
        for (unsigned i = 0; i < length; i += 16) std::memcpy(to + i, from + i, 16);
    } else if (distance >= 8) {
        for (unsigned i = 0; i < length; i += 8) std::memcpy(to + i, from + i, 8);
    } else if (distance == 1) {
        std::memset(to, *from, length);
    } else {
        for (unsigned i = 0; i < length; ++i) to[i] = from[i];
    }
}

}  // namespace

bool looksImploded(const uint8_t* data, size_t size) {
    return size >= 2 && data[0] <= 1 && data[1] >= 4 && data[1] <= 6;
}

ExplodeOutcome explodeBytes(const uint8_t* data, size_t size, size_t maxOutput) {
    ExplodeOutcome outcome;
    if (!looksImploded(data, size)) return outcome;
    const bool codedLiterals = data[0] == 1;
    const unsigned dictionaryBits = data[1];

    // The bit buffer: `count` bits from the stream, lowest first. Above them may sit some
    // bits of the next byte, which the next refill writes over with the same values.
    const uint8_t* in = data + 2;
    const uint8_t* const end = data + size;
    uint64_t buffer = 0;
    int count = 0;  // goes below zero when a token needed bits past the end of the input

    std::vector<uint8_t>& out = outcome.bytes;
    uint8_t* o = nullptr;
    size_t pos = 0;
    const size_t outputCeiling = maxOutput > SIZE_MAX - outputMargin ? SIZE_MAX : maxOutput + outputMargin;

    const auto stop = [&](ExplodeResult result) {
        out.resize(pos);
        outcome.result = result;
        return std::move(outcome);
    };

    for (;;) {
        if (end - in >= 8) {
            buffer |= load64(in) << count;
            in += (63 - count) >> 3;
            count |= 56;
        } else {
            while (count <= 56 && in < end) {
                buffer |= uint64_t(*in++) << count;
                count += 8;
            }
        }

        // Tokens until the buffer may no longer hold a whole one (30 bits at most: flag,
        // 7-bit length code, 8 extra bits, 8-bit distance code, 6 low bits).
        do {
            if (out.size() - pos < outputMargin) {
                const size_t room = std::max(pos + outputMargin, std::min(grown(out.size()), outputCeiling));
                out.reserve(room);  // exactly this much: resize alone may take twice the old size
                out.resize(room);
                o = out.data();
            }

            if ((buffer & 1) == 0) {
                unsigned value;
                unsigned bits;
                if (codedLiterals) {
                    const CodeEntry entry = literalTable[(buffer >> 1) & 0x1fff];
                    value = entry.symbol;
                    bits = 1 + entry.bits;
                } else {
                    value = unsigned(buffer >> 1) & 0xff;
                    bits = 9;
                }
                buffer >>= bits;
                count -= int(bits);
                if (count < 0) return stop(ExplodeResult::truncated);
                if (pos == maxOutput) return stop(ExplodeResult::outputTooLarge);
                o[pos++] = uint8_t(value);
                continue;
            }

            const LengthEntry lengthCode = lengthEntries[(buffer >> 1) & 0xff];
            buffer >>= 1 + lengthCode.codeBits;
            const unsigned length = lengthCode.base + (unsigned(buffer) & ((1u << lengthCode.extraBits) - 1));
            buffer >>= lengthCode.extraBits;
            count -= 1 + lengthCode.codeBits + lengthCode.extraBits;
            if (length == endLength) {
                if (count < 0) return stop(ExplodeResult::truncated);
                outcome.consumed = size_t(in - data) - size_t(count / 8);
                return stop(ExplodeResult::ok);
            }

            const unsigned lowBits = length == 2 ? 2 : dictionaryBits;
            const CodeEntry distanceCode = distanceTable[buffer & 0xff];
            buffer >>= distanceCode.bits;
            const size_t distance =
                ((size_t(distanceCode.symbol) << lowBits) | (unsigned(buffer) & ((1u << lowBits) - 1))) + 1;
            buffer >>= lowBits;
            count -= distanceCode.bits + lowBits;
            if (count < 0) return stop(ExplodeResult::truncated);
            if (distance > pos) return stop(ExplodeResult::distanceTooFar);
            if (length > maxOutput - pos) return stop(ExplodeResult::outputTooLarge);
            copyWithin(o + pos, distance, length);
            pos += length;
        } while (count >= 30);
    }
}

std::optional<std::vector<uint8_t>> explodeWhole(const uint8_t* data, size_t size, size_t maxOutput) {
    ExplodeOutcome outcome = explodeBytes(data, size, maxOutput);
    if (outcome.result != ExplodeResult::ok) return std::nullopt;
    return std::move(outcome.bytes);
}
