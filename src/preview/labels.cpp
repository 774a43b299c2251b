#include "preview/labels.h"

int32_t labelShown = 0;

// Filled in with the tile labels.
void labelUnits(int32_t, int32_t) {}
void labelCity(int32_t, int32_t) {}
