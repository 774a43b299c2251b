#pragma once
// The file dialogs: the file-open dialog the three loading commands share, exactly as it
// always was, and beside it the dialogs of the new items, which choose where to write and
// leave the working directory as it is; and the two questions about a chosen path that the
// window asks the system.
#include <windows.h>
#include <commdlg.h>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Pairs of a description and a pattern, each ended by a zero byte, and one more zero byte.
extern const char bitmapFilter[28];
// "Load Bitmap": the bitmap filter as it always was, first and selected, then PNG pictures.
extern const char loadBitmapFilter[52];
extern const char scenarioFilter[107];
extern const char savedGameFilter[35];
// "Generate Map As...": the last edition's scenarios first, then the first edition's.
extern const char scenarioOutputFilter[67];
constexpr DWORD lastEditionType = 1, firstEditionType = 2;  // the pairs' 1-based numbers
// The options dialog's features: a features bitmap (BMP or PNG) or a last-edition scenario.
extern const char featuresSourceFilter[137];

// The size of every path buffer handed to the chooser.
constexpr DWORD pathBufferSize = 260;

// Runs the dialog owned by owner on an empty path buffer; non-zero when a file was
// chosen, whose path is then in the buffer.
int chooseFile(char* path, const char* filter, DWORD bufferSize, HWND owner);

// The dialog itself: GetOpenFileNameA. Tests hand a path in through it.
using OpenFileDialog = BOOL(APIENTRY*)(LPOPENFILENAMEA);
extern OpenFileDialog openFileDialog;
// The save dialog of the new items: GetSaveFileNameA. Tests hand a path in through it.
extern OpenFileDialog saveFileDialog;

// A save dialog (title, filter) opening in folder with the name offered. It asks before an
// existing file is replaced, unless the caller asks about each file it writes itself. The
// chosen path and the number of the type chosen; none when cancelled.
struct SaveChoice {
    std::string path;
    DWORD type;
};
enum class Overwriting { askedByDialog, askedByCaller };
std::optional<SaveChoice> chooseOutput(HWND owner, const char* title, const char* filter, const char* extension,
                                       const std::string& folder, const std::string& name,
                                       Overwriting overwriting = Overwriting::askedByDialog);
// An open dialog for a file to read that leaves the working directory as it is.
std::optional<std::string> chooseInput(HWND owner, const char* filter, const std::string& folder);

// The path made whole against the working directory of this moment (itself where it cannot be).
std::string wholePath(const std::string& path);
// Makes the folder of the file at path the working directory, as the load commands' dialog
// does for a file it returns.
void enterFolderOf(const std::string& path);
// Whether the path names an existing file that is no folder.
bool isRegularFile(const std::string& path);
// Up to the first count bytes of a file (fewer for a shorter file, none for one that cannot
// be read), however long the file is.
std::vector<uint8_t> fileHead(const std::string& path, size_t count);
