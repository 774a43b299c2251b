#include "platform/temporary_name.h"
#include <chrono>
#include <fstream>
#include <random>

namespace platform {

namespace {

// The character after which the file name starts: the last slash, or backslash on Windows
// paths (accepted everywhere: neither is part of a file name we write).
size_t nameStart(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? 0 : slash + 1;
}

uint64_t systemRandom() {
    uint64_t value = 0;
    std::ifstream source("/dev/urandom", std::ios::binary);
    if (source.read(reinterpret_cast<char*>(&value), sizeof value)) return value;
    // Where there is no such device, random_device may itself be a fixed sequence; the clock
    // and an address of this process still tell two writers apart.
    std::random_device device;
    value = (uint64_t(device()) << 32) ^ device();
    value ^= uint64_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    value ^= uint64_t(reinterpret_cast<uintptr_t>(&value)) * 0x9E3779B97F4A7C15u;
    return value;
}

}  // namespace

std::string randomNamePart() {
    constexpr size_t letters = sizeof temporaryNameAlphabet - 1;
    std::mt19937_64 mix(systemRandom());
    std::string part;
    for (size_t i = 0; i < temporaryRandomLength; ++i) part += temporaryNameAlphabet[mix() % letters];
    return part;
}

std::string temporaryNameFor(const std::string& target, const std::string& randomPart) {
    const size_t start = nameStart(target);
    const std::string suffix = ".tilewerk-" + randomPart + ".tmp";
    if (target.size() - start + suffix.size() <= longestFileName) return target + suffix;
    return target.substr(0, start) + suffix;
}

}  // namespace platform
