/*
 * Lays out and draws a labelled chart of the layer's colours. One function builds the list of
 * swatches with their colours, labels and positions; the drawing goes through that list and also
 * takes the image's height from it, so a longer column pushes the notes down and makes the image
 * taller. The colours come from the palette functions that the layer itself is drawn with, so the
 * chart follows any change to them.
 */
#include "features/features_palette_image.h"
#include <algorithm>
#include <cctype>
#include <iterator>
#include "features/features_palette.h"
#include "features/map_features.h"
#include "image/glyph_text.h"

namespace {

constexpr int32_t margin = 8;
constexpr int32_t columnWidth = 206;
// Two columns of 206 and a margin of 8 on either side make 428 pixels.
constexpr int32_t imageWidth = 2 * margin + 2 * columnWidth;
constexpr int32_t firstRowY = margin + glyphBaselineRows + 9;  // below the column headings
constexpr int32_t rowPitch = 16;
constexpr int32_t labelGap = 6;
constexpr ColourRef textColour = 0x000000;
constexpr ColourRef outlineColour = makeColour(128, 128, 128);

// Every text of the image is in capitals, in the image's own cut of the glyphs.
void drawText(Image& image, int32_t x, int32_t y, const std::string& text) {
    drawGlyphText(image, x, y, text, textColour, 1, GlyphCut::featuresPalette);
}

std::string capitals(std::string text) {
    // toupper is undefined for negative values other than EOF, which a plain char may hold, hence
    // the cast to unsigned char.
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void fillRectangle(Image& image, int32_t x, int32_t y, int32_t w, int32_t h, ColourRef colour) {
    // Nothing is clipped here: the rectangle must lie wholly inside the image.
    for (int32_t row = y; row < y + h; ++row)
        for (int32_t column = x; column < x + w; ++column) image.pixels[size_t(row) * size_t(image.width) + size_t(column)] = colour;
}

// How the edges of a tile's right pixel lie in the bitmap, under the swatches.
constexpr const char* edgeNotes[] = {
    "EACH TILE IS A PAIR OF PIXELS. RIVER EDGES FACE ITS NEIGHBOURS:",
    "IN AN EVEN ROW (Y = 0, 2 ...): NE AND SE THE PAIRS DIRECTLY ABOVE",
    "AND BELOW, NW AND SW THE PAIRS LEFT OF THOSE.",
    "IN AN ODD ROW: NW AND SW THE PAIRS DIRECTLY ABOVE AND BELOW,",
    "NE AND SE THE PAIRS RIGHT OF THOSE.",
    "PAINT AN EDGE ON EITHER OF ITS TWO TILES.",
};
constexpr int32_t notePitch = glyphBaselineRows + 4;

// A frame just outside the swatch, so that the white one shows and pale ones stand out.
void frame(Image& image, const FeaturesSwatch& s) {
    // This fills the whole 26 x 14 area, so it has to be drawn before the 24 x 12 swatch, which
    // then leaves a border of one pixel.
    fillRectangle(image, s.x - 1, s.y - 1, featuresSwatchWidth + 2, featuresSwatchHeight + 2, outlineColour);
}

// Edge sets in the order of the colours' edge numbers: NE 1, SE 2, SW 4, NW 8.
uint8_t edgesOfNumber(int e) {
    // Bit k of the number picks bits[k]: 5 is 1 + 4, so NE and SW. The order decides only where a
    // set stands in the column, since its colour is worked out from the edge bits.
    const uint8_t bits[4] = {riverEdgeNE, riverEdgeSE, riverEdgeSW, riverEdgeNW};
    uint8_t edges = 0;
    for (int k = 0; k < 4; ++k)
        if (e & (1 << k)) edges = uint8_t(edges | bits[k]);
    return edges;
}

}  // namespace

std::string riverEdgeNames(uint8_t edges) {
    static const struct {
        uint8_t bit;
        const char* name;
    } names[] = {{riverEdgeNE, "NE"}, {riverEdgeSE, "SE"}, {riverEdgeSW, "SW"}, {riverEdgeNW, "NW"}};
    std::string text;
    for (const auto& n : names) {
        // Corner bits match no entry and are passed over; a byte without edges gives an empty
        // text.
        if (!(edges & n.bit)) continue;
        if (!text.empty()) text += ' ';
        text += n.name;
    }
    return text;
}

std::vector<std::string> featuresPaletteNotes() { return {std::begin(edgeNotes), std::end(edgeNotes)}; }

std::vector<FeaturesSwatch> featuresPaletteSwatches() {
    std::vector<FeaturesSwatch> swatches;
    int32_t y = firstRowY;
    for (int32_t item = 0; item < featureItemCount; ++item, y += rowPitch)
        swatches.push_back({featureItemColour(item), capitals(featureItemName(item)), margin + 1, y});
    // The loop leaves y one row past the last item, so the background takes the 29th row.
    swatches.push_back({featuresBackground, "NOTHING (BACKGROUND)", margin + 1, y});
    y = firstRowY;
    // The extra pixel is for the frame, whose left side then lines up with the column's heading.
    const int32_t x = margin + columnWidth + 1;
    swatches.push_back({startAndRiverColour({true, 0}), "START", x, y});
    for (bool start : {false, true}) {
        // Starts at 1 because a set without edges is the background or the start alone, both
        // listed already. The column comes to 1 + 15 + 15 = 31 rows.
        for (int e = 1; e < 16; ++e) {
            // Moved on before the swatch is added, as START already holds the first row; y runs on
            // from the plain rivers into the sets with a start.
            y += rowPitch;
            const uint8_t edges = edgesOfNumber(e);
            const std::string label = std::string(start ? "START + " : "") + "RIVER " + riverEdgeNames(edges);
            swatches.push_back({startAndRiverColour({start, edges}), label, x, y});
        }
    }
    return swatches;
}

Image makeFeaturesPaletteImage() {
    const std::vector<FeaturesSwatch> swatches = featuresPaletteSwatches();
    int32_t bottom = 0;
    // Takes the lowest edge over both columns, so the notes clear the longer one whichever it is.
    for (const FeaturesSwatch& s : swatches) bottom = std::max(bottom, s.y + featuresSwatchHeight);
    const int32_t notesY = bottom + margin + 4;
    const int32_t height = notesY + int32_t(sizeof edgeNotes / sizeof edgeNotes[0]) * notePitch + margin;
    Image image{imageWidth, height, std::vector<ColourRef>(size_t(imageWidth) * size_t(height), whiteColour)};
    drawText(image, margin, margin, "LEFT PIXEL OF A TILE: ITEM");
    drawText(image, margin + columnWidth, margin, "RIGHT PIXEL: START, RIVER");
    for (const FeaturesSwatch& s : swatches) {
        frame(image, s);
        fillRectangle(image, s.x, s.y, featuresSwatchWidth, featuresSwatchHeight, s.colour);
        // Half the difference in height centres the capitals on the swatch.
        drawText(image, s.x + featuresSwatchWidth + labelGap, s.y + (featuresSwatchHeight - glyphBaselineRows) / 2, s.label);
    }
    int32_t y = notesY;
    for (const char* line : edgeNotes) {
        drawText(image, margin, y, line);
        y += notePitch;
    }
    return image;
}
