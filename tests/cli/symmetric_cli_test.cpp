// convert and check --symmetric on the command line: a map that mirror completed is written
// (and checked) with its starts in mirrored pairs; the sample map as painted is not
// symmetric and is refused, naming a tile and its partner; an axis of no name is a usage
// error.
#include <gtest/gtest.h>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include "cli_runner.h"
#include "image/bmp_decoder.h"

namespace {

namespace fs = std::filesystem;

class SymmetricCli : public CliFolderTest {
protected:
    void SetUp() override {
        CliFolderTest::SetUp();
        fs::copy_file(fs::path(TILEWERK_DATA_DIR) / "samples" / "island-100.bmp", folder / "island.bmp");
    }
};

TEST_F(SymmetricCli, ConvertsAndChecksAMirroredMapOnEachAxis) {
    for (const char* axis : {"lr", "tb", "rot180", "quad"}) {
        const std::string a(axis);
        ASSERT_EQ(run("mirror island.bmp --axis " + a + " -o " + a + ".bmp").exitCode, 0) << a;
        const CliResult convert = run("convert " + a + ".bmp --edition last -o " + a + ".biq --symmetric " + a);
        EXPECT_EQ(convert.exitCode, 0) << a << ": " << convert.err;
        EXPECT_NE(convert.out.find("8 start locations"), std::string::npos) << a << ": " << convert.out;
        const CliResult check = run("check " + a + ".bmp --edition last --symmetric " + a);
        EXPECT_EQ(check.exitCode, 0) << a << ": " << check.err;
        EXPECT_NE(check.out.find("rivers auto; symmetric by " + a + "):"), std::string::npos) << check.out;
    }
}

TEST_F(SymmetricCli, RefusesAMapThatIsNotSymmetric) {
    const std::vector<uint8_t> bytes = read("island.bmp");
    const std::optional<Image> island = decodeBmp(bytes.data(), bytes.size());
    ASSERT_TRUE(island);
    for (const char* command : {"convert island.bmp --edition last -o out.biq", "check island.bmp --edition last"}) {
        const CliResult r = run(std::string(command) + " --symmetric lr");
        EXPECT_EQ(r.exitCode, 1) << command;
        // Convert says why on stderr, check in its report.
        const std::string said = r.err + r.out;
        const std::regex named(R"(the map is not symmetric by lr: tile \((\d+), (\d+)\) is [a-z ]+, its partner \((\d+), (\d+)\))");
        std::smatch m;
        ASSERT_TRUE(std::regex_search(said, m, named)) << command << ": " << said;
        const int32_t x = std::stoi(m[1]), y = std::stoi(m[2]), px = std::stoi(m[3]), py = std::stoi(m[4]);
        // README's pairing for lr: (x, y) with (98 - x, y) on a 100-wide map; the tiles'
        // pixel pairs (2 (x div 2) and the next) differ.
        EXPECT_EQ(px, 98 - x);
        EXPECT_EQ(py, y);
        const auto pixel = [&](int32_t tx, int32_t ty, int32_t k) {
            return island->pixels[size_t(ty) * 100 + size_t(2 * (tx / 2) + k)];
        };
        EXPECT_TRUE(pixel(x, y, 0) != pixel(px, py, 0) || pixel(x, y, 1) != pixel(px, py, 1)) << command;
        EXPECT_FALSE(fs::exists(folder / "out.biq"));
    }
}

TEST_F(SymmetricCli, AnAxisOfNoNameOrTheFirstEditionIsAUsageError) {
    EXPECT_EQ(run("convert island.bmp --edition last -o out.biq --symmetric diagonal").exitCode, 2);
    EXPECT_EQ(run("convert island.bmp --edition first -o out.bic --symmetric lr").exitCode, 2);
    EXPECT_FALSE(fs::exists(folder / "out.biq"));
    EXPECT_FALSE(fs::exists(folder / "out.bic"));
}

}  // namespace
