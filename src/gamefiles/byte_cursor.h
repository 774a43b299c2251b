#pragma once
// A section handler's view of a game file: a position that starts just after the section's
// tag and only moves forward. Every read is bounded by the end of the file: a read that
// reaches past it takes what is there and says so, so a length field from the file never
// drives a read, a seek or an allocation unchecked.
#include <cstddef>
#include <cstdint>
#include "bytes/byte_reader.h"

// What a handler took from the file: the bytes that were there, fewer than asked for at the
// end of the file, and whether the whole block was there. A field that lies beyond the bytes
// that were there reads as zero.
struct Block {
    bytes::ByteReader bytes;
    const uint8_t* begin;  // the same bytes.size() bytes, for searching them
    bool complete;
};

class ByteCursor {
public:
    // tagStart + 4 <= size: the scan makes a cursor only for a whole 4-byte window.
    ByteCursor(const uint8_t* data, size_t size, size_t tagStart)
        : data_(data), size_(size), tagStart_(tagStart), position_(tagStart + 4) {}

    size_t position() const { return position_; }
    bool atEnd() const { return position_ >= size_; }
    size_t tagStart() const { return tagStart_; }

    // The next n bytes, or as many as are left.
    Block take(uint64_t n) {
        const size_t got = clipped(position_, n);
        Block block{bytes::ByteReader(data_ + position_, got), data_ + position_, got == n};
        position_ += got;
        return block;
    }

    // Passes over n bytes, or up to the end; true when all n were there.
    bool skip(uint64_t n) { return take(n).complete; }

    // The little-endian 32-bit field that follows, unsigned or signed; false (and value 0)
    // when the file ends inside it.
    bool takeUint32(uint32_t& value) {
        const Block block = take(4);
        value = block.bytes.u32(0);
        return block.complete;
    }
    bool takeInt32(int32_t& value) {
        const Block block = take(4);
        value = block.bytes.i32(0);
        return block.complete;
    }

    // The n bytes that start at the tag itself, for sections whose fields count from their
    // tag: the handler goes back to the tag's first byte and reads n bytes from there. The
    // position never moves back, so a handler that reads nothing else first ends where the
    // block ends.
    Block takeFromTag(uint64_t n) {
        const size_t got = clipped(tagStart_, n);
        if (tagStart_ + got > position_) position_ = tagStart_ + got;
        return Block{bytes::ByteReader(data_ + tagStart_, got), data_ + tagStart_, got == n};
    }

private:
    // min(n, size - from), written so that neither side can overflow.
    size_t clipped(size_t from, uint64_t n) const {
        const size_t left = size_ - from;
        return n > uint64_t(left) ? left : size_t(n);
    }

    const uint8_t* data_;
    size_t size_;
    size_t tagStart_;
    size_t position_;
};
