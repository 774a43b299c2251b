#include "app/startup.h"
#include "app/main_window.h"
#include "app/message_loop.h"
#include "resource.h"

bool startMainWindow(HINSTANCE instance, int showCommand) {
    LoadStringA(instance, IDS_APP_TITLE, windowTitle, sizeof windowTitle);
    LoadStringA(instance, IDC_MAP, windowClassName, sizeof windowClassName);
    registerMainClass(instance);
    if (!createMainWindow(instance, showCommand)) return false;
    acceleratorTable = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(IDC_MAP));
    return true;
}

int runTilewerk(HINSTANCE instance, int showCommand) {
    // A window that cannot be made is not reported: there is nothing to report it in.
    if (!startMainWindow(instance, showCommand)) return 0;
    return runMessageLoop();
}
