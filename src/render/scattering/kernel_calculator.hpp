#pragma once

#include <vector>

#include "engine/core/global.hpp"
#include "engine/core/math.hpp"

/// The one-dimensional filter of separable subsurface scattering, from a diffusion profile of five Gaussians.
namespace torvane::KernelCalculator {

/// The length of the shader's array.
inline constexpr int MostSamples = 64;

/// The kernel last worked out. Every call fills this one list and answers it, so that a pass allocates nothing.
inline std::vector<engine::Vec4> kernel;
[[maybe_unused]] inline const bool kernelResets = engine::ResetsWithGlobals(kernel);

/// Each entry is the weights of red, green and blue and then the offset; the centre comes first. The count is kept
/// from 2 to `MostSamples`.
const std::vector<engine::Vec4>& CalculateKernel(int nSamples, engine::Vec3 strength, engine::Vec3 falloff);

engine::Vec3 Profile(float r, engine::Vec3 falloff);
engine::Vec3 Gaussian(float variance, float r, engine::Vec3 falloff);

}  // namespace torvane::KernelCalculator
