#pragma once
// A new empty folder under the temporary folder, with a name no other test has in use.
// Several test programs may run at once (natively and under Wine, which share the
// temporary folder of one prefix), and random_device need not be random everywhere: a
// name counts only when this call is the one that created the folder.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

inline std::filesystem::path makeUniqueFolder(const std::string& prefix) {
    static std::mt19937_64 names(uint64_t(std::random_device{}()) ^
                                 uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::path folder;
    do {
        folder = std::filesystem::temp_directory_path() / (prefix + std::to_string(names()));
    } while (!std::filesystem::create_directory(folder));
    return folder;
}
