#pragma once
// The walk of the readers of scenarios of versions after 2.x and of last-edition saves,
// whose sections lie at even and odd offsets alike: every byte offset starts a 4-byte
// window. A window that spells one of the tags is handed to a handler, which judges the
// section's head by the values it must have and says where the next window starts.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <array>
#include <vector>
#include "bytes/byte_reader.h"

// handle(tag, tagStart) returns the offset of the next window: tagStart + 1 for a section it
// did not take, or the end of what it read. An offset at or before tagStart counts as
// tagStart + 1, so the walk always moves on and ends. (A template, so that the handlers are
// inlined into the walk.)
template <typename SectionHandler>
void scanEveryOffset(const uint8_t* data, size_t size, const std::vector<uint32_t>& tags, SectionHandler&& handle) {
    if (size < 4) return;
    std::array<bool, 256> firstLetter{};
    for (uint32_t tag : tags) firstLetter[tag & 0xFF] = true;
    const bytes::ByteReader file(data, size);
    size_t at = 0;
    const size_t lastWindow = size - 4;
    while (at <= lastWindow) {
        if (!firstLetter[data[at]]) {
            ++at;
            continue;
        }
        const uint32_t window = file.u32(at);
        if (std::find(tags.begin(), tags.end(), window) == tags.end()) {
            ++at;
            continue;
        }
        const size_t next = handle(window, at);
        at = next > at ? next : at + 1;
    }
}
