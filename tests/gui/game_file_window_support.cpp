/*
 * Builds scenario bytes for the tests to load, then reads back what the window shows. The builder
 * assembles the file in order, header, WCHR, WMAP, tiles and trailing sections, and takes start
 * locations from the same features that fill the tile records, so the two agree. The two readers
 * change nothing: one queries the selector by messages, the other compares a captured view pixel
 * by pixel.
 */
#include "game_file_window_support.h"
#include <sstream>
#include "app/main_window.h"
#include "gamefiles/game_file_builder.h"
#include "gamefiles/later_edition_builder.h"

namespace gui_testing {

std::vector<uint8_t> lastEditionScenario(int32_t width, int32_t height, const std::vector<uint8_t>& codes,
                                         int32_t worldSize, uint32_t flags,
                                         const std::map<size_t, TileFeatures>& features) {
    using namespace game_files;
    Bytes tiles(8, 0);
    putText(tiles, 0, "TILE");
    putInt32(tiles, 4, int64_t(codes.size()));
    for (size_t i = 0; i < codes.size(); ++i) {
        // The length field counts only the 45 bytes after it, so a record takes 49 and the offsets
        // below include those 4.
        Bytes record(49, 0);
        putInt32(record, 0, 45);
        const auto found = features.find(i);
        const TileFeatures f = found == features.end() ? TileFeatures{} : found->second;
        record[4] = f.river;
        putInt32(record, 6, f.resource);
        putInt32(record, 33, f.overlays);
        record[38] = codes[i];
        putInt32(record, 43, f.bonuses);
        tiles.insert(tiles.end(), record.begin(), record.end());
    }
    Bytes wmap = laterWmap(width, height, 26);
    putInt32(wmap, wmap.size() - 4, flags);
    GameFileBuilder b;
    b.raw(scenarioHeader("BICX", 12, 8)).raw(laterWchr(worldSize)).raw(wmap).raw(tiles);
    // As the editor writes it: a "SLOC" record for each tile with the start bit.
    std::vector<size_t> starts;
    for (const auto& [tile, f] : features)
        if (f.bonuses & 0x08) starts.push_back(tile);
    b.text("CONT").int32(0).text("SLOC").int32(int64_t(starts.size()));
    // Half the width, since a row holds every second x and odd rows start at 1. At width 32, tile
    // 60 is row 3, x = 2 * 12 + 1 = 25. A start needs a width of at least 2, or this divides by
    // zero.
    const size_t perRow = size_t(width / 2);
    for (const size_t tile : starts) {
        const size_t y = tile / perRow;
        b.int32(16).int32(0).int32(0).int32(int64_t(2 * (tile % perRow) + y % 2)).int32(int64_t(y));
    }
    return b.text("CITY").int32(0).bytes();
}

std::vector<std::string> selectorItems() {
    std::vector<std::string> items;
    const LRESULT count = SendMessageA(playerSelector, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = SendMessageA(playerSelector, CB_GETLBTEXTLEN, WPARAM(i), 0);
        // One byte more for the terminator the control writes, cut off again below; an error
        // length, which is negative, gives an empty text.
        std::string text(size_t(length > 0 ? length : 0) + 1, '\0');
        SendMessageA(playerSelector, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text.data()));
        text.resize(size_t(length > 0 ? length : 0));
        items.push_back(text);
    }
    return items;
}

::testing::AssertionResult viewShowsMap(const Pixels& view, int width, int height,
                                        const std::function<ColourRef(int, int)>& mapColour, int zoom) {
    int wrong = 0;
    std::ostringstream first;
    const ScrollBarCover cover = mapScrollBarCover();
    for (int y = 0; y < view.height; ++y) {
        for (int x = 0; x < view.width; ++x) {
            if (cover.holds(x, y)) continue;
            // At zoom 2 a map 60 wide covers x 0 to 119, and view pixel 119 shows map point 59.
            const bool onMap = x < width * zoom && y < height * zoom;
            const ColourRef want = onMap ? mapColour(x / zoom, y / zoom) : whiteColour;
            if (view.at(x, y) == want) continue;
            if (wrong++ == 0)
                first << "(" << x << ", " << y << ") holds 0x" << std::hex << view.at(x, y) << " instead of 0x" << want;
        }
    }
    if (wrong == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong << " pixels wrong, first " << first.str();
}

}  // namespace gui_testing
