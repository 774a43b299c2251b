// What became of a file's compressed data, which the command line names when a file shows
// no map: none, unpacked, or damaged (the bytes are then the file's own, and the decoder's
// result says how). A stream past the decoder's 256 MiB bound takes a 1.4 MB file and is
// tried by the command line's tests.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>
#include "gamefiles/game_file_unpacking.h"
#include "implode_test_streams.h"

using namespace implode_test;

namespace {

std::vector<uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

TEST(GameFileUnpacking, EachStreamSaysWhatBecameOfIt) {
    // PKWARE's own example: "AIAIAIAIAIAIA" in 8 bytes.
    const std::vector<uint8_t> known{0x00, 0x04, 0x82, 0x24, 0x25, 0x8f, 0x80, 0x7f};
    const struct {
        const char* what;
        std::vector<uint8_t> file;
        Unpacking unpacking;
        ExplodeResult result;  // kept beside, so that a damaged stream says how
        std::vector<uint8_t> read;
    } cases[] = {
        {"an uncompressed save", bytesOf("CIV3 and more"), Unpacking::notCompressed, ExplodeResult::ok, bytesOf("CIV3 and more")},
        {"a whole stream", known, Unpacking::unpacked, ExplodeResult::ok, bytesOf("AIAIAIAIAIAIA")},
        {"the stream less its last byte", {known.begin(), known.end() - 1}, Unpacking::damaged, ExplodeResult::truncated,
         {known.begin(), known.end() - 1}},
        {"a copy before any output", stream(0, 4, "1 11 11 0000" + endCode), Unpacking::damaged,
         ExplodeResult::distanceTooFar, stream(0, 4, "1 11 11 0000" + endCode)},
        {"a literal mode of 2", {2, 4, 0x82}, Unpacking::notCompressed, ExplodeResult::ok, {2, 4, 0x82}},
    };
    // The same whether the file's bytes are borrowed or taken over (and then moved on, as a
    // load hands the file to the decoder), when a compressed file lets its own bytes go.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const UnpackedGameFile borrowed(c.file.data(), c.file.size());
        UnpackedGameFile taken(std::vector<uint8_t>(c.file));
        const UnpackedGameFile moved(std::move(taken));
        for (const UnpackedGameFile* file : {&borrowed, &moved}) {
            EXPECT_EQ(file->unpacking(), c.unpacking);
            EXPECT_EQ(file->explodeResult(), c.result);
            EXPECT_EQ(file->compressed(), c.unpacking == Unpacking::unpacked);
            EXPECT_EQ(std::vector<uint8_t>(file->data(), file->data() + file->size()), c.read);
        }
    }
}

// Each result of the decoder reads as a sentence of its own.
TEST(GameFileUnpacking, EveryDecoderResultHasASentenceOfItsOwn) {
    const ExplodeResult all[] = {ExplodeResult::ok, ExplodeResult::badHeader, ExplodeResult::truncated,
                                 ExplodeResult::distanceTooFar, ExplodeResult::outputTooLarge};
    std::vector<std::string> seen;
    for (const ExplodeResult result : all) {
        const std::string text = explodeResultText(result);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(std::count(seen.begin(), seen.end(), text), 0) << text;
        seen.push_back(text);
    }
    EXPECT_EQ(std::string(explodeResultText(ExplodeResult::truncated)), "the stream ends before its end code");
}

}  // namespace
