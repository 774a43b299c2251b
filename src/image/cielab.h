#pragma once
// Colours as a person sees them: CIELAB of an sRGB colour under the D65 white, and the
// distance of two colours there (CIE 1976, "delta E 76"). A distance of about 2.3 is the
// smallest difference most people notice; the palette's closest two terrain colours are
// 11.8 apart, while a palette colour stored in 16 bits (RGB565) moves by at most 5.7.
#include "image/colour.h"

struct Lab {
    double l = 0;  // lightness, 0 (black) to 100 (white)
    double a = 0;  // green (negative) to red (positive)
    double b = 0;  // blue (negative) to yellow (positive)
};

// The high byte of the colour reference is ignored: only red, green and blue count.
Lab labOf(ColourRef colour);
double deltaE76(const Lab& first, const Lab& second);
double deltaE76(ColourRef first, ColourRef second);
