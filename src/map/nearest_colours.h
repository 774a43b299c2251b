#pragma once
// Matching a painted map's pixels to the palette by looks, on request (convert's --nearest,
// the window's "Match nearest colours"): a map saved in 16 bits, painted with a soft brush
// or resized by a paint program holds colours near the palette's that equal none of them,
// and matched exactly those become ocean. Without the request the exact matching of
// terrain_classes.h stays the only one.
//
// Two steps. Each pixel takes the palette colour nearest to it in CIELAB (image/cielab.h)
// where that is within the tolerance. A pixel still unmatched then takes the most common
// matched colour among its 8 neighbouring pixels, round after round, until no pixel changes
// or none can: the pixels a blend put between two terrains take a terrain of their
// neighbourhood instead of ocean. A pixel whose high byte is set (a pixel of a picture's
// transparent parts, or a point outside it) matches no colour in the first step, though it
// may take a neighbour's in the second.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>
#include "image/colour.h"
#include "map/surface.h"

// A colour a map's pixels may be matched to, under the name the reports give it.
struct MatchedColour {
    ColourRef colour;
    const char* name;
};
// The terrain colours of the palette in use: slots 0-13, and for the last edition marsh and
// volcano after them. The marker slots are no terrain and take no part. A slot whose sample
// point lies outside the palette image (invalidColour) is listed and matches nothing.
std::vector<MatchedColour> matchedTerrainColours(bool lastEdition);
// Whether any colour of the list can be matched at all: a palette image too small for every
// sample point leaves none, and then no way of matching helps.
bool anyMatchableColour(const std::vector<MatchedColour>& colours);

// A palette colour stored in 16 bits moves by at most 5.7 (3.0 where the channels are rounded
// rather than cut), and the closest two terrain colours, forest over plains and forest over
// grassland, are 11.8 apart: within 6 a 16-bit copy's pixels all find their own colour, and
// no pixel lies within 6 of two of them.
constexpr double defaultNearestWithin = 6.0;

// The colour of the list nearest to `colour`, and how far (delta E 76), where that is at
// most `within`; of equally near ones the last, as the exact matching takes the highest of
// equal slots. None for a colour with its high byte set.
struct NearestColour {
    size_t index;
    double deltaE;
};
std::optional<NearestColour> nearestColour(ColourRef colour, const std::vector<MatchedColour>& colours, double within);

// How the sampled pixels (the even columns of every row, as the writers sample them) of a
// colour were matched to it.
struct MatchCounts {
    int64_t exact = 0;
    int64_t nearest = 0;
    int64_t neighbours = 0;
    bool operator==(const MatchCounts& o) const {
        return exact == o.exact && nearest == o.nearest && neighbours == o.neighbours;
    }
};
struct NearestMatching {
    std::vector<MatchCounts> counts;  // one per colour of the list, in its order
    int64_t unmatched = 0;            // sampled pixels that match none even so
    int64_t sampled = 0;
};

// Paints every pixel matched by looks or from its neighbours in the colour it was matched
// to, so that the exact matching downstream (the writers, the checks, the views) takes it as
// that terrain; a pixel that equals a colour and one that matches none are left as they are.
// The work is proportional to the picture's size: each pixel is decided at most once in the
// rounds of the second step, in the round after a neighbour was.
NearestMatching matchNearestColours(Surface& picture, const std::vector<MatchedColour>& colours,
                                    double within = defaultNearestWithin);
