#pragma once
#include <windows.h>

// Ticks the shown preview and the zoom, as the menu opens.
void markMenu(HMENU menu);
