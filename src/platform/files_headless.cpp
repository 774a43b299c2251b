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
    std::ifstream in(fs::u8path(path), std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0 || uint64_t(size) > maxReadableFileSize) return std::nullopt;
    in.seekg(0, std::ios::beg);
    // Filled piece by piece through a small buffer that stays in cache, never zero-filled
    // first: sizing the vector up front would write every byte once before the read
    // writes it again.
    constexpr size_t pieceSize = size_t(64) << 10;
    const size_t total = static_cast<size_t>(size);
    std::vector<uint8_t> bytes;
    std::unique_ptr<char[]> piece;
    try {
        bytes.reserve(total);
        piece.reset(new char[pieceSize]);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    while (bytes.size() < total) {
        const size_t want = std::min(pieceSize, total - bytes.size());
        if (!in.read(piece.get(), std::streamsize(want))) return std::nullopt;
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
