#pragma once
// Shared by the unit tests: a clean program state for each test, a scratch folder, and
// small file helpers.
#include <gtest/gtest.h>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>
#include "image/image.h"

namespace testing_support {

// Puts every piece of program-wide state back to its start-up value.
void resetProgramState();

// A fresh empty folder under the system's temporary folder, removed again at the end.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

std::vector<uint8_t> readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);
// A picture of one colour.
Image solidImage(int32_t width, int32_t height, uint32_t colour);
// Writes the picture as a 24-bit bitmap file.
void writeBitmap(const std::string& path, const Image& image);

// Reads little-endian integers out of a byte buffer, for checking file layouts.
int32_t int32At(const std::vector<uint8_t>& bytes, size_t offset);
int16_t int16At(const std::vector<uint8_t>& bytes, size_t offset);

// Every test that touches program-wide state derives from this.
class ProgramStateTest : public ::testing::Test {
protected:
    void SetUp() override { resetProgramState(); }
    void TearDown() override { resetProgramState(); }
};

}  // namespace testing_support
