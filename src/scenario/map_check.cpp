/*
 * Counts a map's sampled pixels by terrain slot and gathers the colours that match none, then
 * ranks those for a report. checkMap builds the unmatched list in order of first appearance;
 * summariseUnmatched shortens it, and nearMissColours picks from such a list the colours close to
 * a known one. Both rankings fall back on list order for equal counts.
 */
#include "scenario/map_check.h"
#include <algorithm>
#include <numeric>
#include <unordered_map>
#include "map/terrain_classes.h"

MapCheck checkMap(const Surface& terrain) {
    MapCheck result;
    std::unordered_map<ColourRef, size_t> unmatchedIndex;
    for (int32_t y = 0; y < terrain.height; ++y) {
        for (int32_t x = 0; x < terrain.width; x += 2) {
            const ColourRef colour = getSurfacePixel(terrain, x, y);
            const int slot = terrainSlotOf(colour);
            if (slot >= 0) {
                ++result.slotCounts[size_t(slot)];
                continue;
            }
            // A new colour is mapped to the index that push_back fills next; a known one keeps its
            // index. The entry starts at count 0 because the increment below also counts the first
            // pixel.
            auto [it, added] = unmatchedIndex.try_emplace(colour, result.unmatched.size());
            if (added) result.unmatched.push_back({colour, 0, x, y});
            ++result.unmatched[it->second].count;
        }
    }
    return result;
}

UnmatchedSummary summariseUnmatched(const MapCheck& check, size_t most) {
    std::vector<size_t> order(check.unmatched.size());
    std::iota(order.begin(), order.end(), size_t(0));
    const size_t listed = std::min(most, order.size());
    // Sorts indexes, and a lower index means an earlier appearance, so a < b settles ties that
    // partial_sort would leave open. Counts 5, 9, 5 with most = 2 list indexes 1 and 0, leaving
    // one other colour of 5 pixels.
    std::partial_sort(order.begin(), order.begin() + ptrdiff_t(listed), order.end(), [&](size_t a, size_t b) {
        return check.unmatched[a].count != check.unmatched[b].count ? check.unmatched[a].count > check.unmatched[b].count
                                                                    : a < b;
    });
    UnmatchedSummary summary;
    for (size_t i = 0; i < order.size(); ++i) {
        const UnmatchedColour& u = check.unmatched[order[i]];
        if (i < listed) {
            summary.listed.push_back(u);
        } else {
            ++summary.otherColours;
            summary.otherPixels += u.count;
        }
    }
    return summary;
}

std::vector<NearMissColour> nearMissColours(const std::vector<UnmatchedColour>& unmatched,
                                            const std::vector<MatchedColour>& colours, double within) {
    std::vector<NearMissColour> near;
    for (const UnmatchedColour& u : unmatched) {
        // A colour of the list is no near miss, even where the caller's unmatched colours hold
        // one (marsh and volcano are of no slot of the first edition's).
        if (std::any_of(colours.begin(), colours.end(), [&](const MatchedColour& c) { return c.colour == u.colour; }))
            continue;
        if (const std::optional<NearestColour> n = nearestColour(u.colour, colours, within)) near.push_back({u, *n});
    }
    std::stable_sort(near.begin(), near.end(),
                     [](const NearMissColour& a, const NearMissColour& b) { return a.colour.count > b.colour.count; });
    return near;
}
