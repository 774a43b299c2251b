#include <windows.h>
#include "app/startup.h"

// No command line and no settings; the previous instance means nothing on Win32.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    return runTilewerk(instance, showCommand);
}
