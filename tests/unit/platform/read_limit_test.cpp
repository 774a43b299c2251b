// A file larger than 1 GiB is refused by its size before a byte of it is read: sparse files
// of such sizes cost no disk and no memory. The sizes beyond the limit include those that a
// size kept in 32 bits would turn into a small or negative number.
#include <gtest/gtest.h>
#include <filesystem>
#include "platform/platform.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

constexpr uint64_t gibibyte = 1073741824;  // 2^30

TEST(ReadLimit, AFileLargerThanOneGibibyteIsRefusedBeforeItIsRead) {
    testing_support::ScratchFolder folder;
    const std::string path = folder.file("huge.sav");
    for (const uint64_t size : {gibibyte + 1, 2 * gibibyte, 4 * gibibyte + 1}) {
        SCOPED_TRACE(size);
        testing_support::writeBytes(path, {});
        std::error_code error;
        fs::resize_file(path, size, error);  // sparse: the size is set, nothing is written
        if (error) GTEST_SKIP() << "this file system makes no file of " << size << " bytes: " << error.message();
        ASSERT_EQ(fs::file_size(path), size);
        std::string whyNot;
        EXPECT_EQ(platform::readFile(path, whyNot), std::nullopt);
        EXPECT_EQ(whyNot, "larger than the 1 GB a game file or bitmap may have");
    }
}

}  // namespace
