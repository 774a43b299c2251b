#pragma once
#include <windows.h>

// Start-up up to the message loop: the window texts, the class, the main window and the
// accelerator table. False when the main window could not be made.
bool startMainWindow(HINSTANCE instance, int showCommand);
// The whole run: start-up, then the message loop. The exit code.
int runTilewerk(HINSTANCE instance, int showCommand);
