// The real compressed scenarios decode to a scenario file's head. Skipped where the
// shared samples are absent (a user's clone).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "gamefiles/implode_decoder.h"
#include "test_support.h"

namespace {

// The parameter is a file name inside the samples directory, so each sample passes, fails or is
// skipped by itself.
class ImplodeSamples : public ::testing::TestWithParam<const char*> {};

TEST_P(ImplodeSamples, DecodesToAScenarioHead) {
    const std::filesystem::path path = std::filesystem::path(TILEWERK_SAMPLES_DIR) / GetParam();
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no sample at " << path.string();
    const std::vector<uint8_t> file = testing_support::readBytes(path.string());
    // Must stop the test on failure: the two header reads below need at least two bytes.
    ASSERT_TRUE(looksImploded(file.data(), file.size()));
    EXPECT_EQ(file[0], 0);
    // Dictionary code 6 is the largest, with 6 low distance bits.
    EXPECT_EQ(file[1], 6);

    const ExplodeOutcome outcome = explodeBytes(file.data(), file.size());
    ASSERT_EQ(outcome.result, ExplodeResult::ok);
    // Guards the iterator arithmetic below, which reads eight bytes.
    ASSERT_GE(outcome.bytes.size(), 8u);
    EXPECT_EQ(std::string(outcome.bytes.begin(), outcome.bytes.begin() + 4), "BICX");
    EXPECT_EQ(std::string(outcome.bytes.begin() + 4, outcome.bytes.begin() + 8), "VER#");
}

// A file added here must have header bytes 0 and 6 and decode to a "BICX" head.
INSTANTIATE_TEST_SUITE_P(RealFiles, ImplodeSamples,
                         ::testing::Values("last-edition-mesoamerica.biq", "second-edition-world.bix"));

}  // namespace
