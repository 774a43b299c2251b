#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "gamefiles/game_tags.h"
#include "gamefiles/tag_scan.h"

namespace {

constexpr uint32_t abcd = makeTag("ABCD");
constexpr uint32_t cxyz = makeTag("CXYZ");

// How the test's handler behaves on every section: it takes this many bytes after the tag
// and ends as told, or reports the cut when the file ends inside them.
struct Handler {
    uint64_t take = 0;
    SectionEnd end = SectionEnd::stepOfTwo;
};

// The offsets of the tags the scan handed over, in order.
std::vector<size_t> tagsFound(const std::string& file, Handler handler, std::vector<uint32_t> tags = {abcd, cxyz}) {
    std::vector<size_t> found;
    const auto* data = reinterpret_cast<const uint8_t*>(file.data());
    scanTags(data, file.size(), tags, [&](uint32_t, ByteCursor& cursor) {
        found.push_back(cursor.tagStart());
        return cursor.take(handler.take).complete ? handler.end : SectionEnd::cutOff;
    });
    return found;
}

using Offsets = std::vector<size_t>;

TEST(TagValues, AreTheFourLettersReadLittleEndian) {
    // "W" 0x57, "C" 0x43, "H" 0x48, "R" 0x52, the first letter in the low byte.
    EXPECT_EQ(wchrTag, 0x52484357u);
    EXPECT_EQ(makeTag("TILE"), 0x454C4954u);
    switch (makeTag("CITY")) {
        case cityTag: break;
        default: ADD_FAILURE() << "a tag is not usable as a case label value";
    }
}

struct WindowCase {
    const char* name;
    std::string file;
    Offsets found;
};

// A handler that reads nothing and takes no step behaves like a window that matched nothing,
// so these cases show where windows start: at every even offset, 2 bytes apart.
TEST(TagScan, WindowsStartAtEvenOffsetsTwoBytesApart) {
    const WindowCase cases[] = {
        {"tag at 0", "ABCDxx", {0}},
        {"tag at 2", "xxABCD", {2}},
        {"tag at an odd offset", "xABCDxx", {}},
        {"tag at 3", "xxxABCDx", {}},
        {"three letters of a tag, then a tag 2 bytes on", "ABCXYZww", {2}},
        {"tag in the last 4 bytes", "xxxxxxABCD", {6}},
        {"short window at the end", "xxxxxxABC", {}},
        {"file shorter than a window", "ABC", {}},
        {"a letter's case differs", "ABCd", {}},
        {"repeated tags", "ABCDABCD", {0, 4}},
    };
    for (const WindowCase& c : cases) {
        EXPECT_EQ(tagsFound(c.file, {0, SectionEnd::noStep}), c.found) << c.name;
    }
}

// Long stretches of bytes that begin no tag, before and after the tag, at every offset.
TEST(TagScan, TagAfterALongStretchIsFoundAtEveryEvenOffsetOnly) {
    for (size_t at = 0; at < 40; ++at) {
        for (size_t after : {0, 1, 2, 3, 9, 20}) {
            const std::string file = std::string(at, 'x') + "ABCD" + std::string(after, 'x');
            EXPECT_EQ(tagsFound(file, {0, SectionEnd::noStep}), at % 2 == 0 ? Offsets{at} : Offsets{})
                << "tag at " << at << ", " << after << " bytes after it";
        }
    }
}

TEST(TagScan, EmptyFileIsNotWalked) {
    int calls = 0;
    scanTags(nullptr, 0, {abcd}, [&](uint32_t, ByteCursor&) { ++calls; return SectionEnd::stepOfTwo; });
    EXPECT_EQ(calls, 0);
}

struct HandlerCase {
    const char* name;
    Handler handler;
    std::string file;
    Offsets found;
};

// The handler takes 6 bytes after a tag at 0, so it reads up to offset 10.
TEST(TagScan, NextWindowAfterAHandler) {
    const Handler withStep{6, SectionEnd::stepOfTwo};
    const Handler noStep{6, SectionEnd::noStep};
    const HandlerCase cases[] = {
        // With the step of 2 the next window starts right after the last byte read.
        {"step: tag right after", withStep, "ABCD......ABCD", {0, 10}},
        {"step: tag on the last 2 bytes read", withStep, "ABCD....ABCDxx", {0}},
        {"step: tag 2 bytes after", withStep, "ABCD........ABCD", {0, 12}},
        {"step: tag inside what was read", withStep, "ABCDABCD..xxxx", {0}},
        // Without it, the last 2 bytes read are searched again.
        {"no step: tag on the last 2 bytes read", noStep, "ABCD....ABCDxx", {0, 8}},
        {"no step: tag 4 bytes before the end of the read", noStep, "ABCD..ABCDxxxx", {0}},
        {"no step: tag right after", noStep, "ABCD......ABCD", {0, 10}},
        // The end test: the count reaches the file size.
        {"step: a short window after the read", withStep, "ABCD......ABC", {0}},
        {"step: the read ends at the end", withStep, "ABCD......", {0}},
        {"no step: a tag on the read's last 2 bytes and 2 more", noStep, "ABCD....ABCD", {0, 8}},
    };
    for (const HandlerCase& c : cases) EXPECT_EQ(tagsFound(c.file, c.handler), c.found) << c.name;
}

TEST(TagScan, ABlockCutOffByTheEndOfTheFileEndsTheScan) {
    // The handler wants 20 bytes; only 10 are left, with a tag among them.
    EXPECT_EQ(tagsFound("ABCD..ABCD....", {20, SectionEnd::stepOfTwo}), (Offsets{0}));
    EXPECT_EQ(tagsFound("ABCD..ABCD....", {20, SectionEnd::noStep}), (Offsets{0}));
}

TEST(TagScan, HandlerThatMovesAnOddAmountShiftsTheWindowsToOddOffsets) {
    // 5 bytes read, step of 2: the next window starts at 9, then 11.
    EXPECT_EQ(tagsFound("ABCD.....ABCD", {5, SectionEnd::stepOfTwo}), (Offsets{0, 9}));
    EXPECT_EQ(tagsFound("ABCD.......ABCD", {5, SectionEnd::stepOfTwo}), (Offsets{0, 11}));
    EXPECT_EQ(tagsFound("ABCD......ABCD", {5, SectionEnd::stepOfTwo}), (Offsets{0}));
}

TEST(TagScan, CursorHandsOverTheBytesAfterTheTagAndBoundsEveryRead) {
    const std::string file = "ABCD\x01\x02\x03\x04\x05";
    const auto* data = reinterpret_cast<const uint8_t*>(file.data());
    scanTags(data, file.size(), {abcd}, [&](uint32_t tag, ByteCursor& cursor) {
        EXPECT_EQ(tag, abcd);
        EXPECT_EQ(cursor.position(), 4u);
        uint32_t value = 0;
        EXPECT_TRUE(cursor.takeUint32(value));
        EXPECT_EQ(value, 0x04030201u);
        const Block rest = cursor.take(uint64_t(1) << 40);  // far beyond the end
        EXPECT_FALSE(rest.complete);
        EXPECT_EQ(rest.bytes.size(), 1u);
        EXPECT_EQ(rest.bytes.u8(0), 5);
        EXPECT_EQ(rest.bytes.u32(0), 0u);  // a field the file did not supply
        EXPECT_EQ(cursor.position(), file.size());
        const Block fromTag = cursor.takeFromTag(6);
        EXPECT_TRUE(fromTag.complete);
        EXPECT_EQ(fromTag.bytes.u16(4), 0x0201);
        EXPECT_EQ(cursor.position(), file.size());  // never moves back
        return SectionEnd::cutOff;
    });
}

}  // namespace
