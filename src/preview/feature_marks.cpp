#include "preview/feature_marks.h"
#include <algorithm>
#include <array>
#include "features/default_rules.h"
#include "image/glyph_text.h"

namespace {

constexpr ColourRef outlineColour = makeColour(0, 0, 0);
constexpr ColourRef riverColour = makeColour(0, 96, 255);
constexpr ColourRef startColour = makeColour(230, 0, 0);
constexpr ColourRef startNumberColour = makeColour(255, 255, 255);
constexpr ColourRef hutColour = makeColour(255, 255, 255);
constexpr ColourRef campColour = makeColour(255, 40, 40);
constexpr ColourRef otherResourceColour = makeColour(160, 160, 160);

// By the default rules' index. The shape tells the class, so a colour needs only to differ
// from the others of its class; it differs from most of the rest too.
constexpr std::array<ColourRef, defaultResourceTypes> resourceColours{{
    makeColour(139, 69, 19),    // Horses
    makeColour(112, 128, 144),  // Iron
    makeColour(255, 255, 255),  // Saltpeter
    makeColour(60, 60, 60),     // Coal
    makeColour(255, 0, 255),    // Oil
    makeColour(0, 160, 0),      // Rubber
    makeColour(176, 196, 255),  // Aluminum
    makeColour(255, 255, 0),    // Uranium
    makeColour(128, 0, 128),    // Wines
    makeColour(205, 133, 63),   // Furs
    makeColour(0, 0, 255),      // Dyes
    makeColour(255, 165, 0),    // Incense
    makeColour(139, 0, 0),      // Spices
    makeColour(255, 255, 240),  // Ivory
    makeColour(255, 105, 180),  // Silks
    makeColour(0, 255, 255),    // Gems
    makeColour(0, 0, 128),      // Whales
    makeColour(150, 75, 0),     // Game
    makeColour(250, 128, 114),  // Fish
    makeColour(255, 255, 255),  // Cattle
    makeColour(245, 222, 179),  // Wheat
    makeColour(218, 165, 32),   // Gold
    makeColour(255, 182, 193),  // Sugar
    makeColour(255, 140, 0),    // Tropical Fruit
    makeColour(0, 200, 200),    // Oasis
    makeColour(107, 142, 35),   // Tobacco
}};

constexpr int32_t markCells = 7;  // a mark's side, in cells of z / 8 pixels
constexpr int32_t centre = markCells / 2;

// Whether cell (i, j) of a 7 x 7 mark belongs to the shape; the outline is the shape's cells
// that touch a cell outside it.
bool inShape(FeatureMark mark, int32_t i, int32_t j) {
    if (i < 0 || j < 0 || i >= markCells || j >= markCells) return false;
    const int32_t di = std::abs(i - centre), dj = std::abs(j - centre);
    switch (mark) {
        case FeatureMark::strategic: return true;
        case FeatureMark::luxury: return di + dj <= centre;
        case FeatureMark::bonus: return di <= j / 2;
        case FeatureMark::otherResource: return di * di + dj * dj <= 10;
        case FeatureMark::goodyHut: return j < 3 ? di <= j : (i >= 1 && i <= 5);
        case FeatureMark::barbarianCamp: return std::abs(i - j) <= 1 || std::abs(i + j - 2 * centre) <= 1;
        case FeatureMark::river:
        case FeatureMark::start: return false;
    }
    return false;
}

bool onOutline(FeatureMark mark, int32_t i, int32_t j) {
    return !inShape(mark, i - 1, j) || !inShape(mark, i + 1, j) || !inShape(mark, i, j - 1) || !inShape(mark, i, j + 1);
}

// Each mark's cells, worked out once: 0 outside, 1 outline, 2 inside.
using MarkCells = std::array<std::array<uint8_t, markCells>, markCells>;
const MarkCells& cellsOf(FeatureMark mark) {
    static const auto table = [] {
        std::array<MarkCells, 8> cells{};
        for (size_t m = 0; m < cells.size(); ++m)
            for (int32_t j = 0; j < markCells; ++j)
                for (int32_t i = 0; i < markCells; ++i)
                    cells[m][size_t(j)][size_t(i)] =
                        !inShape(FeatureMark(m), i, j) ? 0 : onOutline(FeatureMark(m), i, j) ? 1 : 2;
        return cells;
    }();
    return table[size_t(mark)];
}

// Drawing in view pixels onto a target that starts at an origin of the view.
class Canvas {
public:
    Canvas(Image& target, int32_t originX, int32_t originY) : target_(target), x0_(originX), y0_(originY) {}

    // Fills columns [left, right) and rows [top, bottom) of the view, as far as they lie in
    // the target.
    void fill(int64_t left, int64_t top, int64_t right, int64_t bottom, ColourRef colour) {
        const int64_t l = std::max<int64_t>(left - x0_, 0), t = std::max<int64_t>(top - y0_, 0);
        const int64_t r = std::min<int64_t>(right - x0_, target_.width);
        const int64_t b = std::min<int64_t>(bottom - y0_, target_.height);
        for (int64_t y = t; y < b; ++y) {
            ColourRef* row = target_.pixels.data() + size_t(y) * size_t(target_.width);
            std::fill(row + l, row + std::max(l, r), colour);
        }
    }
    // Whether columns [left, right) and rows [top, bottom) of the view reach the target.
    bool reaches(int64_t left, int64_t top, int64_t right, int64_t bottom) const {
        return right > x0_ && bottom > y0_ && left < int64_t(x0_) + target_.width && top < int64_t(y0_) + target_.height;
    }
    Image& target() { return target_; }
    int32_t originX() const { return x0_; }
    int32_t originY() const { return y0_; }

private:
    Image& target_;
    int32_t x0_;
    int32_t y0_;
};

void drawShape(Canvas& canvas, FeatureMark mark, ColourRef colour, int64_t left, int64_t top, int32_t cell) {
    if (!canvas.reaches(left, top, left + int64_t(markCells) * cell, top + int64_t(markCells) * cell)) return;
    const MarkCells& cells = cellsOf(mark);
    for (int32_t j = 0; j < markCells; ++j) {
        for (int32_t i = 0; i < markCells; ++i) {
            const uint8_t c = cells[size_t(j)][size_t(i)];
            if (c == 0) continue;
            const int64_t x = left + int64_t(i) * cell, y = top + int64_t(j) * cell;
            canvas.fill(x, y, x + cell, y + cell, c == 1 ? outlineColour : colour);
        }
    }
}

// A stroke band across a boundary: from zoom 8 t / 2 pixels before it and the rest after;
// one pixel after it below.
struct Band {
    int32_t thickness;
    int32_t before;
};
Band bandAt(int32_t zoom) {
    if (zoom < fullMarksZoom) return {1, 0};
    return {zoom / 4, zoom / 8};
}

constexpr uint8_t riverNE = 0x02, riverE = 0x04, riverSE = 0x08, riverSW = 0x20, riverW = 0x40, riverNW = 0x80;

void drawRivers(Canvas& canvas, int64_t left, int64_t top, int32_t z, uint8_t river) {
    const Band band = bandAt(z);
    const int64_t topBand = top - band.before, bottomBand = top + z - band.before;
    const auto edge = [&](uint8_t bit, int64_t from, int64_t rowStart) {
        if (river & bit) canvas.fill(from, rowStart, from + z, rowStart + band.thickness, riverColour);
    };
    edge(riverNW, left, topBand);
    edge(riverNE, left + z, topBand);
    edge(riverSW, left, bottomBand);
    edge(riverSE, left + z, bottomBand);
    const auto connector = [&](uint8_t bit, int64_t side) {
        if (river & bit)
            canvas.fill(side - band.before, topBand, side - band.before + band.thickness, bottomBand + band.thickness,
                        riverColour);
    };
    connector(riverW, left);
    connector(riverE, left + 2 * z);
}

void drawStartNumber(Canvas& canvas, int64_t left, int64_t top, int32_t z, size_t number) {
    const int32_t scale = z / fullMarksZoom;
    const std::string text = std::to_string(number);
    const GlyphTextSize size = glyphTextSize(text, scale);
    const int64_t boxWidth = size.width + 2 * scale, boxHeight = (glyphBaselineRows + 2) * scale;
    const int64_t boxLeft = left + z - boxWidth / 2, boxTop = top + z / 2 - boxHeight / 2;
    canvas.fill(boxLeft, boxTop, boxLeft + boxWidth, boxTop + boxHeight, startColour);
    drawGlyphText(canvas.target(), int32_t(boxLeft + scale - canvas.originX()), int32_t(boxTop + scale - canvas.originY()),
                  text, startNumberColour, scale);
}

// The mark and colour of a tile's resource, without its name: what the drawing needs.
struct MarkLook {
    FeatureMark mark;
    ColourRef colour;
};
std::optional<MarkLook> resourceLook(const LastEditionScenario& map, int32_t resource) {
    if (resource < 0) return std::nullopt;
    const DefaultResource* named = defaultResourceOfTile(map.resourceTypes, resource);
    if (!named) return MarkLook{FeatureMark::otherResource, otherResourceColour};
    const FeatureMark mark = named->kind == ResourceKind::strategic ? FeatureMark::strategic
                             : named->kind == ResourceKind::luxury  ? FeatureMark::luxury
                                                                    : FeatureMark::bonus;
    return MarkLook{mark, resourceColours[size_t(resource)]};
}

// The same with its name, for the legend; none for a tile without a resource.
std::optional<FeatureMarkStyle> resourceStyle(const LastEditionScenario& map, int32_t resource) {
    const std::optional<MarkLook> look = resourceLook(map, resource);
    if (!look) return std::nullopt;
    const DefaultResource* named = defaultResourceOfTile(map.resourceTypes, resource);
    if (!named) return FeatureMarkStyle{look->mark, look->colour, "resource the default rules do not name"};
    const char* kind = look->mark == FeatureMark::strategic ? "strategic" : look->mark == FeatureMark::luxury ? "luxury" : "bonus";
    return FeatureMarkStyle{look->mark, look->colour, std::string(named->name) + " (" + kind + ")"};
}

constexpr uint32_t hutOverlay = 0x20, campOverlay = 0x80;

// The hut or camp of a tile (a camp where a file has both: it is what a player meets).
std::optional<FeatureMarkStyle> overlayStyle(uint32_t overlays) {
    if (overlays & campOverlay) return FeatureMarkStyle{FeatureMark::barbarianCamp, campColour, "barbarian camp"};
    if (overlays & hutOverlay) return FeatureMarkStyle{FeatureMark::goodyHut, hutColour, "goody hut"};
    return std::nullopt;
}

// A reduced mark: a block centred in the half of the tile that starts at halfLeft.
void drawDot(Canvas& canvas, int64_t halfLeft, int64_t top, int32_t z, ColourRef colour) {
    const int32_t side = std::max(1, z / 2), inset = (z - side) / 2;
    canvas.fill(halfLeft + inset, top + inset, halfLeft + inset + side, top + inset + side, colour);
}

void drawItem(Canvas& canvas, int64_t halfLeft, int64_t top, int32_t z, FeatureMark mark, ColourRef colour) {
    if (z < fullMarksZoom) return drawDot(canvas, halfLeft, top, z, colour);
    const int32_t cell = z / fullMarksZoom;
    drawShape(canvas, mark, colour, halfLeft + z / 16, top + z / 16, cell);
}

}  // namespace

std::vector<ColourRef> featureMarkColours() {
    std::vector<ColourRef> colours{outlineColour, riverColour,  startColour,        startNumberColour,
                                   hutColour,     campColour,   otherResourceColour};
    colours.insert(colours.end(), resourceColours.begin(), resourceColours.end());
    std::sort(colours.begin(), colours.end());
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    return colours;
}

bool isViewZoom(int32_t zoom) { return zoom == 1 || zoom == 2 || zoom == 4 || zoom == 8 || zoom == 16; }

std::vector<FeatureMarkStyle> featureMarksOf(const LastEditionScenario& map) {
    std::vector<FeatureMarkStyle> marks;
    const bool anyRiver = std::any_of(map.rivers.begin(), map.rivers.end(), [](uint8_t r) { return r != 0; });
    if (anyRiver) marks.push_back({FeatureMark::river, riverColour, "river"});
    if (!map.startTiles.empty()) marks.push_back({FeatureMark::start, startColour, "start location, numbered"});
    std::vector<int32_t> resources;
    for (int32_t r : map.resources) {
        if (r >= 0) resources.push_back(resourceStyle(map, r)->mark == FeatureMark::otherResource ? -1 : r);
    }
    std::sort(resources.begin(), resources.end());
    resources.erase(std::unique(resources.begin(), resources.end()), resources.end());
    for (int32_t r : resources) {
        if (r >= 0) marks.push_back(*resourceStyle(map, r));
    }
    if (!resources.empty() && resources.front() < 0) marks.push_back(*resourceStyle(map, defaultResourceTypes));
    const auto anyOverlay = [&](FeatureMark mark) {
        return std::any_of(map.overlays.begin(), map.overlays.end(), [&](uint32_t o) {
            const auto style = overlayStyle(o);
            return style && style->mark == mark;
        });
    };
    for (FeatureMark mark : {FeatureMark::goodyHut, FeatureMark::barbarianCamp}) {
        if (anyOverlay(mark)) marks.push_back(*overlayStyle(mark == FeatureMark::goodyHut ? hutOverlay : campOverlay));
    }
    return marks;
}

void drawFeatureMarks(Image& target, int32_t originX, int32_t originY, const LastEditionScenario& map, int32_t zoom) {
    if (!isViewZoom(zoom) || map.width <= 0 || map.height <= 0) return;
    const size_t tiles = size_t(map.width / 2) * size_t(map.height);
    if (map.rivers.size() < tiles || map.resources.size() < tiles || map.overlays.size() < tiles) return;
    Canvas canvas(target, originX, originY);
    const int32_t z = zoom;
    // The tiles whose marks can reach the target: a start's number overhangs its tile by up
    // to a tile's width, a stroke by a few pixels.
    const int64_t firstRow = std::max<int64_t>(0, (int64_t(originY) - z) / z);
    const int64_t lastRow = std::min<int64_t>(map.height - 1, (int64_t(originY) + target.height) / z + 1);
    const int64_t firstColumn = std::max<int64_t>(0, (int64_t(originX) - 4 * z) / z - 1);
    const int64_t lastColumn = std::min<int64_t>(map.width - 1, (int64_t(originX) + target.width + 4 * z) / z);
    std::vector<std::pair<size_t, size_t>> starts;  // tile, number
    for (size_t n = 0; n < map.startTiles.size(); ++n) starts.push_back({map.startTiles[n], n + 1});
    const auto forEachTile = [&](auto visit) {
        for (int64_t y = firstRow; y <= lastRow; ++y) {
            for (int64_t x = firstColumn + ((firstColumn + y) & 1); x <= lastColumn; x += 2)
                visit(size_t(y) * size_t(map.width / 2) + size_t(x / 2), x * z, y * z);
        }
    };
    const auto forEachStart = [&](auto visit) {
        for (const auto& [tile, number] : starts) {
            const int64_t y = tile / size_t(map.width / 2);
            const int64_t x = int64_t(2 * (tile % size_t(map.width / 2))) + (y & 1);
            if (y >= firstRow && y <= lastRow && x >= firstColumn && x <= lastColumn) visit(number, x * z, y * z);
        }
    };
    // Reduced, a start is its tile filled, under the other marks so that they stay seen.
    if (z < fullMarksZoom)
        forEachStart([&](size_t, int64_t left, int64_t top) { canvas.fill(left, top, left + 2 * z, top + z, startColour); });
    forEachTile([&](size_t tile, int64_t left, int64_t top) {
        if (map.rivers[tile] != 0) drawRivers(canvas, left, top, z, map.rivers[tile]);
    });
    forEachTile([&](size_t tile, int64_t left, int64_t top) {
        if (const auto look = resourceLook(map, map.resources[tile])) drawItem(canvas, left, top, z, look->mark, look->colour);
        if (map.overlays[tile] & (hutOverlay | campOverlay)) {
            const FeatureMarkStyle style = *overlayStyle(map.overlays[tile]);
            drawItem(canvas, left + z, top, z, style.mark, style.colour);
        }
    });
    if (z >= fullMarksZoom)
        forEachStart([&](size_t number, int64_t left, int64_t top) { drawStartNumber(canvas, left, top, z, number); });
}

void drawMarkSample(Image& target, int32_t left, int32_t top, const FeatureMarkStyle& style) {
    Canvas canvas(target, 0, 0);
    const int32_t z = fullMarksZoom;
    switch (style.mark) {
        case FeatureMark::river: return drawRivers(canvas, left, top, z, riverNE | riverE | riverSE);
        case FeatureMark::start: return drawStartNumber(canvas, left, top, z, 1);
        case FeatureMark::goodyHut:
        case FeatureMark::barbarianCamp: return drawItem(canvas, left + z, top, z, style.mark, style.colour);
        default: return drawItem(canvas, left, top, z, style.mark, style.colour);
    }
}
