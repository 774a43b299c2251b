/*
 * Tells a file's edition and walk from its scenario header. Scenario files have that header at
 * offset 0, while saves need carriedHeader to find it behind their "BIC " section; both then go
 * through headerAt. Edition and walk are separate answers from the same header, so they can
 * differ. A missing, cut-off or unfamiliar header is no error: it gives the unknown edition and
 * the first edition's walk.
 */
#include "gamefiles/game_edition.h"
#include <optional>
#include "gamefiles/game_tags.h"
#include "bytes/byte_reader.h"

namespace {

constexpr uint32_t bicTag = makeTag("BIC ");
constexpr uint32_t bicxTag = makeTag("BICX");
constexpr uint32_t bicqTag = makeTag("BICQ");
constexpr uint32_t versionTag = makeTag("VER#");
constexpr uint32_t saveTag = makeTag("CIV3");

// Offsets from the first byte of a scenario header, and of a saved game.
constexpr size_t majorVersionAt = 24;
constexpr size_t saveBicSectionAt = 30;
// 30 plus 8, for the section's tag and its length field.
constexpr size_t saveScenarioAfterBic = 38;  // + the "BIC " section's length

struct ScenarioHeader {
    uint32_t tag;
    int32_t majorVersion;
};

std::optional<ScenarioHeader> headerAt(const bytes::ByteReader& file, size_t at) {
    // The version field ends at 28, so 28 bytes must be there before anything is read.
    if (!file.has(at, majorVersionAt + 4)) return std::nullopt;
    const uint32_t tag = file.u32(at);
    if ((tag != bicTag && tag != bicxTag && tag != bicqTag) || file.u32(at + 4) != versionTag) return std::nullopt;
    return ScenarioHeader{tag, file.i32(at + majorVersionAt)};
}

// Only the version decides, not which of the three tags was found; versions 5 to 10 are unknown.
Edition editionOf(const std::optional<ScenarioHeader>& header) {
    if (!header) return Edition::unknown;
    const int32_t major = header->majorVersion;
    if (major >= 2 && major <= 4) return Edition::first;
    if (major == 11) return Edition::second;
    if (major == 12) return Edition::last;
    return Edition::unknown;
}

// The header of the scenario a saved game carries.
std::optional<ScenarioHeader> carriedHeader(const uint8_t* data, size_t size) {
    const bytes::ByteReader file(data, size);
    if (!file.has(0, saveScenarioAfterBic) || file.u32(0) != saveTag || file.u32(saveBicSectionAt) != bicTag)
        return std::nullopt;
    const uint32_t bicLength = file.u32(saveBicSectionAt + 4);
    // The check above proves size is at least 38, so the subtraction cannot wrap, and the sum
    // below stays within size. With 100 bytes, a length of 62 passes, but headerAt then finds no
    // bytes left and returns none.
    if (bicLength > size - saveScenarioAfterBic) return std::nullopt;
    return headerAt(file, saveScenarioAfterBic + bicLength);
}

}  // namespace

const char* editionName(Edition edition) {
    switch (edition) {
        case Edition::first: return "first";
        case Edition::second: return "second";
        case Edition::last: return "last";
        case Edition::unknown: break;
    }
    return "unknown";
}

Edition scenarioEdition(const uint8_t* data, size_t size) {
    return editionOf(headerAt(bytes::ByteReader(data, size), 0));
}

ScenarioWalk scenarioWalk(const uint8_t* data, size_t size) {
    const std::optional<ScenarioHeader> header = headerAt(bytes::ByteReader(data, size), 0);
    // The tag counts too: "BICX" with version 2 goes to the later versions' walk, though its
    // edition is first.
    if (!header || (header->tag == bicTag && header->majorVersion == 2)) return ScenarioWalk::firstEdition;
    return ScenarioWalk::laterVersions;
}

Edition savedGameEdition(const uint8_t* data, size_t size) {
    return editionOf(carriedHeader(data, size));
}

SavedGameWalk savedGameWalk(const uint8_t* data, size_t size) {
    const std::optional<ScenarioHeader> header = carriedHeader(data, size);
    const bool last = header && header->tag == bicqTag && header->majorVersion == 12;
    return last ? SavedGameWalk::lastEdition : SavedGameWalk::firstEdition;
}
