// On Windows the standard library's paths are UTF-16, and a char string given to it is
// taken as UTF-8: a name in the ANSI code page with a letter beyond ASCII would be refused
// with an exception, or name another file than the one CreateFileA opens. The code page's
// own conversion gives the file the single-byte calls open.
#include <windows.h>
#include "cli/file_path.h"

std::filesystem::path filePath(const std::string& name) {
    if (name.empty()) return {};
    const int length = MultiByteToWideChar(CP_ACP, 0, name.data(), int(name.size()), nullptr, 0);
    if (length <= 0) return {};
    std::wstring wide(size_t(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, name.data(), int(name.size()), wide.data(), length);
    return std::filesystem::path(wide);
}
