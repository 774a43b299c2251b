#include <windows.h>
#include "app/main_window.h"

// No command line and no settings; the previous instance means nothing on Win32.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    return runTilewerk(instance, showCommand);
}
