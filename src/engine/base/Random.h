#pragma once
// The run's random numbers. One generator for the whole game, seeded at start-up (a
// fixed seed makes a headless run repeatable).
#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    static void Seed(std::uint32_t a_nSeed) { Generator().seed(a_nSeed); }
    // Uniform in [a_nMin, a_nMax) like a half-open index range; a_nMin when empty.
    static int Range(int a_nMin, int a_nMax) {
        if (a_nMax <= a_nMin) return a_nMin;
        return std::uniform_int_distribution<int>(a_nMin, a_nMax - 1)(Generator());
    }
    // Uniform in [a_fMin, a_fMax].
    static float Range(float a_fMin, float a_fMax) {
        return std::uniform_real_distribution<float>(a_fMin, a_fMax)(Generator());
    }
    static float value() { return Range(0.0f, 1.0f); }
    static std::mt19937& Generator() {
        static std::mt19937 generator(5489u);
        return generator;
    }
};

} // namespace eng
