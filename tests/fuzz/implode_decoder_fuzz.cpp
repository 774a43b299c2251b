// Any bytes through the imploded-stream decoder, with a small output bound so that a
// stream of long copies ends quickly. Besides the sanitizers' checks, the outcome must
// keep the promises of the header. Seeds: tests/fuzz/corpus/implode_decoder (the known
// vector and streams StormLib made of short texts, both literal modes, every dictionary).
#include <cstdint>
#include <cstdlib>

#include "gamefiles/implode_decoder.h"

namespace {

constexpr size_t bound = size_t(256) << 10;

void require(bool promise) {
    if (!promise) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ExplodeOutcome outcome = explodeBytes(data, size, bound);
    require(outcome.bytes.size() <= bound);
    require(looksImploded(data, size) == (outcome.result != ExplodeResult::badHeader));
    if (outcome.result != ExplodeResult::ok) {
        require(outcome.consumed == 0);
        require(!explodeWhole(data, size, bound).has_value());
        return 0;
    }
    // A whole stream decodes the same from exactly the bytes it used, and not from fewer.
    require(outcome.consumed >= 2 && outcome.consumed <= size);
    const auto again = explodeWhole(data, outcome.consumed, bound);
    require(again.has_value() && *again == outcome.bytes);
    require(explodeBytes(data, outcome.consumed - 1, bound).result != ExplodeResult::ok);
    return 0;
}
