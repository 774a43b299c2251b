/*
 * Makes altered copies of a painted picture and counts connected land tiles. The functions share
 * no state: each reads its input without changing it and returns a new result. Pixels lie row by
 * row from the top, so (x, y) is at y * width + x, and the pixel vector must hold width * height
 * colours because no index is checked. The resize also reports which source pixels went into each
 * result pixel.
 */
#include "near_colour_pictures.h"
#include <algorithm>
#include <cmath>

namespace near_colours {

namespace {

// Low byte first, whatever the byte order of the machine; bits above the sixteenth are dropped.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Adding 127 before dividing by 255 gives the nearest step, while the shift cuts: channel 7 at 5
// bits is (217 + 127) / 255 = 1 rounded, but 7 >> 3 = 0 cut. Neither way exceeds top, so the
// packed fields cannot overlap.
uint32_t quantised(uint8_t channel, int bits, bool rounded) {
    const uint32_t top = (1u << bits) - 1;
    return rounded ? (channel * top + 127) / 255 : uint32_t(channel) >> (8 - bits);
}

}  // namespace

std::vector<uint8_t> encodeRgb565(const Image& image, bool rounded) {
    // Bitmap rows fill whole groups of four bytes: a width of 5 needs 10 bytes and takes 12.
    const uint32_t rowBytes = (uint32_t(image.width) * 2 + 3) / 4 * 4;
    // File header, info header and the three 4-byte masks, which stand between the headers and the
    // pixels.
    const uint32_t dataOffset = 14 + 40 + 12;
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    put32(out, dataOffset + rowBytes * uint32_t(image.height));
    put32(out, 0);
    put32(out, dataOffset);
    put32(out, 40);
    put32(out, uint32_t(image.width));
    // A positive height declares the rows stored bottom to top, so the pixel loop must run from
    // the last row up.
    put32(out, uint32_t(image.height));
    put16(out, 1);
    put16(out, 16);
    put32(out, 3);  // BI_BITFIELDS
    put32(out, rowBytes * uint32_t(image.height));
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    // The masks must agree with the shifts by 11, 5 and 0 that pack each pixel.
    put32(out, 0xF800);
    put32(out, 0x07E0);
    put32(out, 0x001F);
    for (int32_t y = image.height - 1; y >= 0; --y) {
        for (int32_t x = 0; x < image.width; ++x) {
            const ColourRef c = image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
            put16(out, quantised(redOf(c), 5, rounded) << 11 | quantised(greenOf(c), 6, rounded) << 5 |
                           quantised(blueOf(c), 5, rounded));
        }
        for (uint32_t pad = uint32_t(image.width) * 2; pad < rowBytes; ++pad) out.push_back(0);
    }
    return out;
}

// Reads only from image and writes only to out, so a pixel already blurred never feeds its
// neighbours' averages.
Image blurredAtCoasts(const Image& image, const std::function<bool(ColourRef)>& isWater) {
    Image out = image;
    for (int32_t y = 0; y < image.height; ++y) {
        for (int32_t x = 0; x < image.width; ++x) {
            bool land = false, water = false;
            int sum[3] = {0, 0, 0}, n = 0;
            // The limits cut the neighbourhood at the border: in a picture of at least 2 x 2, a
            // corner averages 4 pixels.
            for (int32_t ny = std::max(0, y - 1); ny <= std::min(image.height - 1, y + 1); ++ny) {
                for (int32_t nx = std::max(0, x - 1); nx <= std::min(image.width - 1, x + 1); ++nx) {
                    const ColourRef c = image.pixels[size_t(ny) * size_t(image.width) + size_t(nx)];
                    (isWater(c) ? water : land) = true;
                    sum[0] += redOf(c);
                    sum[1] += greenOf(c);
                    sum[2] += blueOf(c);
                    ++n;
                }
            }
            if (!land || !water) continue;
            // Adding n / 2 rounds to nearest: with n = 9 a sum of 13 gives 1 and 14 gives 2. The
            // pixel itself is counted, so n is never zero.
            out.pixels[size_t(y) * size_t(image.width) + size_t(x)] =
                makeColour(uint8_t((sum[0] + n / 2) / n), uint8_t((sum[1] + n / 2) / n), uint8_t((sum[2] + n / 2) / n));
        }
    }
    return out;
}

// The source must be at least one pixel each way, or the clamp's upper limit falls below its
// lower.
Resized bilinearResize(const Image& image, int32_t width, int32_t height) {
    Resized r{Image{width, height, std::vector<ColourRef>(size_t(width) * size_t(height))}, {}};
    r.sources.resize(r.image.pixels.size());
    // The source position of a result pixel's centre, clamped to the picture, as its two
    // neighbouring source pixels and the weight of the second.
    const auto along = [](int32_t at, int32_t from, int32_t to, int32_t& first, int32_t& second, double& weight) {
        // From 100 to 140 pixels, position 0 gives -0.14, clamped to 0, and position 1 gives 0.57:
        // source pixels 0 and 1, the second weighing 0.57.
        const double s = std::clamp((at + 0.5) * from / to - 0.5, 0.0, double(from - 1));
        first = int32_t(std::floor(s));
        second = std::min(first + 1, from - 1);
        weight = s - first;
    };
    for (int32_t y = 0; y < height; ++y) {
        int32_t y0, y1;
        double fy;
        along(y, image.height, height, y0, y1, fy);
        for (int32_t x = 0; x < width; ++x) {
            int32_t x0, x1;
            double fx;
            along(x, image.width, width, x0, x1, fx);
            // Each weight is the product of its column's and row's share, so the four add up to 1
            // and the sums stay within a channel's range.
            const struct {
                int32_t x, y;
                double w;
            } taps[4] = {{x0, y0, (1 - fx) * (1 - fy)}, {x1, y0, fx * (1 - fy)}, {x0, y1, (1 - fx) * fy}, {x1, y1, fx * fy}};
            double sum[3] = {0, 0, 0};
            std::vector<size_t>& sources = r.sources[size_t(y) * size_t(width) + size_t(x)];
            for (const auto& t : taps) {
                const size_t i = size_t(t.y) * size_t(image.width) + size_t(t.x);
                const ColourRef c = image.pixels[i];
                sum[0] += t.w * redOf(c);
                sum[1] += t.w * greenOf(c);
                sum[2] += t.w * blueOf(c);
                // A tap of weight zero added nothing to the colour, so its pixel is no source.
                if (t.w > 0 && std::find(sources.begin(), sources.end(), i) == sources.end()) sources.push_back(i);
            }
            r.image.pixels[size_t(y) * size_t(width) + size_t(x)] =
                makeColour(uint8_t(std::lround(sum[0])), uint8_t(std::lround(sum[1])), uint8_t(std::lround(sum[2])));
        }
    }
    return r;
}

// Flood fill with an explicit stack: each land tile not yet seen starts a continent, and
// everything reachable from it is marked before the scan goes on.
int landContinents(int32_t width, int32_t height, const std::function<bool(int32_t x, int32_t y)>& isLand) {
    // Tiles in pixel terms: (x, y) with x even. On the diamond grid a tile of an odd row sits
    // half a tile right of the even rows', so its diagonal neighbours above and below are the
    // sampled pixels x and x + 2 there; an even row's, x - 2 and x.
    std::vector<int> seen(size_t(width) * size_t(height), 0);
    int continents = 0;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; x += 2) {
            if (!isLand(x, y) || seen[size_t(y) * size_t(width) + size_t(x)]) continue;
            ++continents;
            std::vector<std::pair<int32_t, int32_t>> stack{{x, y}};
            seen[size_t(y) * size_t(width) + size_t(x)] = 1;
            while (!stack.empty()) {
                const auto [cx, cy] = stack.back();
                stack.pop_back();
                // Tile (4, 2) meets x = 2 and 4 in rows 1 and 3; tile (4, 3) meets x = 4 and 6 in
                // rows 2 and 4. Touching is therefore mutual, and the count does not depend on
                // where a fill starts.
                const int32_t shift = cy % 2 == 0 ? -2 : 0;
                const std::pair<int32_t, int32_t> around[8] = {
                    {cx + shift, cy - 1}, {cx + shift + 2, cy - 1}, {cx + shift, cy + 1}, {cx + shift + 2, cy + 1},
                    {cx - 2, cy},         {cx + 2, cy},             {cx, cy - 2},         {cx, cy + 2}};
                for (const auto& [nx, ny] : around) {
                    // Must come before the lookup in seen, which has no entry for positions off
                    // the map.
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                    int& mark = seen[size_t(ny) * size_t(width) + size_t(nx)];
                    if (mark || !isLand(nx, ny)) continue;
                    // Marked when pushed, not when popped, so a tile reached from several
                    // neighbours is stacked once.
                    mark = 1;
                    stack.push_back({nx, ny});
                }
            }
        }
    }
    return continents;
}

}  // namespace near_colours
