#pragma once
// A palette image painted in the built-in colours: a swatch around each sample point (the
// sixteen slots, then marsh and volcano), large enough for a person to pick the colour
// from, on white.
#include "image/image.h"

Image makePaletteImage();
