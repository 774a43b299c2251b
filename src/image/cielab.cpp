#include "image/cielab.h"
#include <array>
#include <cmath>

namespace {

// sRGB's transfer curve undone: the channel as linear light, 0 to 1. Of 256 values, worked
// out once: a picture of many colours asks it of every pixel.
double linearOf(uint8_t channel) {
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (size_t v = 0; v < t.size(); ++v) {
            const double c = double(v) / 255.0;
            t[v] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table[channel];
}

// CIELAB's cube root, with its straight piece near black where the root is too steep.
double labCurve(double t) {
    constexpr double delta = 6.0 / 29.0;
    return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
}

}  // namespace

Lab labOf(ColourRef colour) {
    const double r = linearOf(redOf(colour));
    const double g = linearOf(greenOf(colour));
    const double b = linearOf(blueOf(colour));
    // sRGB to XYZ (IEC 61966-2-1), each over the D65 white's own value.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    const double fx = labCurve(x), fy = labCurve(y), fz = labCurve(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double deltaE76(const Lab& first, const Lab& second) {
    const double dl = first.l - second.l, da = first.a - second.a, db = first.b - second.b;
    return std::sqrt(dl * dl + da * da + db * db);
}

double deltaE76(ColourRef first, ColourRef second) {
    return deltaE76(labOf(first), labOf(second));
}
