#include "app/message_loop.h"

HACCEL acceleratorTable = nullptr;

int runMessageLoop() {
    MSG message{};
    for (;;) {
        const BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got == 0) return static_cast<int>(message.wParam);
        if (got < 0) return 0;
        // Offered to the window the message is for, so Alt+"?" in a focused control goes
        // to that control (which ignores it) rather than to the main window.
        if (TranslateAcceleratorA(message.hwnd, acceleratorTable, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}
