/*
 * Builds the per-channel weights and offsets of a one-dimensional blur. Offsets are laid out
 * first, then weighted by the profile and the spacing to their neighbours, and finally scaled. The
 * list is shared, so another call overwrites what earlier callers still refer to.
 */
#include "render/scattering/kernel_calculator.hpp"

namespace torvane::KernelCalculator {
namespace {

using engine::Vec3;
using engine::Vec4;

constexpr float TwoPi = 6.2831855f;

}  // namespace

const std::vector<Vec4>& CalculateKernel(int nSamples, Vec3 strength, Vec3 falloff) {
    const int count = std::clamp(nSamples, 2, MostSamples);
    const float range = count > 20 ? 3 : 2;
    kernel.clear();
    for (int i = 0; i < count; ++i) {
        // Squaring even steps while keeping their sign crowds samples towards the centre: five
        // samples give -2, -0.5, 0, 0.5 and 2.
        const float even = 2 * range / (count - 1) * i - range;
        kernel.emplace_back(0, 0, 0, (even < 0 ? -range : range) * (even * even) / (range * range));
    }
    for (int i = 0; i < count; ++i) {
        const float offset = kernel[i].w;
        // The previous entry is already rewritten, but its w still holds the offset.
        const float before = i > 0 ? std::abs(offset - kernel[i - 1].w) : 0;
        const float after = i < count - 1 ? std::abs(offset - kernel[i + 1].w) : 0;
        kernel[i] = Vec4((before + after) / 2 * Profile(offset, falloff), offset);
    }
    const auto center = kernel.begin() + count / 2;
    std::rotate(kernel.begin(), center, center + 1);

    for (int channel = 0; channel < 3; ++channel) {
        float sum = 0;
        for (const Vec4& entry : kernel) sum += entry[channel];
        // A profile too narrow for any sample to touch keeps all its light at the centre.
        if (sum == 0) sum = kernel.front()[channel] = 1;
        // The weights now sum to the strength, and the centre takes the rest: 0.48 plus 0.52 makes
        // 1.
        for (Vec4& entry : kernel) entry[channel] = entry[channel] / sum * strength[channel];
        kernel.front()[channel] += 1 - strength[channel];
    }
    return kernel;
}

Vec3 Profile(float r, Vec3 falloff) {
    return 0.100f * Gaussian(0.0484f, r, falloff) + 0.118f * Gaussian(0.187f, r, falloff) +
           0.113f * Gaussian(0.567f, r, falloff) + 0.358f * Gaussian(1.99f, r, falloff) +
           0.078f * Gaussian(7.41f, r, falloff);
}

Vec3 Gaussian(float variance, float r, Vec3 falloff) {
    // The small addend avoids dividing by a zero falloff.
    const Vec3 scaled = r / (falloff + 0.001f);
    return glm::exp(-(scaled * scaled) / (2 * variance)) / (TwoPi * variance);
}

}  // namespace torvane::KernelCalculator
