#pragma once
// The seeded random choices of the writer: SplitMix64 (small, fast, the same on every
// platform), so that the same map and seed always give the same file. Its users seed it
// and turn its output into numbers below a bound in ways of their own; each way is kept as
// it was first written, because a changed draw would change every written file. A stream
// uses one of the draws throughout.
#include <cstddef>
#include <cstdint>
#include <vector>

class SeededRandom {
public:
    // Resources, starts and huts: the map's seed and a stream number of each placement's own,
    // so that they draw apart.
    static SeededRandom forPlacement(uint32_t seed, uint32_t stream) {
        return SeededRandom(uint64_t(seed) << 32 ^ stream ^ 0x6A09E667F3BCC909ull);
    }
    // The terrain art's choices of sheet and digits.
    static SeededRandom forTerrainArt(uint32_t seed) { return SeededRandom(uint64_t(seed) * 0x9E3779B97F4A7C15ull + 1); }
    // The automatic rivers' sources and courses.
    static SeededRandom forRivers(uint32_t seed) { return SeededRandom(uint64_t(seed) * 0x2545F4914F6CDD1Dull + 17); }

    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in 0 .. bound - 1 (bound > 0) from the high 32 bits of one output, by
    // multiplication: no bias worth naming for the bounds of a map.
    size_t below(size_t bound) { return size_t((next() >> 32) * uint64_t(bound) >> 32); }

    // 0 .. bound - 1 (bound > 0) as the remainder of one whole output.
    size_t remainderBelow(size_t bound) { return size_t(next() % bound); }

    // 0 .. bound - 1 for bounds up to 100, from 16 bits at a time, low bits first, four to an
    // output: most tiles ask the terrain art for four digits, and a bound of at most 100 on
    // 16 bits is even to within 0.2 %.
    uint32_t sixteenBitsBelow(uint32_t bound) {
        if (sixteenBitsLeft_ == 0) {
            sixteenBits_ = next();
            sixteenBitsLeft_ = 4;
        }
        const uint32_t chunk = uint32_t(sixteenBits_ & 0xFFFF);
        sixteenBits_ >>= 16;
        --sixteenBitsLeft_;
        return chunk * bound >> 16;
    }

    // Fisher-Yates from the back, each swap partner drawn by below().
    template <typename T>
    void shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) {
            const size_t j = below(i);
            T swap = items[i - 1];
            items[i - 1] = items[j];
            items[j] = swap;
        }
    }

private:
    explicit SeededRandom(uint64_t state) : state_(state) {}

    uint64_t state_;
    uint64_t sixteenBits_ = 0;
    int sixteenBitsLeft_ = 0;
};
