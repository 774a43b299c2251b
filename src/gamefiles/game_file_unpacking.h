#pragma once
// The bytes a game-file reader walks. Most files that players share are compressed with the
// PKWARE DCL implode method; such a file is read from its decoded bytes. Every other file,
// and one whose stream does not decode, is read as it is.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>
#include "bytes/byte_buffer.h"
#include "gamefiles/implode_decoder.h"

// What became of a file's compressed data, for the command line to tell why a file showed
// no map.
enum class Unpacking {
    notCompressed,  // no compression header: the file is read as it is
    unpacked,       // the stream decoded to its end code; the decoded bytes are read
    damaged,        // the stream is cut off or corrupt (explodeResult says how); the file is
                    // read as it is
    pastBound,      // the stream decodes to more than defaultExplodeLimit (implode_decoder.h)
    noMemory,       // the system could not give the room the decoded bytes need
};

class UnpackedGameFile {
public:
    // data must outlive this object when the file is not compressed (no copy is made).
    UnpackedGameFile(const uint8_t* data, size_t size);
    // The file's bytes taken over: a compressed file's are let go once they are unpacked, so
    // that a load does not hold the packed and the unpacked bytes at once.
    explicit UnpackedGameFile(std::vector<uint8_t>&& bytes);
    // Moving keeps data() valid (every buffer moves with its owner); a copy would not.
    UnpackedGameFile(UnpackedGameFile&&) = default;
    UnpackedGameFile(const UnpackedGameFile&) = delete;
    UnpackedGameFile& operator=(const UnpackedGameFile&) = delete;

    const uint8_t* data() const { return decoded_ ? decoded_->data() : data_; }
    size_t size() const { return decoded_ ? decoded_->size() : size_; }
    // Whether the bytes are the decoded ones: the file starts with a compression header and
    // its stream decodes to its end code.
    bool compressed() const { return decoded_.has_value(); }
    Unpacking unpacking() const { return unpacking_; }
    // The decoder's result for a compressed file: why a damaged stream did not unpack. ok
    // for a file that is not compressed, and when memory ran out.
    ExplodeResult explodeResult() const { return explodeResult_; }

private:
    void unpack();

    std::vector<uint8_t> owned_;
    const uint8_t* data_;
    size_t size_;
    std::optional<bytes::ByteBuffer> decoded_;
    Unpacking unpacking_ = Unpacking::notCompressed;
    ExplodeResult explodeResult_ = ExplodeResult::ok;
};
