#pragma once
// The words about how a painted map's colours matched the palette, for both front ends:
// how the sampled pixels were matched each way when nearest matching was asked for, the
// colours that lie near a palette colour without equalling it, and, where many pixels match
// no colour, the likely cause, told from the file itself, with the cure.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "image/image.h"
#include "map/nearest_colours.h"
#include "report/features_report.h"
#include "scenario/map_check.h"

// "Matched with --nearest (within delta E 6), sampled pixels: exact, nearest colour, from
// neighbours:" and a line for each colour any pixel was matched to, then those matching
// none. The window names its box instead of the option.
std::string nearestMatchingText(const NearestMatching& matching, const std::vector<MatchedColour>& colours,
                                double within, Front front);

// The near-miss colours (the most frequent listedUnmatchedColours of them, then how many
// more), each with the colour it lies nearest to and how far; nothing when there are none.
std::string nearMissText(const std::vector<NearMissColour>& nearMisses, const std::vector<MatchedColour>& colours,
                         double within, Front front);

// More than a tenth of the sampled pixels matching no colour is a map that comes out mostly
// ocean: the warning names the likely cause, the first that holds of a file stored in 16 or
// 32 bits a pixel, a PNG, near-miss colours for most of the unmatched pixels, and else the
// blend of a soft brush, smoothing or a resize; and it says how to match them by looks.
// None for a tenth or fewer. nearMissPixels: the sampled pixels of near-miss colours.
std::optional<FeaturesReportLine> unmatchedCauseLine(int64_t unmatched, int64_t sampled, int64_t nearMissPixels,
                                                     const ImageOrigin& origin, const std::string& map, Front front);
// The same of a picture's colours of no slot as checkMap gives them (a colour of the
// edition's list among them, marsh or volcano, is no unmatched one), its near misses judged
// within `within` of the edition's terrain colours. None where the palette leaves no colour
// to match: then neither the file nor --nearest is the matter.
std::optional<FeaturesReportLine> unmatchedCauseOf(const std::vector<UnmatchedColour>& unmatched, int64_t sampled,
                                                   bool lastEdition, double within, const ImageOrigin& origin,
                                                   const std::string& map, Front front);
