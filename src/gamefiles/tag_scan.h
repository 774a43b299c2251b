#pragma once
// The walk both game-file readers make over a file. They do not follow the file's structure;
// they slide a 4-byte window over it and hand every window that spells one of their tags to
// a section handler, which reads on from there.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <array>
#include <vector>
#include "gamefiles/byte_cursor.h"

// How a section handler finished.
enum class SectionEnd {
    stepOfTwo,  // moves 2 bytes past what it read: the next window starts right after it
    noStep,     // the next window starts 2 bytes before the end of what it read
    cutOff,     // the file ended inside a block it reads: the scan ends here
};

// Walks the whole span. A window matches only when all four of its bytes equal one of the
// tags; a short window at the end of the file matches nothing. An empty span is not walked.
// For a window that matches, handle(tag, cursor) is called with a cursor just after the tag
// and returns how it finished. (A template, so that the readers' handlers are inlined into
// the walk.)
// The walk keeps one number, the count of consumed bytes, which always equals the file
// position reached: each window adds the bytes it read (fewer than 4 at the end of the file),
// a handler adds what it read, and the step of 2 adds 2. The scan ends once the count reaches
// the file size; otherwise it steps back 2 and reads the next window there. So after a window
// that matches nothing the next one starts 2 bytes on; after a handler with the step of 2 it
// starts right after the handler's last byte; after one without, on its last 2 bytes.
template <typename SectionHandler>
void scanTags(const uint8_t* data, size_t size, const std::vector<uint32_t>& tags, SectionHandler&& handle) {
    if (size == 0) return;
    // Most windows of a file begin with a byte that begins no tag; they are passed over on
    // one look-up instead of a comparison with every tag.
    std::array<bool, 256> firstLetter{};
    for (uint32_t tag : tags) firstLetter[tag & 0xFF] = true;
    // 64 bits, so that the step of 2 past the end of a file of nearly 4 GB cannot wrap on
    // 32-bit Windows.
    uint64_t count = 0;
    for (;;) {
        size_t start = size_t(count);  // start < size here
        // Windows that cannot match and leave more than 4 bytes after their start: each adds 4
        // to the count, stays below the size and steps back 2, so the next starts 2 bytes on.
        // Four such windows are passed over at a time while the fourth leaves more than 4.
        while (size - start > 10 && !(firstLetter[data[start]] | firstLetter[data[start + 2]] |
                                      firstLetter[data[start + 4]] | firstLetter[data[start + 6]]))
            start += 8;
        while (size - start > 4 && !firstLetter[data[start]]) start += 2;
        const size_t got = std::min<size_t>(4, size - start);
        count = start + got;
        if (got == 4 && firstLetter[data[start]]) {
            const bytes::ByteReader window(data + start, 4);
            const uint32_t value = window.u32(0);
            if (std::find(tags.begin(), tags.end(), value) != tags.end()) {
                ByteCursor cursor(data, size, start);
                const SectionEnd end = handle(value, cursor);
                count = cursor.position();
                if (end == SectionEnd::cutOff) return;
                if (end == SectionEnd::stepOfTwo) count += 2;
            }
        }
        if (count >= size) return;
        // The cursor never moves back before the end of the tag, so count >= start + 4 and
        // the next window starts at least 2 bytes further on: the walk always ends.
        count -= 2;
    }
}
