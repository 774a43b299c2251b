// Paints a sample terrain map in the built-in palette colours: an island continent in an
// ocean, with every terrain slot somewhere on it. Each horizontal pair of pixels has one
// colour, so the map reads back from its scenario file exactly.
// Usage: make_sample_map OUT.bmp SIDE
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include "image/bmp_encoder.h"
#include "map/terrain_palette.h"

namespace {

// Smooth deterministic noise: a few sine waves of different directions.
double waves(double x, double y, double seed) {
    double sum = 0;
    for (int k = 1; k <= 4; ++k) {
        const double a = seed * k * 1.7;
        sum += std::sin((x * std::cos(a) + y * std::sin(a)) * 0.09 * k + seed * k) / k;
    }
    return sum / 2.1;
}

int slotAt(int x, int y, int side) {
    const double cx = (x - side / 2.0) / (side / 2.0);
    const double cy = (y - side / 2.0) / (side / 2.0);
    const double scale = 100.0 / side;
    const double elevation = 1.0 - std::sqrt(cx * cx + cy * cy) * 1.15 + 0.35 * waves(x * scale, y * scale, 1.3);
    const double moisture = 0.5 + 0.5 * waves(x * scale, y * scale, 4.1);
    const double latitude = std::fabs(cy);
    if (elevation < 0.15) return 13;  // ocean
    if (elevation < 0.25) return 11;  // sea
    if (elevation < 0.32) return 12;  // coast
    if (elevation > 0.97) return 6;   // mountains
    if (elevation > 0.86) return 5;   // hills
    if (latitude > 0.5) return moisture > 0.5 ? 9 : 3;  // tundra and its forest
    if (latitude < 0.18 && moisture > 0.6) return 10;     // jungle near the equator
    if (moisture < 0.22) return std::fabs(cx) < 0.06 ? 4 : 0;  // desert, flood plain by the river
    if (moisture < 0.4) return 1;
    if (moisture < 0.55) return 2;
    return moisture < 0.68 ? 7 : 8;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_sample_map OUT.bmp SIDE\n");
        return 2;
    }
    const int side = std::atoi(argv[2]);
    if (side < 8 || side > 256) return 2;
    Image image{side, side, std::vector<uint32_t>(size_t(side) * size_t(side))};
    const TerrainPalette& colours = builtInPalette();
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; x += 2) {
            const ColourRef c = colours[size_t(slotAt(x, y, side))];
            image.pixels[size_t(y) * size_t(side) + size_t(x)] = c;
            if (x + 1 < side) image.pixels[size_t(y) * size_t(side) + size_t(x) + 1] = c;
        }
    }
    const std::vector<uint8_t> bytes = encodeBmp24(image);
    std::ofstream(argv[1], std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return 0;
}
