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
constexpr unsigned longestCopy = 518;

// The first room for the output: eight times the input, which covers most game files
// (they shrink to between a quarter and a tenth), but at most 16 MiB, about the largest
// real save, so that a large input cannot claim more address space up front than a 32-bit
// program can spare; and never more than the bound allows. Room that is never written
// costs no memory on systems that hand out pages on first use.
size_t firstRoom(size_t inputSize, size_t ceiling) {
    constexpr size_t mostUpFront = size_t(16) << 20;
    const size_t guess = inputSize > mostUpFront / 8 ? mostUpFront : std::max(inputSize * 8, size_t(64) << 10);
    return std::min(guess, ceiling);
}

// The next room once the output has filled this one: twice as much, up to the ceiling.
size_t grown(size_t room, size_t ceiling) {
    return room > ceiling / 2 ? ceiling : room * 2;
}

// Appends `length` bytes that start `distance` back. Pieces are taken whole as long as a
// piece reads only bytes written before it; they may write up to 15 bytes past the end.
inline void copyWithin(uint8_t* to, size_t distance, unsigned length) {
    const uint8_t* from = to - distance;
    if (distance >= 16) {
        for (unsigned i = 0; i < length; i += 16) std::memcpy(to + i, from + i, 16);
    } else if (length <= distance) {
        // Sixteen bytes read before any is written: those past `length` may not be written
        // yet, but they land past the copy's end, where the next tokens write again.
        uint8_t piece[16];
        std::memcpy(piece, from, 16);
        std::memcpy(to, piece, 16);
    } else if (distance >= 8) {
        for (unsigned i = 0; i < length; i += 8) std::memcpy(to + i, from + i, 8);
    } else if (distance == 1) {
        std::memset(to, *from, length);
    } else if (length < 16) {
        for (unsigned i = 0; i < length; ++i) to[i] = from[i];
    } else {
        // A short pattern repeated: what is already written repeats it too, so each piece
        // can take twice as much as the one before, always from the pattern's start.
        size_t piece = distance;
        uint8_t* at = to;
        while (length > piece) {
            std::memcpy(at, from, piece);
            at += piece;
            length -= unsigned(piece);
            piece *= 2;
        }
        std::memcpy(at, from, length);
    }
}

// The decoder's running state: the bit buffer over the input, and the output.
struct Decoding {
    const uint8_t* data;
    const uint8_t* in;  // the next byte not yet in the bit buffer
    const uint8_t* end;
    // `count` bits from the stream, lowest first. Above them may sit some bits of the next
    // byte, which the next refill writes over with the same values.
    uint64_t buffer = 0;
    int count = 0;  // goes below zero when a token needed bits past the end of the input
    unsigned dictionaryBits;
    bytes::ByteBuffer& out;
    size_t pos = 0;
    size_t maxOutput;
    size_t ceiling;  // most room the output may take: the bound and the margin

    // Keeps the margin free behind the output position.
    uint8_t* room() {
        if (out.capacity() - pos < outputMargin) out.reserve(std::max(pos + outputMargin, grown(out.capacity(), ceiling)));
        return out.data();
    }
    // Eight bytes at once: after this the buffer holds at least 56 bits.
    void refillWhole() {
        buffer |= load64(in) << count;
        in += (63 - count) >> 3;
        count |= 56;
    }
    void refill() {
        if (end - in >= 8) return refillWhole();
        while (count <= 56 && in < end) {
            buffer |= uint64_t(*in++) << count;
            count += 8;
        }
    }
    void drop(unsigned bits) {
        buffer >>= bits;
        count -= int(bits);
    }
    template <bool CodedLiterals>
    unsigned literal() {  // the bit buffer stands at a literal's flag bit
        if (CodedLiterals) {
            const CodeEntry entry = literalTable[(buffer >> 1) & 0x1fff];
            drop(1u + entry.bits);
            return entry.symbol;
        }
        const unsigned value = unsigned(buffer >> 1) & 0xff;
        drop(9);
        return value;
    }
    unsigned copyLength() {  // the bit buffer stands at a copy's flag bit
        const LengthEntry code = lengthEntries[(buffer >> 1) & 0xff];
        drop(1u + code.codeBits);
        const unsigned length = code.base + (unsigned(buffer) & ((1u << code.extraBits) - 1));
        drop(code.extraBits);
        return length;
    }
    size_t copyDistance(unsigned length) {
        const unsigned lowBits = length == 2 ? 2 : dictionaryBits;
        const CodeEntry code = distanceTable[buffer & 0xff];
        drop(code.bits);
        const size_t distance = ((size_t(code.symbol) << lowBits) | (unsigned(buffer) & ((1u << lowBits) - 1))) + 1;
        drop(lowBits);
        return distance;
    }
    size_t consumed() const { return size_t(in - data) - size_t(count / 8); }
};

// Decodes tokens up to the end code or the first fault. The fast loop runs while a whole
// refill is left in the input and no copy can reach the bound, so a token there needs
// neither check; the careful loop decodes the rest.
template <bool CodedLiterals>
ExplodeResult decodeTokens(Decoding& d) {
    if (d.maxOutput >= longestCopy) {
        // The state lives in locals here: the output is written byte by byte, and a byte
        // store may alias any member of `d`, which would have them all reloaded per token.
        const size_t fastUpTo = d.maxOutput - longestCopy;
        const uint8_t* in = d.in;
        const uint8_t* const stop = d.end - 8;  // the last place a whole refill starts
        uint64_t buffer = d.buffer;
        int count = d.count;
        size_t pos = d.pos;
        uint8_t* o = d.out.data();
        size_t roomUpTo = d.out.capacity() - outputMargin;  // the margin stays free behind pos
        const auto drop = [&buffer, &count](unsigned bits) {
            buffer >>= bits;
            count -= int(bits);
        };
        ExplodeResult result = ExplodeResult::truncated;  // never kept: the loop sets it or leaves
        bool ended = false;
        while (in <= stop && pos <= fastUpTo) {
            buffer |= load64(in) << count;
            in += (63 - count) >> 3;
            count |= 56;
            if (pos > roomUpTo) {
                d.pos = pos;
                o = d.room();
                roomUpTo = d.out.capacity() - outputMargin;
            }
            if ((buffer & 1) == 0) {
                // Literals tend to come in runs; the ones right behind the first are taken in
                // the same step.
                if (CodedLiterals) {  // two need at most 28 of the 56 bits there are
                    const CodeEntry first = literalTable[(buffer >> 1) & 0x1fff];
                    o[pos++] = first.symbol;
                    drop(1u + first.bits);
                    if ((buffer & 1) == 0) {
                        const CodeEntry second = literalTable[(buffer >> 1) & 0x1fff];
                        o[pos++] = second.symbol;
                        drop(1u + second.bits);
                    }
                } else {
                    // Raw literals are 9 bits each: the 56 bits hold six. All six bytes are
                    // written (the margin has room), and the run up to the first copy's flag
                    // is kept.
                    const unsigned flags = unsigned((buffer >> 9) & 1) | unsigned((buffer >> 17) & 2) |
                                           unsigned((buffer >> 25) & 4) | unsigned((buffer >> 33) & 8) |
                                           unsigned((buffer >> 41) & 16) | 32u;
                    const unsigned run = 1 + unsigned(__builtin_ctz(flags));
                    for (unsigned k = 0; k < 6; ++k) o[pos + k] = uint8_t(buffer >> (1 + 9 * k));
                    pos += run;
                    drop(9 * run);
                }
                continue;
            }
            const LengthEntry code = lengthEntries[(buffer >> 1) & 0xff];
            drop(1u + code.codeBits);
            const unsigned length = code.base + (unsigned(buffer) & ((1u << code.extraBits) - 1));
            drop(code.extraBits);
            if (length == endLength) {
                result = ExplodeResult::ok;
                ended = true;
                break;
            }
            const unsigned lowBits = length == 2 ? 2 : d.dictionaryBits;
            const CodeEntry distanceCode = distanceTable[buffer & 0xff];
            drop(distanceCode.bits);
            const size_t distance =
                ((size_t(distanceCode.symbol) << lowBits) | (unsigned(buffer) & ((1u << lowBits) - 1))) + 1;
            drop(lowBits);
            if (distance > pos) {
                result = ExplodeResult::distanceTooFar;
                ended = true;
                break;
            }
            copyWithin(o + pos, distance, length);
            pos += length;
        }
        d.in = in;
        d.buffer = buffer;
        d.count = count;
        d.pos = pos;
        if (ended) return result;
    }
    for (;;) {
        d.refill();
        // Tokens until the buffer may no longer hold a whole one (30 bits at most: flag,
        // 7-bit length code, 8 extra bits, 8-bit distance code, 6 low bits).
        do {
            uint8_t* const o = d.room();
            if ((d.buffer & 1) == 0) {
                const unsigned value = d.literal<CodedLiterals>();
                if (d.count < 0) return ExplodeResult::truncated;
                if (d.pos == d.maxOutput) return ExplodeResult::outputTooLarge;
                o[d.pos++] = uint8_t(value);
                continue;
            }
            const unsigned length = d.copyLength();
            if (length == endLength) return d.count < 0 ? ExplodeResult::truncated : ExplodeResult::ok;
            const size_t distance = d.copyDistance(length);
            if (d.count < 0) return ExplodeResult::truncated;
            if (distance > d.pos) return ExplodeResult::distanceTooFar;
            if (length > d.maxOutput - d.pos) return ExplodeResult::outputTooLarge;
            copyWithin(o + d.pos, distance, length);
            d.pos += length;
        } while (d.count >= 30);
    }
}

}  // namespace

const char* explodeResultText(ExplodeResult result) {
    switch (result) {
        case ExplodeResult::ok: return "the stream decodes to its end code";
        case ExplodeResult::badHeader: return "its header names no literal mode 0 or 1, or no dictionary size code 4, 5 or 6";
        case ExplodeResult::truncated: return "the stream ends before its end code";
        case ExplodeResult::distanceTooFar: return "a copy in the stream reaches back before the first byte unpacked";
        case ExplodeResult::outputTooLarge: return "the stream unpacks to more than the decoder's bound";
    }
    return "an unknown result";
}

bool looksImploded(const uint8_t* data, size_t size) {
    return size >= 2 && data[0] <= 1 && data[1] >= 4 && data[1] <= 6;
}

ExplodeOutcome explodeBytes(const uint8_t* data, size_t size, size_t maxOutput) {
    ExplodeOutcome outcome;
    if (!looksImploded(data, size)) return outcome;
    const size_t ceiling = maxOutput > SIZE_MAX - outputMargin ? SIZE_MAX : maxOutput + outputMargin;
    outcome.bytes.reserve(firstRoom(size, ceiling));
    Decoding d{data, data + 2, data + size, 0, 0, data[1], outcome.bytes, 0, maxOutput, ceiling};
    outcome.result = data[0] == 1 ? decodeTokens<true>(d) : decodeTokens<false>(d);
    if (outcome.result == ExplodeResult::ok) outcome.consumed = d.consumed();
    outcome.bytes.setSize(d.pos);
    outcome.bytes.shrinkToFit();
    return outcome;
}

std::optional<bytes::ByteBuffer> explodeWhole(const uint8_t* data, size_t size, size_t maxOutput) {
    ExplodeOutcome outcome = explodeBytes(data, size, maxOutput);
    if (outcome.result != ExplodeResult::ok) return std::nullopt;
    return std::move(outcome.bytes);
}
