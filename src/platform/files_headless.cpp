#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <system_error>
#include "platform/headless_record.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace platform {

std::optional<std::vector<uint8_t>> readFile(const std::string& path) {
    // C stdio rather than a stream: a large fread goes straight to the system's read,
    // where a file stream's reads cost half as much again.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return std::nullopt;
    const long size = std::ftell(file.get());
    if (size < 0 || uint64_t(size) > maxReadableFileSize || std::fseek(file.get(), 0, SEEK_SET) != 0) return std::nullopt;
    // Filled piece by piece through a small buffer that stays in cache, never zero-filled
    // first: sizing the vector up front would write every byte once before the read
    // writes it again.
    constexpr size_t pieceSize = size_t(64) << 10;
    const size_t total = static_cast<size_t>(size);
    std::vector<uint8_t> bytes;
    std::unique_ptr<uint8_t[]> piece;
    try {
        bytes.reserve(total);
        piece.reset(new uint8_t[pieceSize]);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    while (bytes.size() < total) {
        const size_t want = std::min(pieceSize, total - bytes.size());
        // A file that shrank while we read it is a failed read, not a shorter result.
        if (std::fread(piece.get(), 1, want, file.get()) != want) return std::nullopt;
        bytes.insert(bytes.end(), piece.get(), piece.get() + want);
    }
    return bytes;
}

namespace {

fs::path temporaryBeside(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    fs::path name = target.filename();
    name += ".tilewerk-" + std::to_string(counter++) + ".tmp";
    return target.parent_path() / name;
}

bool writeAll(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    size_t count = bytes.size();
    const std::optional<size_t>& limit = headlessRecord().failWritesAfter;
    const bool faulted = limit && *limit < count;
    if (faulted) count = *limit;
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(count));
    out.close();
    return !faulted && out.good();
}

}  // namespace

bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    const fs::path target = fs::u8path(path);
    const fs::path temporary = temporaryBeside(target);
    std::error_code error;
    if (!writeAll(temporary, bytes)) {
        fs::remove(temporary, error);
        return false;
    }
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace platform
