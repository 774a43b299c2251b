// Reading and replacing files through the Windows side of the platform seam.
#include <algorithm>
#include <fstream>
#include "platform/platform.h"
#include "window_test_support.h"

using namespace gui_testing;
namespace fs = std::filesystem;

namespace {

class FilesTest : public WindowTest {
protected:
    std::string path(const std::string& name) const { return (folder() / name).string(); }
    std::vector<fs::path> namesInFolder() const {
        std::vector<fs::path> names;
        for (const auto& entry : fs::directory_iterator(folder())) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
};

std::vector<uint8_t> counting(size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = uint8_t(i * 7 + i / 251);
    return bytes;
}

HANDLE openElsewhere(const std::string& path, DWORD access, DWORD sharing) {
    return CreateFileA(path.c_str(), access, sharing, nullptr, OPEN_EXISTING, 0, nullptr);
}

TEST_F(FilesTest, ReadGivesTheWholeFileOrNothing) {
    const std::vector<uint8_t> big = counting(3 * 1024 * 1024 + 5);  // more than one read
    ASSERT_TRUE(platform::replaceFile(path("big.bin"), big));
    std::ofstream(path("empty.bin"));
    fs::create_directory(folder() / "folder");
    EXPECT_EQ(platform::readFile(path("big.bin")), big);
    EXPECT_EQ(platform::readFile(path("empty.bin")), std::vector<uint8_t>{});
    EXPECT_EQ(platform::readFile(path("missing.bin")), std::nullopt);
    EXPECT_EQ(platform::readFile(path("folder")), std::nullopt);
}

// A device may never end or may wait: only files on disk are read, and the reason says so.
TEST_F(FilesTest, ReadRefusesDevicesAndGivesTheReason) {
    std::string whyNot;
    EXPECT_EQ(platform::readFile("NUL", whyNot), std::nullopt);
    EXPECT_EQ(whyNot, "not a regular file");
    EXPECT_EQ(platform::readFile(path("missing.bin"), whyNot), std::nullopt);
    EXPECT_FALSE(whyNot.empty());
    fs::create_directory(folder() / "taken.bic");
    EXPECT_FALSE(platform::replaceFile(path("taken.bic"), counting(10), whyNot));
    EXPECT_EQ(whyNot, "is a folder");
}

TEST_F(FilesTest, ReadSharesWithReadersButNotWithWriters) {
    ASSERT_TRUE(platform::replaceFile(path("map.bmp"), counting(100)));
    const HANDLE reader = openElsewhere(path("map.bmp"), GENERIC_READ, FILE_SHARE_READ);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    EXPECT_EQ(platform::readFile(path("map.bmp")), counting(100));
    CloseHandle(reader);
    const HANDLE writer = openElsewhere(path("map.bmp"), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    EXPECT_EQ(platform::readFile(path("map.bmp")), std::nullopt);
    CloseHandle(writer);
}

// The limit is 1 GiB (2^30 bytes); sizes a 32-bit count would wrap are refused as well.
TEST_F(FilesTest, ReadRefusesAFileBeyondTheLimitBeforeReadingIt) {
    for (const LONGLONG size : {(LONGLONG(1) << 30) + 1, LONGLONG(1) << 31, (LONGLONG(1) << 32) + 1}) {
        SCOPED_TRACE(size);
        // Sparse: the size is set, no bytes are written.
        const HANDLE file = CreateFileA(path("huge.bin").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        LARGE_INTEGER end;
        end.QuadPart = size;
        const bool sized = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
        CloseHandle(file);
        ASSERT_TRUE(sized);
        std::string whyNot;
        EXPECT_EQ(platform::readFile(path("huge.bin"), whyNot), std::nullopt);
        EXPECT_EQ(whyNot, "larger than the 1 GB a game file or bitmap may have");
    }
}

TEST_F(FilesTest, ReplaceWritesAllBytesOrLeavesEverythingAsItWas) {
    EXPECT_TRUE(platform::replaceFile(path("out.bic"), counting(5000)));
    EXPECT_EQ(fileBytes(folder() / "out.bic"), counting(5000));
    EXPECT_TRUE(platform::replaceFile(path("out.bic"), counting(10)));
    EXPECT_EQ(fileBytes(folder() / "out.bic"), counting(10));

    // A target that cannot be replaced: a folder of that name, and a folder that is missing.
    fs::create_directory(folder() / "taken.bic");
    EXPECT_FALSE(platform::replaceFile(path("taken.bic"), counting(10)));
    EXPECT_TRUE(fs::is_directory(folder() / "taken.bic"));
    EXPECT_FALSE(platform::replaceFile(path("missing/out.bic"), counting(10)));
    // No temporary file is left behind, whichever way it went.
    EXPECT_EQ(namesInFolder(), (std::vector<fs::path>{"out.bic", "taken.bic"}));
}

// A device is no file to replace: nothing is made beside it, or anywhere.
TEST_F(FilesTest, ReplaceRefusesDevices) {
    std::string whyNot;
    EXPECT_FALSE(platform::replaceFile("NUL", counting(10), whyNot));
    EXPECT_EQ(whyNot, "not a regular file");
    EXPECT_FALSE(platform::replaceFile(path("NUL"), counting(10), whyNot));
    EXPECT_EQ(whyNot, "not a regular file");
    EXPECT_TRUE(namesInFolder().empty());
}

}  // namespace
