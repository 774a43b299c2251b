#pragma once
// The file-open dialog the three loading commands share.
#include <windows.h>
#include <commdlg.h>

// Pairs of a description and a pattern, each ended by a zero byte, and one more zero byte.
extern const char bitmapFilter[28];
extern const char scenarioFilter[107];
extern const char savedGameFilter[35];

// The size of every path buffer handed to the chooser.
constexpr DWORD pathBufferSize = 260;

// Runs the dialog owned by owner on an empty path buffer; non-zero when a file was
// chosen, whose path is then in the buffer.
int chooseFile(char* path, const char* filter, DWORD bufferSize, HWND owner);

// The dialog itself: GetOpenFileNameA. Tests hand a path in through it.
using OpenFileDialog = BOOL(APIENTRY*)(LPOPENFILENAMEA);
extern OpenFileDialog openFileDialog;
