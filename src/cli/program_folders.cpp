#include "cli/program_folders.h"
#include <unistd.h>
#include <filesystem>
#include <system_error>

std::string currentFolder() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    return error ? std::string() : folder.string();
}

// The kernel's name of the program's file: whole, with every link resolved, however the
// program was started.
std::string programFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !program.is_absolute()) return {};
    return program.parent_path().string();
}

std::string pathInFolder(const std::string& folder, const std::string& name) {
    return (std::filesystem::u8path(folder) / std::filesystem::u8path(name)).lexically_normal().string();
}
