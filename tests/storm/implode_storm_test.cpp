// Our decoder against StormLib, an independent implementation of the format: StormLib
// compresses varied inputs in both literal modes with every dictionary size, and ours
// must give back the input, as StormLib's own decoders do.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>

#include "gamefiles/implode_decoder.h"
#include "storm_codec.h"
#include "storm_test_data.h"

namespace {

using storm_test::NamedInput;

// One pair of choices handed to StormLib, with the header byte that the dictionary size must lead
// to.
struct Setting {
    storm::LiteralMode mode;
    unsigned int dictionarySize;
    uint8_t dictionaryCode;  // what the header must say: 1024 -> 4, 2048 -> 5, 4096 -> 6
};

const Setting settings[] = {
    {storm::binaryLiterals, 1024, 4}, {storm::binaryLiterals, 2048, 5}, {storm::binaryLiterals, 4096, 6},
    {storm::codedLiterals, 1024, 4},  {storm::codedLiterals, 2048, 5},  {storm::codedLiterals, 4096, 6},
};

// Built on first use and then kept, because the tests carry only an index into this list and hold
// references to its entries. The order must therefore stay the same for the whole run.
const std::vector<NamedInput>& inputs() {
    static const std::vector<NamedInput> all = storm_test::variedInputs();
    return all;
}

// Each test here runs once for every pair of an input index and a setting, so an input is tried
// with all six settings.
class StormStreams : public ::testing::TestWithParam<std::tuple<size_t, Setting>> {
protected:
    const NamedInput& input() const { return inputs()[std::get<0>(GetParam())]; }
    const Setting& setting() const { return std::get<1>(GetParam()); }
    // StormLib's stream of this input, made once for all the tests of a parameter.
    const std::vector<uint8_t>& compressed() const {
        // Entries of a std::map stay where they are when others are added, so the reference handed
        // out remains valid while later parameters fill the map.
        static std::map<std::tuple<size_t, unsigned, unsigned>, std::vector<uint8_t>> made;
        const auto key = std::make_tuple(std::get<0>(GetParam()), unsigned(setting().mode), setting().dictionarySize);
        auto found = made.find(key);
        if (found == made.end()) {
            const auto stream = storm::implodeBytes(input().bytes, setting().mode, setting().dictionarySize);
            if (!stream) ADD_FAILURE() << "StormLib refused to compress";
            // A refused input is stored as an empty stream. The failure is reported only when the
            // entry is made, but later tests find a stream too short to decode.
            found = made.emplace(key, stream.value_or(std::vector<uint8_t>{})).first;
        }
        return found->second;
    }
};

TEST_P(StormStreams, OursGivesBackTheInput) {
    const std::vector<uint8_t>& stream = compressed();
    // The two header bytes are read next, so a shorter stream has to end the test here.
    ASSERT_GE(stream.size(), 2u);
    EXPECT_EQ(stream[0], uint8_t(setting().mode));
    EXPECT_EQ(stream[1], setting().dictionaryCode);

    const ExplodeOutcome ours = explodeBytes(stream.data(), stream.size());
    ASSERT_EQ(ours.result, ExplodeResult::ok);
    EXPECT_TRUE(ours.bytes == input().bytes) << "decoded " << ours.bytes.size() << " of " << input().bytes.size();
    // The decoder must stop exactly at the end of the stream, neither leaving bytes over nor
    // counting more than there are.
    EXPECT_EQ(ours.consumed, stream.size());
}

TEST_P(StormStreams, OursEqualsStormLibsDecoders) {
    // StormLib refuses to decode its own stream of no bytes (header and end code, 4 bytes).
    if (input().bytes.empty()) GTEST_SKIP() << "StormLib cannot decode an empty stream";
    const std::vector<uint8_t>& stream = compressed();
    const ExplodeOutcome ours = explodeBytes(stream.data(), stream.size());
    const auto streamed = storm::explodeBytes(stream);
    const auto buffered = storm::sCompExplode(stream, input().bytes.size() + 1);
    // Both results are dereferenced below, so a decoder that gave nothing ends the test first.
    ASSERT_TRUE(streamed.has_value());
    ASSERT_TRUE(buffered.has_value());
    EXPECT_TRUE(ours.bytes == *streamed);
    EXPECT_TRUE(ours.bytes == *buffered);
}

// A stream cut anywhere after its header must be reported as truncated, not as complete or as some
// other failure.
TEST_P(StormStreams, EveryPrefixIsTruncated) {
    // Every prefix is decoded from its start, so the work grows with the square of the stream's
    // length.
    if (input().bytes.size() > 40000) GTEST_SKIP() << "the small inputs cover this";
    const std::vector<uint8_t>& stream = compressed();
    // Starts at 2 so that both header bytes are present, and stops one byte short of the whole: a
    // stream of 4 bytes is tried at lengths 2 and 3.
    for (size_t length = 2; length < stream.size(); ++length) {
        const std::vector<uint8_t> prefix(stream.begin(), stream.begin() + std::ptrdiff_t(length));
        const ExplodeResult result = explodeBytes(prefix.data(), prefix.size()).result;
        if (result != ExplodeResult::truncated) {
            ADD_FAILURE() << "first " << length << " of " << stream.size() << " bytes: result " << int(result);
            break;
        }
    }
}

// GoogleTest needs a different name for each parameter. The input's name, the mode and the
// dictionary size together give that, as in an ending of "_coded_2048" for coded literals with
// 2048.
std::string settingName(const ::testing::TestParamInfo<std::tuple<size_t, Setting>>& info) {
    const Setting& setting = std::get<1>(info.param);
    return inputs()[std::get<0>(info.param)].name + (setting.mode == storm::codedLiterals ? "_coded_" : "_raw_") +
           std::to_string(setting.dictionarySize);
}

INSTANTIATE_TEST_SUITE_P(Varied, StormStreams,
                         ::testing::Combine(::testing::Range(size_t(0), inputs().size()),
                                            ::testing::ValuesIn(settings)),
                         settingName);

// The parameter is a file name within the samples folder; a file that is not there skips its test
// instead of failing it.
class StormSamples : public ::testing::TestWithParam<const char*> {};

TEST_P(StormSamples, OursEqualsStormLibOnARealFile) {
    const std::filesystem::path path = std::filesystem::path(TILEWERK_SAMPLES_DIR) / GetParam();
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no sample at " << path.string();
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> stream{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};

    const ExplodeOutcome ours = explodeBytes(stream.data(), stream.size());
    ASSERT_EQ(ours.result, ExplodeResult::ok);
    // The next line takes the first eight bytes, so there must be that many.
    ASSERT_GE(ours.bytes.size(), 8u);
    EXPECT_EQ(std::string(ours.bytes.begin(), ours.bytes.begin() + 8), "BICXVER#");
    const auto streamed = storm::explodeBytes(stream);
    ASSERT_TRUE(streamed.has_value());
    EXPECT_TRUE(ours.bytes == *streamed) << "ours " << ours.bytes.size() << " bytes, StormLib " << streamed->size();
    // The size is not known beforehand for a real file, so the result of the streaming decoder
    // supplies it.
    const auto buffered = storm::sCompExplode(stream, streamed->size() + 1);
    ASSERT_TRUE(buffered.has_value());
    EXPECT_TRUE(ours.bytes == *buffered);
}

INSTANTIATE_TEST_SUITE_P(RealFiles, StormSamples,
                         ::testing::Values("last-edition-mesoamerica.biq", "second-edition-world.bix"));

}  // namespace
