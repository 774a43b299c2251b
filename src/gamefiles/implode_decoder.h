#pragma once
// Decoder of the PKWARE Data Compression Library "implode" format, in which the game
// writes most of the scenario and save files that players share.
//
// A stream is two header bytes and a bit stream. Header byte 0 is the literal mode
// (0: literals are 8 raw bits, 1: literals are Huffman-coded), byte 1 the dictionary size
// code (4, 5 or 6: copies reach back at most 1024, 2048 or 4096 bytes). The bit stream is
// read from the lowest bit of each byte up; it holds literals and copies and ends with a
// copy of length 519, the end code. Bytes after the end code are ignored.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>
#include "bytes/byte_buffer.h"

// What became of a stream. Decoding stops at the first fault met in stream order.
enum class ExplodeResult {
    ok,              // the stream decoded up to and including its end code
    badHeader,       // fewer than 2 bytes, a literal mode other than 0 or 1, or a
                     // dictionary size code other than 4, 5 or 6
    truncated,       // the bytes ran out before the end code (a token cut off counts too)
    distanceTooFar,  // a copy reaches back before the first byte of the output
    outputTooLarge,  // the output would grow past the caller's bound
};

// The bound on the decoded size unless the caller gives another: real saves decode to
// about 1 to 10 MB, so this is far above any real file, yet it keeps a small damaged or
// hostile file (one input byte can expand to about 190) from taking all memory.
constexpr size_t defaultExplodeLimit = size_t(256) << 20;

// The result as one sentence without a capital or a full stop, to follow "cannot be
// unpacked: ". Never null, never empty.
const char* explodeResultText(ExplodeResult result);

struct ExplodeOutcome {
    ExplodeResult result = ExplodeResult::badHeader;
    // Everything decoded before decoding stopped: the whole output when ok, the part
    // before the fault otherwise.
    bytes::ByteBuffer bytes;
    // Input bytes up to and including the one holding the end code's last bit (ok only).
    size_t consumed = 0;
};

// Decodes the stream in data[0, size). The output starts with room for eight times the
// input and doubles as decoding goes, its new room never zero-filled; nothing in the
// stream sizes it. At most maxOutput bytes are produced, in a buffer of at most
// maxOutput + 544 bytes; like any allocation, that may throw std::bad_alloc when the
// system cannot give the room the bound allows.
ExplodeOutcome explodeBytes(const uint8_t* data, size_t size, size_t maxOutput = defaultExplodeLimit);

// The decoded bytes when the stream decodes to its end code, nothing otherwise.
std::optional<bytes::ByteBuffer> explodeWhole(const uint8_t* data, size_t size,
                                                 size_t maxOutput = defaultExplodeLimit);

// Whether the first two bytes are a compression header. No uncompressed game file can
// pass: each of those begins with a four-letter tag ("CIV3", "BIC ", "BICX", "BICQ").
bool looksImploded(const uint8_t* data, size_t size);
