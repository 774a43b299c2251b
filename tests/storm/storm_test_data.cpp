/*
 * Makes byte sequences of several characters, from noise to long runs, repeated blocks and
 * save-like records, and hands them out as a named list. Each generator that needs chance owns an
 * engine with its own seed, so no call disturbs another and their order is free. Where pieces are
 * joined up to a requested size, whole ones are appended until it is reached and the surplus is
 * cut, so the last word, run or record may be incomplete. A changed seed or an added draw alters
 * the bytes that follow it.
 */
#include "storm_test_data.h"

#include <random>

namespace storm_test {

namespace {

std::vector<uint8_t> randomBytes(size_t size, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(size);
    for (uint8_t& b : bytes) b = uint8_t(random());
    return bytes;
}

std::vector<uint8_t> textLike(size_t size) {
    static const char* const words[] = {"the ", "Aztec ", "city ", "of ", "Tenochtitlan ", "grows, ",
                                        "and ", "its ", "warriors ", "march. ", "\r\n", "Settler "};
    std::mt19937 random(7);
    std::vector<uint8_t> bytes;
    while (bytes.size() < size) {
        // The 12 is the length of the table above: a word added there is not picked until it is
        // raised, and one removed lets the index run past the end.
        const std::string word = words[random() % 12];
        bytes.insert(bytes.end(), word.begin(), word.end());
    }
    bytes.resize(size);
    return bytes;
}

// Runs of 1 to 2000 equal bytes; two neighbours that draw the same value merge into a longer one.
std::vector<uint8_t> longRuns(size_t size) {
    std::mt19937 random(11);
    std::vector<uint8_t> bytes;
    while (bytes.size() < size) bytes.insert(bytes.end(), 1 + random() % 2000, uint8_t(random()));
    bytes.resize(size);
    return bytes;
}

// 768 bytes: 0 to 255 rising, then falling, then rising again, so the third round repeats the
// first from 512 bytes back.
std::vector<uint8_t> everyByteValue() {
    std::vector<uint8_t> bytes;
    for (int round = 0; round < 3; ++round)
        for (int value = 0; value < 256; ++value) bytes.push_back(uint8_t(round == 1 ? 255 - value : value));
    return bytes;
}

// Stretches that repeat a short pattern, of every period from 2 to 17 and of lengths up to
// the longest copy: the copies that reach back fewer bytes than they write.
std::vector<uint8_t> shortPatterns() {
    std::mt19937 random(13);
    std::vector<uint8_t> bytes;
    for (int round = 0; round < 4; ++round) {
        for (size_t period = 2; period <= 17; ++period) {
            std::vector<uint8_t> pattern(period);
            for (uint8_t& b : pattern) b = uint8_t(random());
            // From a single whole pattern, with nothing repeated, up to 699 bytes more.
            const size_t length = period + random() % 700;
            for (size_t i = 0; i < length; ++i) bytes.push_back(pattern[i % period]);
        }
    }
    return bytes;
}

// Sixteen random blocks of 200 bytes in random order: each block after the first few is
// one long copy, so the output is many times the stream and the decoder's output grows
// several times over varied bytes.
std::vector<uint8_t> repeatedBlocks(size_t size) {
    std::mt19937 random(17);
    std::vector<std::vector<uint8_t>> blocks(16, std::vector<uint8_t>(200));
    for (auto& block : blocks)
        for (uint8_t& b : block) b = uint8_t(random());
    std::vector<uint8_t> bytes;
    while (bytes.size() < size) {
        const std::vector<uint8_t>& block = blocks[random() % 16];
        bytes.insert(bytes.end(), block.begin(), block.end());
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace

std::vector<uint8_t> saveLike(size_t size, uint32_t seed) {
    static const char* const tags[] = {"TILE", "UNIT", "CITY", "LEAD", "WRLD", "CTZN"};
    static const char* const names[] = {"Rome", "Thebes", "Babylon", "Persepolis", "Kyoto", "Veii"};
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes;
    const auto put32 = [&bytes](uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(v >> (8 * i)));
    };
    while (bytes.size() < size) {
        const unsigned kind = random() % 6;
        bytes.insert(bytes.end(), tags[kind], tags[kind] + 4);
        // This number is drawn, not measured from the fields that follow, so the records cannot be
        // walked by it.
        put32(kind == 0 ? 36 : 12 + random() % 200);
        for (unsigned field = 0, fields = 3 + random() % 12; field < fields; ++field)
            put32(random() % 4 == 0 ? random() : random() % 64);
        if (kind == 2) {
            const std::string name = names[random() % 6];
            bytes.insert(bytes.end(), name.begin(), name.end());
            // Fills the name to 24 bytes: "Rome" gets 20 zeros. A name longer than 24 would wrap
            // the unsigned difference to a huge count.
            bytes.insert(bytes.end(), 24 - name.size(), 0);
        }
        if (random() % 3 == 0) bytes.insert(bytes.end(), random() % 300, 0);
    }
    bytes.resize(size);
    return bytes;
}

std::vector<NamedInput> variedInputs() {
    return {
        {"random", randomBytes(6000, 3)},
        {"text", textLike(30000)},
        {"longRuns", longRuns(40000)},
        {"shortPatterns", shortPatterns()},
        {"repeatedBlocks", repeatedBlocks(600000)},
        {"everyByteValue", everyByteValue()},
        {"empty", {}},
        {"oneByte", {0x5a}},
        {"saveLike1MB", saveLike(1 << 20, 5)},
    };
}

}  // namespace storm_test
