/*
 * Collects rivers, resources, overlays, bonuses and start tiles from a last-edition scenario. The
 * file is unpacked, its edition checked, and a scan hands each matching tag to a reader that
 * validates the section before storing from it. The sections depend on each other in order: WMAP
 * gives the size that TILE must match, and SLOC counts only once the tiles are read. Start tiles
 * from SLOC and from the tiles' bonus bits are merged at the end.
 */
#include "gamefiles/last_edition_features.h"
#include <algorithm>
#include <new>
#include "gamefiles/game_edition.h"
#include "gamefiles/game_file_unpacking.h"
#include "gamefiles/game_tags.h"
#include "gamefiles/later_version_section_heads.h"
#include "gamefiles/offset_scan.h"

namespace {

using namespace later_version_sections;

constexpr uint32_t slocTag = makeTag("SLOC");
// Offsets from the first byte of a section's tag.
constexpr size_t resourceCountAt = 12;
constexpr uint64_t worldBlockBytes = 164;
constexpr size_t heightInBlock = 4, widthInBlock = 24, flagsInBlock = 160;
constexpr size_t firstRecordAt = 8;
// Tile records of the last edition: the length field 45, then the data; offsets from the
// length field.
constexpr uint32_t tileLength = 45;
constexpr size_t tileRecordBytes = 4 + tileLength;
constexpr size_t riverAt = 4, resourceAt = 6, overlaysAt = 33, bonusesAt = 43;
constexpr uint32_t startBit = 0x08;
// "SLOC" records: the length field 16, owner type, owner, x, y.
constexpr uint32_t slocLength = 16;
constexpr size_t slocRecordBytes = 4 + slocLength;
constexpr size_t slocXAt = 12, slocYAt = 16;

// Each flag is set once its section has been accepted, and later sections with the same tag are
// then passed over. A reader returns the offset just past an accepted section, or at + 1 for a
// rejected one, since the four letters may be chance bytes inside other data.
struct FeaturesScan {
    explicit FeaturesScan(bytes::ByteReader reader) : file(reader) {}

    const bytes::ByteReader file;
    LastEditionFeatures features;
    bool sized = false;
    bool tilesRead = false;
    bool startsRead = false;
    std::vector<size_t> sloc;

    // Each row holds width / 2 tiles, so a 100 x 100 map has 5,000.
    size_t tileCount() const { return size_t(features.width / 2) * size_t(features.height); }

    size_t readWmap(size_t at) {
        if (sized) return at + 1;
        const std::optional<uint32_t> wmap = wmapLengthAt(file, at);
        if (!wmap) return at + 1;
        const int32_t resources = file.i32(at + resourceCountAt);
        // A 4-byte entry per resource precedes the block: with 3 resources it starts at 28,
        // putting height at 32 and width at 52. The sum is 64-bit so that a huge count cannot
        // wrap; a negative one is refused on the next line.
        const uint64_t block = 16 + 4 * uint64_t(resources);
        if (resources < 0 || block + worldBlockBytes > headBytes + uint64_t(*wmap)) return at + 1;
        const size_t blockAt = at + size_t(block);
        const int32_t width = file.i32(blockAt + widthInBlock), height = file.i32(blockAt + heightInBlock);
        // An odd width would break the width / 2 tiles per row that every index here relies on.
        if (width < 2 || height < 1 || width % 2 != 0) return at + 1;
        features.width = width;
        features.height = height;
        features.flags = file.u32(blockAt + flagsInBlock);
        features.resourceTypes = resources;
        sized = true;
        return at + headBytes + *wmap;
    }

    size_t readTile(size_t at) {
        if (!sized || tilesRead || !file.has(at, firstRecordAt + 4)) return at + 1;
        const int32_t count = file.i32(at + countAt);
        const size_t tiles = tileCount();
        if (count < 1 || size_t(count) != tiles || file.u32(at + firstRecordAt) != tileLength) return at + 1;
        // Dividing the bytes left avoids a product that could overflow, and bounds the resizes
        // below by the file's size.
        if (tiles > (file.size() - (at + firstRecordAt)) / tileRecordBytes) return at + 1;  // cut off
        // Every length field is checked before anything is stored, so a false match leaves the
        // features untouched.
        for (size_t i = 0; i < tiles; ++i)
            if (file.u32(at + firstRecordAt + i * tileRecordBytes) != tileLength) return at + 1;
        features.resources.resize(tiles);
        features.rivers.resize(tiles);
        features.overlays.resize(tiles);
        features.bonuses.resize(tiles);
        for (size_t i = 0; i < tiles; ++i) {
            const size_t record = at + firstRecordAt + i * tileRecordBytes;
            features.rivers[i] = file.u8(record + riverAt);
            features.resources[i] = file.i32(record + resourceAt);
            features.overlays[i] = file.u32(record + overlaysAt);
            features.bonuses[i] = file.u32(record + bonusesAt);
        }
        tilesRead = true;
        return at + firstRecordAt + tiles * tileRecordBytes;
    }

    size_t readSloc(size_t at) {
        if (!tilesRead || startsRead || !file.has(at, 8)) return at + 1;
        const int32_t count = file.i32(at + countAt);
        if (count < 0 || uint64_t(count) > (file.size() - (at + 8)) / slocRecordBytes) return at + 1;
        for (int32_t k = 0; k < count; ++k)
            if (file.u32(at + 8 + size_t(k) * slocRecordBytes) != slocLength) return at + 1;
        for (int32_t k = 0; k < count; ++k) {
            const size_t record = at + 8 + size_t(k) * slocRecordBytes;
            const int32_t x = file.i32(record + slocXAt), y = file.i32(record + slocYAt);
            // Tiles exist only where x and y are both even or both odd. A bad position skips its
            // record, not the section.
            if (x < 0 || y < 0 || x >= features.width || y >= features.height || (x + y) % 2 != 0) continue;
            // At width 100, x = 7 and y = 3 give 3 * 50 + 3 = 153, the index used by the tile
            // lists.
            sloc.push_back(size_t(y) * size_t(features.width / 2) + size_t(x / 2));
        }
        startsRead = true;
        return at + 8 + size_t(count) * slocRecordBytes;
    }

    size_t read(uint32_t tag, size_t at) {
        switch (tag) {
            case wmapTag: return readWmap(at);
            case tileTag: return readTile(at);
            case slocTag: return readSloc(at);
            default: return at + 1;  // not reached
        }
    }
};

}  // namespace

std::optional<LastEditionFeatures> readLastEditionFeatures(const uint8_t* data, size_t size) {
    try {
        const UnpackedGameFile file(data, size);
        if (scenarioEdition(file.data(), file.size()) != Edition::last) return std::nullopt;
        FeaturesScan scan(bytes::ByteReader(file.data(), file.size()));
        scanEveryOffset(file.data(), file.size(), {wmapTag, tileTag, slocTag},
                        [&scan](uint32_t tag, size_t at) { return scan.read(tag, at); });
        // Tiles are required, but a file without an accepted SLOC section still yields its
        // features.
        if (!scan.tilesRead) return std::nullopt;
        LastEditionFeatures& f = scan.features;
        std::vector<size_t>& starts = scan.sloc;
        for (size_t i = 0; i < f.bonuses.size(); ++i)
            if (f.bonuses[i] & startBit) starts.push_back(i);
        // A tile may be marked by both sources, and unique removes only neighbouring duplicates,
        // hence the sort first.
        std::sort(starts.begin(), starts.end());
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
        f.startTiles = std::move(starts);
        // f is a reference into scan, so without the move the lists would be copied.
        return std::move(f);
    } catch (const std::bad_alloc&) {
        // Running out of memory gives the same empty result as a file that does not qualify.
        return std::nullopt;
    }
}
