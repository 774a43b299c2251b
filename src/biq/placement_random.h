#pragma once
// The random choices of the feature placement: SplitMix64, seeded from the map's seed and a
// stream number of each placement's own, so that resources, starts and huts draw apart and
// the same seed always gives the same map.
#include <cstddef>
#include <cstdint>
#include <vector>

class PlacementRandom {
public:
    PlacementRandom(uint32_t seed, uint32_t stream) : state_(uint64_t(seed) << 32 ^ stream ^ 0x6A09E667F3BCC909ull) {}

    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in 0 .. bound - 1 (bound > 0), by multiplication: no bias worth naming for the
    // bounds of a map.
    size_t below(size_t bound) { return size_t((next() >> 32) * uint64_t(bound) >> 32); }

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
    uint64_t state_;
};
