#include "gamefiles/game_file_unpacking.h"
#include <new>
#include <utility>
#include "gamefiles/implode_decoder.h"

// A stream that decodes only in part (cut off, a copy from before the start, more output
// than the decoder's bound), or for which there is not memory enough, leaves the file's own
// bytes: no tag of theirs is found and the load shows what the readers make of them.
UnpackedGameFile::UnpackedGameFile(const uint8_t* data, size_t size) : data_(data), size_(size) { unpack(); }

UnpackedGameFile::UnpackedGameFile(std::vector<uint8_t>&& bytes)
    : owned_(std::move(bytes)), data_(owned_.data()), size_(owned_.size()) {
    unpack();
    if (!decoded_) return;
    std::vector<uint8_t>().swap(owned_);
    data_ = nullptr;
    size_ = 0;
}

void UnpackedGameFile::unpack() {
    if (!looksImploded(data_, size_)) return;
    try {
        ExplodeOutcome outcome = explodeBytes(data_, size_);
        explodeResult_ = outcome.result;
        switch (outcome.result) {
            case ExplodeResult::ok:
                decoded_ = std::move(outcome.bytes);
                unpacking_ = Unpacking::unpacked;
                return;
            case ExplodeResult::outputTooLarge: unpacking_ = Unpacking::pastBound; return;
            default: unpacking_ = Unpacking::damaged; return;
        }
    } catch (const std::bad_alloc&) {
        decoded_.reset();
        unpacking_ = Unpacking::noMemory;
    }
}
