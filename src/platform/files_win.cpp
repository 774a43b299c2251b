// Files on Windows: read shared with other readers; replaced through a temporary file
// beside the target, so that a failed write never leaves a broken file in its place.
#include <windows.h>
#include <algorithm>
#include <memory>
#include <new>
#include "platform/platform.h"

namespace platform {

namespace {

class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() { close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    bool isOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return handle_; }
    bool close() {
        const bool closed = !isOpen() || CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

constexpr size_t chunkSize = size_t(1) << 20;
constexpr size_t readPieceSize = size_t(64) << 10;

bool writeWhole(const std::string& path, const std::vector<uint8_t>& bytes) {
    FileHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_FLAG_SEQUENTIAL_SCAN,
                                nullptr));
    if (!file.isOpen()) return false;
    for (size_t done = 0; done < bytes.size();) {
        const DWORD want = static_cast<DWORD>(std::min(chunkSize, bytes.size() - done));
        DWORD wrote = 0;
        if (!WriteFile(file.get(), bytes.data() + done, want, &wrote, nullptr) || wrote != want) return false;
        done += wrote;
    }
    return file.close();
}

std::string temporaryBeside(const std::string& target) {
    static unsigned counter = 0;
    return target + ".tilewerk-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(counter++) + ".tmp";
}

}  // namespace

std::optional<std::vector<uint8_t>> readFile(const std::string& path) {
    FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.isOpen()) return std::nullopt;
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size) || size.QuadPart < 0) return std::nullopt;
    if (static_cast<uint64_t>(size.QuadPart) > maxReadableFileSize) return std::nullopt;
    // Filled piece by piece through a buffer that stays in cache, never zero-filled first:
    // sizing the vector up front would write every byte once before the read writes it.
    const size_t total = static_cast<size_t>(size.QuadPart);
    std::vector<uint8_t> bytes;
    std::unique_ptr<uint8_t[]> piece;
    try {
        bytes.reserve(total);
        piece.reset(new uint8_t[readPieceSize]);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    while (bytes.size() < total) {
        const DWORD want = static_cast<DWORD>(std::min(readPieceSize, total - bytes.size()));
        DWORD got = 0;
        // A file that shrank while we read it is a failed read, not a shorter result.
        if (!ReadFile(file.get(), piece.get(), want, &got, nullptr) || got == 0) return std::nullopt;
        bytes.insert(bytes.end(), piece.get(), piece.get() + got);
    }
    return bytes;
}

bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string temporary = temporaryBeside(path);
    if (writeWhole(temporary, bytes) &&
        MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return true;
    }
    DeleteFileA(temporary.c_str());
    return false;
}

}  // namespace platform
