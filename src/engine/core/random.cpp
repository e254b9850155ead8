#include "engine/core/random.hpp"

#include <random>

#include "engine/core/global.hpp"

namespace engine {

std::uint64_t RandomGenerator::Next() {
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int RandomGenerator::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0) return min;
    const auto step = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(span > 0 ? span : -span));
    return static_cast<int>(span > 0 ? min + step : min - step);
}

float RandomGenerator::Range(float min, float max) {
    constexpr float Largest24Bits = 0xFFFFFF;
    return min + (max - min) * (static_cast<float>(Next() >> 40) / Largest24Bits);
}

double RandomGenerator::NextDouble() {
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

RandomGenerator& Random() {
    // One object for the whole process, so that a reference to it stays good; each reset reseeds it from the system as
    // a fresh process would.
    static RandomGenerator generator = [] {
        detail::OnEveryReset([] { Random() = RandomGenerator(SystemEntropy()); });
        return RandomGenerator(SystemEntropy());
    }();
    return generator;
}

void SeedRandom(std::uint64_t seed) {
    Random() = RandomGenerator(seed);
}

std::uint64_t SystemEntropy() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

}  // namespace engine
