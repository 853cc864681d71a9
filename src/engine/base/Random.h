#pragma once
// The run's random numbers. One generator for the whole game, seeded at start-up (a
// fixed seed makes a headless run repeatable).
#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    static void Seed(std::uint32_t seed) { Generator().seed(seed); }
    // Uniform in [min, max) like a half-open index range; min when empty.
    static int Range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(Generator());
    }
    // Uniform in [min, max].
    static float Range(float min, float max) {
        return std::uniform_real_distribution<float>(min, max)(Generator());
    }
    static float value() { return Range(0.0f, 1.0f); }
    static std::mt19937& Generator() {
        static std::mt19937 generator(5489u);
        return generator;
    }
};

} // namespace eng
