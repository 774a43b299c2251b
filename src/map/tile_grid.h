#pragma once
// The game's diamond tile grid in file coordinates, in one place: which positions are
// tiles, the record order of the tiles, their neighbours and the distance between them.
//
// - The tiles are the positions (x, y) with x + y even, 0 <= x < width, 0 <= y < height;
//   width and height are even. Record i is at y = i div (w/2), x = 2 (i mod (w/2)) + (y mod 2),
//   so index = y (w/2) + x div 2.
// - A tile's 4 edge neighbours are the diagonal steps (x +- 1, y +- 1): NE (x+1, y-1),
//   SE (x+1, y+1), SW (x-1, y+1), NW (x-1, y-1). With the 4 corner steps N (x, y-2),
//   E (x+2, y), S (x, y+2), W (x-2, y) they make its 8 king neighbours.
// - A map that wraps in x joins x = width - 1 and x = 0; y never wraps.
// - Distance on the game's axes u = (x + y)/2, v = (y - x)/2 (x taken the short way round
//   a wrapping map): kingDistance is the larger of |du| and |dv|, the number of king moves;
//   distance adds half the smaller, rounded down (the measure the game's world sizes give
//   their distance between civilisations in).
// - A pass over every tile (forEachTile) meets them as TilePlaces, their positions counted
//   along the rows rather than divided out of the index, and steps from a place without a
//   division: the passes over a whole map (terrain art, continents, repairs) stay at a few
//   additions a tile.
// - The points are the positions (x, y) with x + y odd, where the corners of up to four tiles
//   meet (above (x, y-1), below (x, y+1), left (x-1, y), right (x+1, y)) and rivers run from
//   point to point along the tiles' edges. They are numbered as the tiles are,
//   y (w/2) + x div 2: the point of a number lies one step in x from the tile of that number,
//   so a vector per tile serves as one per point, and the wrap is the tiles' wrap.
// See docs/formats.md, "Tile order" (its vertices for the points).
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

struct TileStep {
    int32_t dx;
    int32_t dy;
};

constexpr TileStep stepNE{1, -1}, stepSE{1, 1}, stepSW{-1, 1}, stepNW{-1, -1};  // the edges
constexpr TileStep stepN{0, -2}, stepE{2, 0}, stepS{0, 2}, stepW{-2, 0};          // the corners

// In this order: NE, SE, SW, NW.
constexpr std::array<TileStep, 4> edgeSteps{{stepNE, stepSE, stepSW, stepNW}};
// The edge steps, then N, E, S, W.
constexpr std::array<TileStep, 8> kingSteps{{stepNE, stepSE, stepSW, stepNW, stepN, stepE, stepS, stepW}};

// A tile with its position, as a pass in record order meets it.
struct TilePlace {
    size_t index;
    int32_t x;
    int32_t y;
};

// A point with its position, as a pass over the points meets it.
struct PointPlace {
    size_t index;
    int32_t x;
    int32_t y;
};

class TileGrid {
public:
    TileGrid(int32_t width, int32_t height, bool xWrap) : width_(width), height_(height), xWrap_(xWrap) {}

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    bool xWrap() const { return xWrap_; }
    size_t tileCount() const { return size_t(width_ / 2) * size_t(height_ > 0 ? height_ : 0); }

    int32_t yOf(size_t index) const { return int32_t(index / size_t(width_ / 2)); }
    int32_t xOf(size_t index) const { return int32_t(2 * (index % size_t(width_ / 2))) + yOf(index) % 2; }
    // The record index of an on-map tile position (x + y even, inside the map).
    size_t indexOf(int32_t x, int32_t y) const { return size_t(y) * size_t(width_ / 2) + size_t(x / 2); }

    // The index of the tile at (x, y), x wrapped on a wrapping map; none off the map or
    // where x + y is odd (a vertex, not a tile). Any int32 may be asked: the sum and the
    // wrap are taken in 64 bits, so x near either end of the range does not overflow.
    std::optional<size_t> at(int32_t x, int32_t y) const {
        if (y < 0 || y >= height_ || ((int64_t(x) + y) & 1) != 0) return std::nullopt;
        if (x < 0 || x >= width_) {
            if (!xWrap_ || width_ <= 0) return std::nullopt;
            x = int32_t((int64_t(x) % width_ + width_) % width_);
        }
        return indexOf(x, y);
    }
    // The tile one step away, if on the map.
    std::optional<size_t> step(size_t index, TileStep s) const { return at(xOf(index) + s.dx, yOf(index) + s.dy); }
    // The same from a place (a tile of this grid), in 64 bits like at(); a division only
    // where the step crosses the wrap.
    std::optional<size_t> step(const TilePlace& place, TileStep s) const {
        int64_t x = int64_t(place.x) + s.dx;
        const int64_t y = int64_t(place.y) + s.dy;
        if (y < 0 || y >= height_ || ((int64_t(s.dx) + s.dy) & 1) != 0) return std::nullopt;
        if (x < 0 || x >= width_) {
            if (!xWrap_ || width_ <= 0) return std::nullopt;
            x = (x % width_ + width_) % width_;
        }
        return size_t(y) * size_t(width_ / 2) + size_t(x >> 1);
    }
    TilePlace placeOf(size_t index) const { return {index, xOf(index), yOf(index)}; }

    // visit(place) for every tile in record order.
    template <typename Visit>
    void forEachTile(Visit visit) const {
        size_t index = 0;
        for (int32_t y = 0; y < height_; ++y) {
            for (int32_t x = y & 1; x < width_; x += 2, ++index) visit(TilePlace{index, x, y});
        }
    }

    // visit(neighbourIndex) for each edge (4) or king (8) neighbour on the map, in the steps'
    // order. On a map 2 wide that wraps, a neighbour can be met twice.
    template <typename Visit>
    void forEachEdgeNeighbour(size_t index, Visit visit) const {
        forEachEdgeNeighbour(placeOf(index), visit);
    }
    template <typename Visit>
    void forEachKingNeighbour(size_t index, Visit visit) const {
        forEachKingNeighbour(placeOf(index), visit);
    }
    template <typename Visit>
    void forEachEdgeNeighbour(const TilePlace& place, Visit visit) const {
        for (const TileStep& s : edgeSteps) {
            if (auto n = step(place, s)) visit(*n);
        }
    }
    template <typename Visit>
    void forEachKingNeighbour(const TilePlace& place, Visit visit) const {
        for (const TileStep& s : kingSteps) {
            if (auto n = step(place, s)) visit(*n);
        }
    }
    // Whether test(neighbourIndex) holds for any king neighbour on the map; stops at the first.
    template <typename Test>
    bool anyKingNeighbour(const TilePlace& place, Test test) const {
        for (const TileStep& s : kingSteps) {
            if (auto n = step(place, s); n && test(*n)) return true;
        }
        return false;
    }

    // The points: as many as the tiles, each at x one off the tile of its number (x ^ 1 turns
    // one position into the other and keeps x div 2).
    size_t pointCount() const { return tileCount(); }
    int32_t pointXOf(size_t point) const { return xOf(point) ^ 1; }
    int32_t pointYOf(size_t point) const { return yOf(point); }
    // The index of the point at (x, y), x wrapped on a wrapping map; none off the map or where
    // x + y is even (a tile). Any int32 may be asked, as of at().
    std::optional<size_t> pointAt(int32_t x, int32_t y) const { return at(x ^ 1, y); }

    // The tiles whose corners meet at point (x, y) and are on the map: above, below, left,
    // right.
    std::array<std::optional<size_t>, 4> tilesAroundPoint(int32_t x, int32_t y) const {
        return {at(x, y - 1), at(x, y + 1), at(x - 1, y), at(x + 1, y)};
    }
    // The points at a tile's corners N, E, S, W, those on the map; the tile's edge from corner
    // k to corner k + 1 is its NE, SE, SW, NW edge.
    std::array<std::optional<size_t>, 4> cornerPointsOf(size_t tile) const {
        const int32_t x = xOf(tile), y = yOf(tile);
        return {pointAt(x, y - 1), pointAt(x + 1, y), pointAt(x, y + 1), pointAt(x - 1, y)};
    }

    // visit(place) for every point in the order of their numbers.
    template <typename Visit>
    void forEachPoint(Visit visit) const {
        size_t index = 0;
        for (int32_t y = 0; y < height_; ++y) {
            for (int32_t x = 1 - (y & 1); x < width_; x += 2, ++index) visit(PointPlace{index, x, y});
        }
    }

    // The x difference from a to b, the short way round on a wrapping map.
    int32_t dxBetween(size_t a, size_t b) const { return dxBetween(xOf(a), xOf(b)); }
    int32_t dxBetween(int32_t xa, int32_t xb) const {
        int32_t dx = xb - xa;
        if (xWrap_) {
            if (dx > width_ / 2) dx -= width_;
            else if (dx < -width_ / 2) dx += width_;
        }
        return dx;
    }
    int32_t kingDistance(size_t a, size_t b) const {
        const auto [du, dv] = axisSteps(placeOf(a), placeOf(b));
        return du > dv ? du : dv;
    }
    int32_t distance(size_t a, size_t b) const { return distance(placeOf(a), placeOf(b)); }
    // The same between places, without a division: for searches that meet tiles by position.
    int32_t distance(const TilePlace& a, const TilePlace& b) const {
        const auto [du, dv] = axisSteps(a, b);
        return du > dv ? du + dv / 2 : dv + du / 2;
    }

private:
    // |du| and |dv| on the game's axes.
    std::array<int32_t, 2> axisSteps(const TilePlace& a, const TilePlace& b) const {
        const int32_t dx = dxBetween(a.x, b.x);
        const int32_t dy = b.y - a.y;
        return {std::abs(dx + dy) / 2, std::abs(dy - dx) / 2};
    }

    int32_t width_;
    int32_t height_;
    bool xWrap_;
};
