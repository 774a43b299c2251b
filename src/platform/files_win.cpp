// Files on Windows: read shared with other readers; replaced through a temporary file of its
// own beside the target, so that a failed write never leaves a broken file in its place and
// two writers never share one temporary file. Through a link, the file it leads to is
// replaced and the link stays; ReplaceFile gives the new file the old one's attributes and
// security (its owner and access list) where the file system allows.
#define _CRT_RAND_S  // rand_s: the system's source of randomness, for the temporary names
#include <stdlib.h>
#include <windows.h>
#include <algorithm>
#include <memory>
#include <optional>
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

// The path of an open file with every link resolved. Looked up at run time: the call came
// with Vista, and a system without it has no links to resolve either. None also for a path
// too long for the buffer; the path is then written as it stands.
std::optional<std::string> finalPathOf(HANDLE file) {
    using FinalPathCall = DWORD(WINAPI*)(HANDLE, LPSTR, DWORD, DWORD);
    const HMODULE kernel = GetModuleHandleA("kernel32.dll");
    const auto call = kernel ? reinterpret_cast<FinalPathCall>(
                                   reinterpret_cast<void*>(GetProcAddress(kernel, "GetFinalPathNameByHandleA")))
                             : nullptr;
    if (!call) return std::nullopt;
    char final[MAX_PATH + 8] = {};
    const DWORD length = call(file, final, sizeof final, 0);  // FILE_NAME_NORMALIZED, VOLUME_NAME_DOS
    if (length == 0 || length >= sizeof final) return std::nullopt;
    return std::string(final, length);
}

// The file that path names, through every link (a symbolic link or a junction) on the way,
// as the system gives its final path; exists says whether there is one. None, with the
// reason, when it is not a file on disk (a folder, a device such as NUL or CON, a pipe) or
// a link that leads to nothing. A path where nothing is names a new file, made there.
std::optional<std::string> fileToReplace(const std::string& path, bool& exists, std::string& whyNot) {
    exists = false;
    FileHandle file(CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.isOpen()) {
        const DWORD error = GetLastError();
        const DWORD attributes = GetFileAttributesA(path.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
            whyNot = "it is a link that leads to nothing";
            return std::nullopt;
        }
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return path;
        whyNot = systemReason(error);
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileType(file.get()) != FILE_TYPE_DISK || !GetFileInformationByHandle(file.get(), &information)) {
        whyNot = "not a regular file";
        return std::nullopt;
    }
    if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        whyNot = "is a folder";
        return std::nullopt;
    }
    exists = true;
    return finalPathOf(file.get()).value_or(path);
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

// Windows keeps its own rules for what may be replaced, and tells nothing beyond success.
bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& whyNot, std::string& warning) {
    warning.clear();
    return replaceFile(path, bytes, whyNot);
}

bool replaceFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& whyNot) {
    bool exists = false;
    const std::optional<std::string> target = fileToReplace(path, exists, whyNot);
    if (!target) return false;
    std::string temporary;
    FileHandle file(createTemporary(*target, temporary, whyNot));
    if (!file.isOpen()) return false;
    if (writeWhole(file, bytes, whyNot)) {
        if (exists && ReplaceFileA(target->c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                                   nullptr))
            return true;
        // A file system without ReplaceFile, or a replace that took the old file away but
        // could not rename the new one: the new file is moved into place as it is.
        if (MoveFileExA(temporary.c_str(), target->c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
        whyNot = systemReason(GetLastError());
    }
    file.close();
    DeleteFileA(temporary.c_str());
    return false;
}

}  // namespace platform
