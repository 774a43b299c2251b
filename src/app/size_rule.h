#pragma once
#include <windows.h>

// The map view fills the client area right of the 200-pixel panel; a client narrower
// than the panel gives the view the whole width, which then lies outside the client.
void applySizeRule(LPARAM clientSize);
