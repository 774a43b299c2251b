#pragma once
// Start-up and the tool's frame: the window texts, the class, the main window with its side
// panel of controls and the map view, the accelerator table and the message loop.
#include <windows.h>
#include <string>
#include <vector>
#include "platform/window_handles_win.h"

extern HINSTANCE appInstance;
extern char windowTitle[100];      // string 103, "Map"
extern char windowClassName[100];  // string 109, "MAP"
// mainWindow, mapView, playerSelector, showUnitsBox, showCitiesBox and showFeaturesBox: see
// platform/window_handles_win.h, where the layers below the shell read them.

// Accelerator table 109, loaded at start-up.
extern HACCEL acceleratorTable;
// The palette image read at start-up, whole (none read: where it was looked for), which the
// new File items never write over.
extern std::string paletteFilePath;

// The main window class; the result is not used, as a failure shows when the window
// cannot be created.
void registerMainClass(HINSTANCE instance);
// Creates the main window and its children, takes the map view's drawing context, loads
// the palette, makes the surfaces and shows the window. 1 when the window exists.
int createMainWindow(HINSTANCE instance, int showCommand);

// Start-up up to the message loop: the window texts, the class, the main window and the
// accelerator table. False when the main window could not be made. Files named on the
// command line ("Tilewerk.exe FILE", as "Open with" starts it) are then opened, each by its
// extension; for them the palette is looked for in the working directory and then beside
// the program. Without files, start-up is exactly as it always was.
bool startMainWindow(HINSTANCE instance, int showCommand, const std::vector<std::string>& files = {});
// Runs until the quit message arrives and returns the code it carries.
int runMessageLoop();
// The whole run: start-up, then the message loop. The exit code.
int runTilewerk(HINSTANCE instance, int showCommand, const std::vector<std::string>& files = {});
