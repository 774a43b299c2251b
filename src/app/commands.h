#pragma once
#include <windows.h>

// A menu command, accelerator or control notification: the id in the low word of wParam,
// the notification code in the high word. Unknown ids go to the default procedure.
LRESULT runCommand(HWND window, WPARAM wParam, LPARAM lParam);
