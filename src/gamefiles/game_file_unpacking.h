#pragma once
// The bytes a game-file reader walks. Most files that players share are compressed with the
// PKWARE DCL implode method; such a file is read from its decoded bytes. Every other file,
// and one whose stream is damaged, is read as it is.
#include <cstddef>
#include <cstdint>
#include <optional>
#include "bytes/byte_buffer.h"

class UnpackedGameFile {
public:
    // data must outlive this object when the file is not compressed (no copy is made).
    UnpackedGameFile(const uint8_t* data, size_t size);

    const uint8_t* data() const { return decoded_ ? decoded_->data() : data_; }
    size_t size() const { return decoded_ ? decoded_->size() : size_; }
    // Whether the bytes are the decoded ones: the file starts with a compression header and
    // its stream decodes to its end code.
    bool compressed() const { return decoded_.has_value(); }

private:
    const uint8_t* data_;
    size_t size_;
    std::optional<bytes::ByteBuffer> decoded_;
};
