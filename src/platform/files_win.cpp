// Files on Windows: read shared with other readers; replaced through a temporary file of its
// own beside the target, so that a failed write never leaves a broken file in its place and
// two writers never share one temporary file.
#define _CRT_RAND_S  // rand_s: the system's source of randomness, for the temporary names
#include <stdlib.h>
#include <windows.h>
#include <algorithm>
#include <memory>
#include <new>
#include "platform/platform.h"
#include "platform/temporary_name.h"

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
// How often a fresh random name is tried when the one chosen exists already.
constexpr int namingAttempts = 64;
constexpr size_t readPieceSize = size_t(64) << 10;

std::string systemReason(DWORD error) {
    char text[256] = {};
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                        text, sizeof text, nullptr);
    std::string reason(text, length);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.')) reason.pop_back();
    return reason.empty() ? "system error " + std::to_string(error) : reason;
}

// rand_s draws from the system's generator; the names are therefore not guessable.
std::string randomPart() {
    constexpr size_t letters = sizeof temporaryNameAlphabet - 1;
    std::string part;
    for (size_t i = 0; i < temporaryRandomLength; ++i) {
        unsigned int value = 0;
        if (rand_s(&value) != 0) value = unsigned(GetTickCount()) ^ unsigned(GetCurrentProcessId()) * 2654435761u ^ unsigned(i);
        part += temporaryNameAlphabet[value % letters];
    }
    return part;
}

// CREATE_NEW: an existing file of that name, a link among them, is never opened; another
// name is tried.
HANDLE createTemporary(const std::string& target, std::string& temporary, std::string& whyNot) {
    for (int attempt = 0; attempt < namingAttempts; ++attempt) {
        temporary = temporaryNameFor(target, randomPart());
        const HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_FLAG_SEQUENTIAL_SCAN,
                                        nullptr);
        if (file != INVALID_HANDLE_VALUE) return file;
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            whyNot = systemReason(error);
            return INVALID_HANDLE_VALUE;
        }
    }
    whyNot = systemReason(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
}

bool writeWhole(FileHandle& file, const std::vector<uint8_t>& bytes, std::string& whyNot) {
    for (size_t done = 0; done < bytes.size();) {
        const DWORD want = static_cast<DWORD>(std::min(chunkSize, bytes.size() - done));
        DWORD wrote = 0;
        if (!WriteFile(file.get(), bytes.data() + done, want, &wrote, nullptr) || wrote != want) {
            whyNot = systemReason(GetLastError());
            return false;
        }
        done += wrote;
    }
    if (!FlushFileBuffers(file.get()) || !file.close()) {
        whyNot = systemReason(GetLastError());
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::vector<uint8_t>> readFile(const std::string& path) {
    std::string whyNot;
    return readFile(path, whyNot);
}

std::optional<std::vector<uint8_t>> readFile(const std::string& path, std::string& whyNot) {
    FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file.isOpen()) {
        whyNot = systemReason(GetLastError());
        return std::nullopt;
    }
    // A device or a pipe may never end, or wait for a writer: only files on disk are read.
    if (GetFileType(file.get()) != FILE_TYPE_DISK) {
        whyNot = "not a regular file";
        return std::nullopt;
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size) || size.QuadPart < 0) {
        whyNot = systemReason(GetLastError());
        return std::nullopt;
    }
    if (static_cast<uint64_t>(size.QuadPart) > maxReadableFileSize) {
        whyNot = "larger than the 1 GB a game file or bitmap may have";
        return std::nullopt;
    }
    // Filled piece by piece through a buffer that stays in cache, never zero-filled first:
    // sizing the vector up front would write every byte once before the read writes it.
    const size_t total = static_cast<size_t>(size.QuadPart);
    std::vector<uint8_t> bytes;
    std::unique_ptr<uint8_t[]> piece;
    try {
        bytes.reserve(total);
        piece.reset(new uint8_t[readPieceSize]);
    } catch (const std::bad_alloc&) {
        whyNot = "not enough memory";
        return std::nullopt;
    }
    while (bytes.size() < total) {
        const DWORD want = static_cast<DWORD>(std::min(readPieceSize, total - bytes.size()));
        DWORD got = 0;
        // A file that shrank while we read it is a failed read, not a shorter result.
        if (!ReadFile(file.get(), piece.get(), want, &got, nullptr) || got == 0) {
            whyNot = "the file could not be read to its end";
            return std::nullopt;
        }
        bytes.insert(bytes.end(), piece.get(), piece.get() + got);
    }
    return bytes;
}

bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::string whyNot;
    return replaceFile(path, bytes, whyNot);
}

bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& whyNot) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        whyNot = "is a folder";
        return false;
    }
    std::string temporary;
    FileHandle file(createTemporary(path, temporary, whyNot));
    if (!file.isOpen()) return false;
    if (writeWhole(file, bytes, whyNot)) {
        if (MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
        whyNot = systemReason(GetLastError());
    }
    file.close();
    DeleteFileA(temporary.c_str());
    return false;
}

}  // namespace platform
