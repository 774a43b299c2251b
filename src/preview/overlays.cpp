#include "preview/overlays.h"

// Filled in with the player overlays.
void refreshOverlays() {}
