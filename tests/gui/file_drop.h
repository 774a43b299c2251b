#pragma once
// Files dropped on the window as the shell hands them over: a DROPFILES block followed by the
// paths, each ended by a zero, and one zero more. The window frees the block (DragFinish).
#include <windows.h>
#include <shlobj.h>
#include <cstring>
#include <string>
#include <vector>

inline HDROP dropOf(const std::vector<std::string>& paths) {
    std::string names;
    for (const std::string& path : paths) names += path + '\0';
    names += '\0';
    const HGLOBAL block = GlobalAlloc(GHND, sizeof(DROPFILES) + names.size());
    auto* head = static_cast<DROPFILES*>(GlobalLock(block));
    head->pFiles = sizeof(DROPFILES);
    head->fWide = FALSE;
    std::memcpy(reinterpret_cast<char*>(head) + sizeof(DROPFILES), names.data(), names.size());
    GlobalUnlock(block);
    return static_cast<HDROP>(block);
}
