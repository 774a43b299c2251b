// Draws the window's icons, a map tile (an island with beach, grass, forest, hills and a
// snowy peak in a sea), in the sixteen standard colours, and writes them as .ico files:
//   make_icons OUT_DIR  ->  OUT_DIR/tilewerk.ico (32 x 32 and 16 x 16)
//                           OUT_DIR/tilewerk-small.ico (16 x 16)
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The sixteen colours every display can show, as the icon's colour table (red, green, blue).
constexpr uint8_t standardColours[16][3] = {
    {0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
enum Ink : uint8_t { black = 0, forest = 2, hills = 3, deepSea = 4, rock = 8, grass = 10, beach = 11, sea = 12, snow = 15 };

double distance(double u, double v, double cu, double cv) {
    return std::hypot(u - cu, v - cv);
}

uint8_t inkAt(int x, int y, int side) {
    if (x == 0 || y == 0 || x == side - 1 || y == side - 1) return black;  // the tile's edge
    const double u = (x + 0.5) / side, v = (y + 0.5) / side;
    const double angle = std::atan2(v - 0.52, u - 0.47);
    const double shore = distance(u, v, 0.47, 0.52) / (1.0 + 0.18 * std::sin(3 * angle + 0.6));
    if (shore > 0.40) return distance(u, v, 0.5, 0.5) > 0.56 ? deepSea : sea;
    if (shore > 0.31) return beach;
    const double peak = distance(u, v, 0.56, 0.40);
    if (peak < 0.07) return snow;
    if (peak < 0.13) return rock;
    if (peak < 0.20) return hills;
    return u + v < 0.95 ? grass : forest;
}

void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// One icon image: info header (height doubled for the mask), colour table, 4-bit colour
// rows and the 1-bit transparency mask, both bottom-up with rows padded to 4 bytes.
std::vector<uint8_t> iconImage(int side) {
    const uint32_t colourRow = uint32_t((side * 4 + 31) / 32 * 4);
    const uint32_t maskRow = uint32_t((side + 31) / 32 * 4);
    std::vector<uint8_t> out;
    for (uint32_t v : {40u, uint32_t(side), uint32_t(side * 2), 1u | (4u << 16), 0u,
                       (colourRow + maskRow) * side, 0u, 0u, 16u, 0u})
        put32(out, v);
    for (const auto& c : standardColours) out.insert(out.end(), {c[2], c[1], c[0], 0});
    for (int y = side - 1; y >= 0; --y) {
        std::vector<uint8_t> row(colourRow, 0);
        for (int x = 0; x < side; ++x) row[size_t(x / 2)] |= uint8_t(inkAt(x, y, side) << (x % 2 ? 0 : 4));
        out.insert(out.end(), row.begin(), row.end());
    }
    out.insert(out.end(), maskRow * side, 0);  // every pixel opaque
    return out;
}

bool writeIcon(const std::string& path, const std::vector<int>& sides) {
    std::vector<std::vector<uint8_t>> images;
    for (int side : sides) images.push_back(iconImage(side));
    std::vector<uint8_t> out;
    put16(out, 0);
    put16(out, 1);  // an icon, not a cursor
    put16(out, uint32_t(sides.size()));
    uint32_t offset = uint32_t(6 + 16 * sides.size());
    for (size_t i = 0; i < sides.size(); ++i) {
        out.insert(out.end(), {uint8_t(sides[i]), uint8_t(sides[i]), 16, 0});
        put16(out, 1);
        put16(out, 4);
        put32(out, uint32_t(images[i].size()));
        put32(out, offset);
        offset += uint32_t(images[i].size());
    }
    for (const auto& image : images) out.insert(out.end(), image.begin(), image.end());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    return bool(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons OUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    const bool ok = writeIcon(dir + "/tilewerk.ico", {32, 16}) && writeIcon(dir + "/tilewerk-small.ico", {16});
    if (!ok) std::fprintf(stderr, "make_icons: cannot write into %s\n", dir.c_str());
    return ok ? 0 : 1;
}
