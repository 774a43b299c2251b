#pragma once
// A palette image painted in the built-in colours: a swatch around each sample point (the
// sixteen slots, then marsh and volcano), large enough for a person to pick the colour
// from, on white, and beside each swatch the name of its terrain in the built-in glyphs, so
// that the image is its own legend. The same bytes on every platform.
#include "image/image.h"

Image makePaletteImage();
