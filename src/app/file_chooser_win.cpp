#include "app/file_chooser.h"
#include <cstddef>

const char bitmapFilter[28] = "Bitmap Files (*.bmp)\0*.bmp\0";
// The first pair stays the one selected when the dialog opens; the second lets a user pick
// the later editions' scenario files, which the reader takes too.
const char scenarioFilter[107] =
    "Civ3 Scenario Files (*.bic)\0*.bic\0"
    "Civ3 Scenario Files, all editions (*.bic;*.bix;*.biq)\0*.bic;*.bix;*.biq\0";
const char savedGameFilter[35] = "Civ3 Savegame Files (*.sav)\0*.sav\0";

OpenFileDialog openFileDialog = GetOpenFileNameA;

// The record as the oldest dialogs know it, without the reserved fields and the extended
// flags at its end.
static_assert(offsetof(OPENFILENAMEA, lpTemplateName) + sizeof(LPCSTR) == 76);

int chooseFile(char* path, const char* filter, DWORD bufferSize, HWND owner) {
    OPENFILENAMEA record{};
    record.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
    record.hwndOwner = owner;
    record.lpstrFilter = filter;
    record.lpstrFile = path;
    record.nMaxFile = bufferSize;
    record.lpstrTitle = "Open";
    // No OFN_NOCHANGEDIR: the chosen folder becomes the working directory, where
    // "Generate Map" then writes.
    record.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    return openFileDialog(&record) ? 1 : 0;
}
