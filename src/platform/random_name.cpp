// The random part of the headless seam's temporary names. Kept apart from the naming rule,
// which the Windows program shares, so that the program does not carry a file stream and a
// random engine for a name that rand_s gives it (files_win.cpp).
#include <chrono>
#include <cstdint>
#include <fstream>
#include <random>
#include "platform/temporary_name.h"

namespace platform {

namespace {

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

}  // namespace platform
