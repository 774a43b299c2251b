/*
 * Holds the angle that renderGlobe reads for each frame, starting unturned.
 */
#include "preview/globe.h"

float globeAngle = 0.0f;
