// The version resource of Tilewerk.exe: the one version of CMakeLists.txt, as Windows shows
// it in the file's properties.
#include <windows.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "tilewerk_version.h"
#include "window_test_support.h"

namespace {

// Reads one string of the version block and gives an empty string when it is not there. Only the
// one language and code page table named in the path is searched, so a string stored under another
// key reads as missing too.
std::string stringValue(const std::vector<char>& block, const char* name) {
    char* value = nullptr;
    UINT length = 0;
    const std::string path = std::string("\\StringFileInfo\\040904E4\\") + name;
    if (!VerQueryValueA(block.data(), path.c_str(), reinterpret_cast<void**>(&value), &length) || !value) return "";
    // The query set value to a place inside the block; copying the text here lets the result
    // outlive the block.
    return std::string(value);
}

TEST(VersionTest, TheExeCarriesTheProjectVersionAndName) {
    const std::string exe = gui_testing::hostPath(TILEWERK_EXE_PATH);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(exe.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version resource in " << exe;
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfoA(exe.c_str(), 0, size, block.data()));
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_NE(fixed, nullptr);
    // Each DWORD packs two 16-bit parts, so a version 0.2.0 gives 0x00000002 here and 0 in low,
    // whose fourth part stays zero.
    const DWORD high = DWORD(TILEWERK_VERSION_MAJOR) << 16 | TILEWERK_VERSION_MINOR;
    const DWORD low = DWORD(TILEWERK_VERSION_PATCH) << 16;
    EXPECT_EQ(fixed->dwFileVersionMS, high);
    EXPECT_EQ(fixed->dwFileVersionLS, low);
    EXPECT_EQ(fixed->dwProductVersionMS, high);
    EXPECT_EQ(fixed->dwProductVersionLS, low);
    EXPECT_EQ(stringValue(block, "FileVersion"), "0.2.0");
    EXPECT_EQ(stringValue(block, "ProductVersion"), TILEWERK_VERSION_STRING);
    EXPECT_EQ(stringValue(block, "ProductName"), "Tilewerk");
    EXPECT_FALSE(stringValue(block, "FileDescription").empty());
}

}  // namespace
