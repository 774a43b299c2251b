#include "app/file_chooser.h"
#include <cstddef>
#include <cstring>
#include "app/file_names.h"

const char bitmapFilter[28] = "Bitmap Files (*.bmp)\0*.bmp\0";
const char loadBitmapFilter[52] = "Bitmap Files (*.bmp)\0*.bmp\0PNG Files (*.png)\0*.png\0";
// The first pair stays the one selected when the dialog opens; the second lets a user pick
// the later editions' scenario files, which the reader takes too.
const char scenarioFilter[107] =
    "Civ3 Scenario Files (*.bic)\0*.bic\0"
    "Civ3 Scenario Files, all editions (*.bic;*.bix;*.biq)\0*.bic;*.bix;*.biq\0";
const char savedGameFilter[35] = "Civ3 Savegame Files (*.sav)\0*.sav\0";
const char scenarioOutputFilter[67] = "Civ3 Conquests Scenario (*.biq)\0*.biq\0Civ3 Scenario (*.bic)\0*.bic\0";

const char featuresSourceFilter[137] =
    "Features (*.bmp;*.png;*.biq)\0*.bmp;*.png;*.biq\0Bitmap Files (*.bmp)\0*.bmp\0PNG Files (*.png)\0*.png\0"
    "Civ3 Conquests Scenario (*.biq)\0*.biq\0";

OpenFileDialog openFileDialog = GetOpenFileNameA;
OpenFileDialog saveFileDialog = GetSaveFileNameA;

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
    if (!openFileDialog(&record)) return 0;
    // The dialog changes the working directory only for a file reached by browsing: Wine's
    // leaves it where it was for a whole path typed in. Entered here, "Generate Map" writes
    // beside the chosen file however it was chosen. The loader opens the path once the
    // folder has changed, so a path relative to the folder left (a tool's or a test's
    // choice) is made whole first.
    const std::string whole = wholePath(path);
    if (whole.size() < bufferSize) std::memcpy(path, whole.c_str(), whole.size() + 1);
    enterFolderOf(path);
    return 1;
}

namespace {

// The record of the new dialogs: the whole of today's record, so that the dialog shows as
// the system's others do. OFN_NOCHANGEDIR keeps the working directory where "Generate Map"
// and "Generate Map (later editions)" write, whatever folder these dialogs visit.
OPENFILENAMEA newDialogRecord(HWND owner, const char* filter, char* path, const std::string& folder) {
    OPENFILENAMEA record{};
    record.lStructSize = sizeof record;
    record.hwndOwner = owner;
    record.lpstrFilter = filter;
    record.nFilterIndex = 1;
    record.lpstrFile = path;
    record.nMaxFile = pathBufferSize;
    record.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    record.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    return record;
}

}  // namespace

std::optional<SaveChoice> chooseOutput(HWND owner, const char* title, const char* filter, const char* extension,
                                       const std::string& folder, const std::string& name, Overwriting overwriting) {
    char path[pathBufferSize] = {};
    if (name.size() < pathBufferSize) std::memcpy(path, name.c_str(), name.size());
    OPENFILENAMEA record = newDialogRecord(owner, filter, path, folder);
    record.lpstrTitle = title;
    record.lpstrDefExt = extension;
    if (overwriting == Overwriting::askedByDialog) record.Flags |= OFN_OVERWRITEPROMPT;
    if (!saveFileDialog(&record)) return std::nullopt;
    return SaveChoice{path, record.nFilterIndex};
}

std::optional<std::string> chooseInput(HWND owner, const char* filter, const std::string& folder) {
    char path[pathBufferSize] = {};
    OPENFILENAMEA record = newDialogRecord(owner, filter, path, folder);
    record.lpstrTitle = "Open";
    record.Flags |= OFN_FILEMUSTEXIST;
    if (!openFileDialog(&record)) return std::nullopt;
    return std::string(path);
}

std::string wholePath(const std::string& path) {
    char whole[MAX_PATH] = "";
    const DWORD length = GetFullPathNameA(path.c_str(), sizeof whole, whole, nullptr);
    return length > 0 && length < sizeof whole ? std::string(whole) : path;
}

void enterFolderOf(const std::string& path) {
    const std::string folder = folderOf(wholePath(path));
    if (!folder.empty()) SetCurrentDirectoryA(folder.c_str());
}

bool isRegularFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::vector<uint8_t> fileHead(const std::string& path, size_t count) {
    std::vector<uint8_t> head(count);
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    DWORD got = 0;
    if (!ReadFile(file, head.data(), DWORD(count), &got, nullptr)) got = 0;
    CloseHandle(file);
    head.resize(got);
    return head;
}
