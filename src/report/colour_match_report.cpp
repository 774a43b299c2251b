/*
 * Puts the outcome of matching a picture's colours to the palette into words: a table of how
 * pixels were matched, a list of the colours that come close, and a warning with a likely cause
 * when too many pixels match nothing. unmatchedCauseOf adds up the pixel totals from a list of
 * unmatched colours and passes them to unmatchedCauseLine, which applies the threshold and takes
 * its reason from causeOf. The Front argument changes the wording, while the numbers stay the same
 * for both. The small formatters at the top give colours, counts and distances one look in both
 * listings.
 */
#include "report/colour_match_report.h"
#include <algorithm>
#include <cstdio>
#include "report/feature_counts_text.h"

namespace {

// Two upper-case hex digits a channel, zero-padded: red 255, green 128 and blue 0 give "#FF8000".
std::string hexColour(ColourRef c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", redOf(c), greenOf(c), blueOf(c));
    return text;
}

std::string oneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// %g drops needless zeros, so 6.0 reads "delta E 6" and 2.5 reads "delta E 2.5".
std::string withinText(double within) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", within);
    return std::string("delta E ") + text;
}

// Right-aligned in eight places after a space, so that counts stand in columns; a longer number
// widens its column and is not cut. The cast makes the argument fit %lld whatever type int64_t is.
std::string paddedCount(int64_t n) {
    char text[32];
    std::snprintf(text, sizeof text, " %8lld", static_cast<long long>(n));
    return text;
}

// Why pixels come out between the palette's colours, of this file.
std::string causeOf(const ImageOrigin& origin, bool mostNearMisses) {
    // The file's format is asked before the pixels: a 16-bit bitmap is named as the cause even
    // when most of its unmatched pixels are near misses. A 24-bit bitmap passes all three format
    // tests and is judged by mostNearMisses.
    if (origin.format == ImageOrigin::Format::bmp && origin.bitsPerPixel == 16)
        return "the bitmap is stored in 16 bits a pixel, too few to hold the palette's colours exactly";
    if (origin.format == ImageOrigin::Format::bmp && origin.bitsPerPixel == 32)
        return "the bitmap is stored in 32 bits a pixel, as paint programs save a picture whose colours they "
               "have blended or converted";
    if (origin.format == ImageOrigin::Format::png)
        return "it is a PNG, which paint programs save with smoothed edges or colours converted to a colour "
               "profile";
    if (mostNearMisses) return "most of them are near-miss colours, close to a palette colour without equalling it";
    return "they lie between the palette's colours, as a soft brush, smoothing or a resize blends them";
}

}  // namespace

std::string nearestMatchingText(const NearestMatching& matching, const std::vector<MatchedColour>& colours,
                                double within, Front front) {
    std::string text = std::string(front == Front::commandLine ? "Matched with --nearest" : "Matched nearest colours") +
                       " (within " + withinText(within) + "), sampled pixels: exact, nearest colour, from neighbours:\n";
    // counts and colours run in parallel, entry i of one belonging to entry i of the other; the
    // shorter list ends the table.
    for (size_t i = 0; i < matching.counts.size() && i < colours.size(); ++i) {
        const MatchCounts& c = matching.counts[i];
        if (c.exact == 0 && c.nearest == 0 && c.neighbours == 0) continue;
        char name[32];
        // The name is padded to 13 places to keep the hex colours below each other; snprintf cuts
        // a name too long for the buffer.
        std::snprintf(name, sizeof name, "  %-13s ", colours[i].name);
        text += name + hexColour(colours[i].colour) + paddedCount(c.exact) + paddedCount(c.nearest) +
                paddedCount(c.neighbours) + "\n";
    }
    // Written even for none, as "0 sampled pixels match no colour", since counted takes the plural
    // for 0.
    text += "  " + counted(size_t(matching.unmatched), "sampled pixel matches", "sampled pixels match") +
            " no colour (written as ocean)\n";
    return text;
}

std::string nearMissText(const std::vector<NearMissColour>& nearMisses, const std::vector<MatchedColour>& colours,
                         double within, Front front) {
    if (nearMisses.empty()) return {};
    std::string text = "Near-miss colours, within " + withinText(within) + " of a terrain colour without equalling it (" +
                       (front == Front::commandLine ? "--nearest matches them; check --strict fails for them"
                                                    : "\"Match nearest colours\" matches them") +
                       "):\n";
    int64_t otherColours = 0, otherPixels = 0;
    for (size_t i = 0; i < nearMisses.size(); ++i) {
        const NearMissColour& n = nearMisses[i];
        // The list is taken in the order given, without sorting. An entry past the limit, or one
        // whose nearest index lies outside colours, goes into the closing totals, so its pixels
        // are still accounted for.
        if (i >= listedUnmatchedColours || n.nearest.index >= colours.size()) {
            ++otherColours;
            otherPixels += n.colour.count;
            continue;
        }
        const MatchedColour& to = colours[n.nearest.index];
        text += "  " + hexColour(n.colour.colour) + paddedCount(n.colour.count) +
                (n.colour.count == 1 ? " pixel" : " pixels") + ", first at (" + std::to_string(n.colour.firstX) + ", " +
                std::to_string(n.colour.firstY) + "): nearest " + to.name + " " + hexColour(to.colour) + ", delta E " +
                oneDecimal(n.nearest.deltaE) + "\n";
    }
    if (otherColours > 0)
        text += "  and " + std::to_string(otherColours) + " more colours, " + std::to_string(otherPixels) + " pixels\n";
    return text;
}

std::optional<FeaturesReportLine> unmatchedCauseLine(int64_t unmatched, int64_t sampled, int64_t nearMissPixels,
                                                     const ImageOrigin& origin, const std::string& map, Front front) {
    // Multiplying keeps the test in whole numbers: of 1000 sampled pixels, 100 unmatched give no
    // line and 101 do.
    if (sampled == 0 || unmatched * 10 <= sampled) return std::nullopt;
    // Near misses count as the cause only when they are more than half of the unmatched: 61 of
    // 120, but not 60.
    std::string text = "more than a tenth of the sampled pixels match no colour, most likely because " +
                       causeOf(origin, nearMissPixels * 2 > unmatched) + "; ";
    text += front == Front::commandLine
                ? "--nearest matches each pixel to the nearest palette colour, and one between colours to its "
                  "neighbours'"
                : "tick \"Match nearest colours\" in the options of \"Generate Map As...\" to match each pixel to "
                  "the nearest palette colour, and one between colours to its neighbours'";
    return FeaturesReportLine{true, std::move(text), map};
}

std::optional<FeaturesReportLine> unmatchedCauseOf(const std::vector<UnmatchedColour>& unmatched, int64_t sampled,
                                                   bool lastEdition, double within, const ImageOrigin& origin,
                                                   const std::string& map, Front front) {
    const std::vector<MatchedColour> colours = matchedTerrainColours(lastEdition);
    if (!anyMatchableColour(colours)) return std::nullopt;
    int64_t unmatchedPixels = 0, nearMissPixels = 0;
    for (const UnmatchedColour& u : unmatched) {
        const bool listed =
            std::any_of(colours.begin(), colours.end(), [&](const MatchedColour& c) { return c.colour == u.colour; });
        if (!listed) unmatchedPixels += u.count;
    }
    // Only the over-half test in unmatchedCauseLine uses this sum; it is no part of the tenth that
    // decides whether there is a warning.
    for (const NearMissColour& n : nearMissColours(unmatched, colours, within)) nearMissPixels += n.colour.count;
    return unmatchedCauseLine(unmatchedPixels, sampled, nearMissPixels, origin, map, front);
}
