#include <windows.h>
#include <cstdlib>
#include <string>
#include <vector>
#include "app/main_window.h"

// The command line names the files to open, if any ("Open with" names one); the previous
// instance means nothing on Win32. The runtime has split the line into arguments, quotes
// and all.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    std::vector<std::string> files;
    for (int i = 1; i < __argc; ++i) files.push_back(__argv[i]);
    return runTilewerk(instance, showCommand, files);
}
