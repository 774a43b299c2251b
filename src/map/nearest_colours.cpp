#include "map/nearest_colours.h"
#include <array>
#include <unordered_map>
#include "image/cielab.h"
#include "map/last_terrain_slots.h"
#include "map/terrain_palette.h"
#include "map/terrain_slots.h"

std::vector<MatchedColour> matchedTerrainColours(bool lastEdition) {
    std::vector<MatchedColour> colours;
    for (size_t slot = 0; slot < size_t(terrainSlotCount); ++slot)
        colours.push_back({terrainPalette[slot], terrainSlots[slot].name});
    if (lastEdition) {
        for (size_t k = 0; k < lastTerrainSlotCount; ++k) colours.push_back({lastTerrainColours[k], lastTerrainSlots[k].name});
    }
    return colours;
}

namespace {

// A colour reference with its high byte set is no colour of a picture's visible pixels.
bool isPaintedColour(ColourRef colour) {
    return (colour & 0xFF000000u) == 0;
}

// The nearest colour of the list in CIELAB, the list's own colours converted once.
class NearestFinder {
public:
    NearestFinder(const std::vector<MatchedColour>& colours, double within) : within_(within) {
        for (const MatchedColour& c : colours) labs_.push_back(labOf(c.colour));
        for (const MatchedColour& c : colours) painted_.push_back(isPaintedColour(c.colour));
    }
    std::optional<NearestColour> find(ColourRef colour) const {
        if (!isPaintedColour(colour)) return std::nullopt;
        return find(labOf(colour));
    }
    std::optional<NearestColour> find(const Lab& lab) const {
        std::optional<NearestColour> best;
        for (size_t i = 0; i < labs_.size(); ++i) {
            if (!painted_[i]) continue;
            const double d = deltaE76(lab, labs_[i]);
            if (d <= within_ && (!best || d <= best->deltaE)) best = NearestColour{i, d};
        }
        return best;
    }
    double distance(const Lab& lab, size_t index) const { return deltaE76(lab, labs_[index]); }
    size_t size() const { return labs_.size(); }

private:
    double within_;
    std::vector<Lab> labs_;
    std::vector<bool> painted_;
};

enum class Way : uint8_t { none, exact, nearest, neighbours };
constexpr int8_t noColour = -1;

struct PixelMatch {
    int8_t colour = noColour;
    Way way = Way::none;
};

// Calls visit with the index of each of the up to 8 pixels around pixel inside the picture.
template <class Visit>
void forEachNeighbour(const Surface& picture, size_t pixel, Visit visit) {
    const int32_t x = int32_t(pixel % size_t(picture.width)), y = int32_t(pixel / size_t(picture.width));
    for (int32_t dy = -1; dy <= 1; ++dy) {
        for (int32_t dx = -1; dx <= 1; ++dx) {
            const int32_t nx = x + dx, ny = y + dy;
            if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= picture.width || ny >= picture.height) continue;
            visit(size_t(ny) * size_t(picture.width) + size_t(nx));
        }
    }
}

// The first step for one colour: equal to a colour of the list (the last of equal ones), or
// within the tolerance of one.
PixelMatch firstStepOf(ColourRef colour, const std::vector<MatchedColour>& colours, const NearestFinder& finder) {
    if (!isPaintedColour(colour)) return {};
    PixelMatch match;
    for (size_t i = 0; i < colours.size(); ++i) {
        if (colours[i].colour == colour) match = {int8_t(i), Way::exact};
    }
    if (match.way == Way::exact) return match;
    if (const std::optional<NearestColour> near = finder.find(colour)) return {int8_t(near->index), Way::nearest};
    return {};
}

// The colour an unmatched pixel takes from its 8 neighbours: the one most of them were matched
// to. Of equally common ones the nearest to the pixel's own colour, which keeps a blend of
// two terrains with the one it looks more like; of those, and for a pixel of no colour of its
// own, the first of the list. Decided on the matches as they stood before this round, so that
// the order the pixels are visited in changes nothing.
int8_t neighboursChoice(const Surface& picture, const std::vector<PixelMatch>& matches, size_t pixel,
                        const NearestFinder& finder) {
    std::array<int, 128> votes{};
    forEachNeighbour(picture, pixel, [&](size_t q) {
        if (matches[q].colour != noColour) ++votes[size_t(matches[q].colour)];
    });
    int8_t best = noColour;
    const ColourRef own = picture.pixels[pixel];
    const bool painted = isPaintedColour(own);
    const Lab ownLab = painted ? labOf(own) : Lab{};
    double bestDistance = 0;
    for (size_t i = 0; i < finder.size(); ++i) {
        if (votes[i] == 0) continue;
        const double d = painted ? finder.distance(ownLab, i) : 0;
        const bool better = best == noColour || votes[i] > votes[size_t(best)] ||
                            (votes[i] == votes[size_t(best)] && d < bestDistance);
        if (better) {
            best = int8_t(i);
            bestDistance = d;
        }
    }
    return best;
}

// Adds the unmatched neighbours of a pixel not queued before to the next round. A picture
// holds at most maxImagePixels pixels, so their indices fit 32 bits.
void queueNeighbours(const Surface& picture, const std::vector<PixelMatch>& matches, size_t pixel,
                     std::vector<bool>& queued, std::vector<uint32_t>& next) {
    forEachNeighbour(picture, pixel, [&](size_t q) {
        if (matches[q].colour != noColour || queued[q]) return;
        queued[q] = true;
        next.push_back(uint32_t(q));
    });
}

}  // namespace

bool anyMatchableColour(const std::vector<MatchedColour>& colours) {
    for (const MatchedColour& c : colours) {
        if (isPaintedColour(c.colour)) return true;
    }
    return false;
}

std::optional<NearestColour> nearestColour(ColourRef colour, const std::vector<MatchedColour>& colours, double within) {
    return NearestFinder(colours, within).find(colour);
}

NearestMatching matchNearestColours(Surface& picture, const std::vector<MatchedColour>& colours, double within) {
    NearestMatching result;
    result.counts.assign(colours.size(), MatchCounts{});
    // The votes of neighboursChoice are counted per colour in a small table.
    if (colours.size() > 127 || !isSensibleImageSize(picture.width, picture.height) ||
        picture.pixels.size() != size_t(picture.width) * size_t(picture.height))
        return result;
    const NearestFinder finder(colours, within);
    std::vector<PixelMatch> matches(picture.pixels.size());
    // A painted map holds few colours, each many times: each is looked up once. A photograph
    // may hold millions; past knownColoursKept the others are looked up at every pixel, so
    // that the memory stays small whatever the picture.
    constexpr size_t knownColoursKept = size_t(1) << 16;
    std::unordered_map<ColourRef, PixelMatch> known;
    for (size_t p = 0; p < picture.pixels.size(); ++p) {
        const ColourRef colour = picture.pixels[p];
        const auto it = known.find(colour);
        if (it != known.end()) {
            matches[p] = it->second;
            continue;
        }
        matches[p] = firstStepOf(colour, colours, finder);
        if (known.size() < knownColoursKept) known.emplace(colour, matches[p]);
    }
    // The second step, round by round: the first round decides every unmatched pixel beside a
    // matched one, each later round those beside a pixel the round before decided.
    std::vector<bool> queued(matches.size(), false);
    std::vector<uint32_t> round;
    for (size_t p = 0; p < matches.size(); ++p) {
        if (matches[p].colour != noColour) queueNeighbours(picture, matches, p, queued, round);
    }
    std::vector<uint32_t> next;
    std::vector<int8_t> decided;  // of each pixel of the round, in its order
    while (!round.empty()) {
        decided.clear();
        for (const uint32_t p : round) decided.push_back(neighboursChoice(picture, matches, p, finder));
        for (size_t i = 0; i < round.size(); ++i) {
            if (decided[i] != noColour) matches[round[i]] = {decided[i], Way::neighbours};
        }
        next.clear();
        for (size_t i = 0; i < round.size(); ++i) {
            if (decided[i] != noColour) queueNeighbours(picture, matches, round[i], queued, next);
        }
        round.swap(next);
    }
    for (size_t p = 0; p < matches.size(); ++p) {
        const PixelMatch& m = matches[p];
        if (m.way == Way::nearest || m.way == Way::neighbours) picture.pixels[p] = colours[size_t(m.colour)].colour;
        if ((p % size_t(picture.width)) % 2 != 0) continue;
        ++result.sampled;
        switch (m.way) {
            case Way::none: ++result.unmatched; break;
            case Way::exact: ++result.counts[size_t(m.colour)].exact; break;
            case Way::nearest: ++result.counts[size_t(m.colour)].nearest; break;
            case Way::neighbours: ++result.counts[size_t(m.colour)].neighbours; break;
        }
    }
    return result;
}
