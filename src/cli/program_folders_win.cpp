// The single-byte calls give the folders in the ANSI code page, the text every file name
// of the console program is in (file_path_win.cpp).
#include <windows.h>
#include <string>
#include "cli/program_folders.h"

namespace {

// The text of a call that fills a buffer and says how long its text is, or would be.
template <typename Call>
std::string calledText(Call call) {
    std::string text(MAX_PATH, '\0');
    for (int tries = 0; tries < 4; ++tries) {
        const DWORD length = call(text.data(), DWORD(text.size()));
        if (length == 0) return {};
        if (length < text.size()) return text.substr(0, length);
        text.resize(text.size() * 8);  // a path longer than MAX_PATH
    }
    return {};
}

}  // namespace

std::string currentFolder() {
    // The length it asks for counts the terminating NUL; one it gives does not.
    return calledText([](char* buffer, DWORD size) { return GetCurrentDirectoryA(size, buffer); });
}

std::string programFolder() {
    // A path cut to the buffer gives the buffer's size; a whole one its length.
    const std::string program =
        calledText([](char* buffer, DWORD size) { return GetModuleFileNameA(nullptr, buffer, size); });
    const size_t separator = program.find_last_of("\\/");
    return separator == std::string::npos ? std::string() : program.substr(0, separator);
}

std::string pathInFolder(const std::string& folder, const std::string& name) {
    std::string path = folder;
    if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
    for (const char c : name) path += c == '/' ? '\\' : c;
    return path;
}
