#include "cli/file_path.h"

// A POSIX path is bytes; u8path takes them as they are.
std::filesystem::path filePath(const std::string& name) {
    return std::filesystem::u8path(name);
}
