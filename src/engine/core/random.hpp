#pragma once

#include <cstdint>

namespace engine {

/// A small generator (SplitMix64) whose numbers depend on the seed alone, not on the standard library at hand.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next();
    /// From `min` up to but not including `max`; `min` when they are equal. Reversed bounds still exclude `max`.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 up to but not including 1.
    double NextDouble();

private:
    std::uint64_t state;
};

/// The generator that the game shares; seeded by the system unless `SeedRandom` says otherwise. What is only for show,
/// such as particles, keeps a generator of its own, so that drawing never changes the game.
RandomGenerator& Random();
void SeedRandom(std::uint64_t seed);

std::uint64_t SystemEntropy();

}  // namespace engine
