/*
 * Checks the list of colour weights and offsets that CalculateKernel fills, with the centre at the
 * front and the offset in w. Since the list is shared, a result has to be read before the next
 * call.
 */
#include "render/scattering/kernel_calculator.hpp"

#include "support/engine_test.hpp"

namespace torvane::KernelCalculator {
namespace {

using engine::Vec3;
using engine::Vec4;
using ScatteringKernel = support::EngineTest;

TEST_F(ScatteringKernel, HasTheProfilesWeightsWithTheCentreFirst) {
    // Each channel adds up to 1, in red 0.467224 + 2 * (0.018148 + 0.248240). The offsets are 0.5
    // and 2 rather than 1 and 2, so samples crowd towards the centre.
    const Vec4 expected[] = {{0.467224f, 0.899802f, 1, 0},
                             {0.018148f, 0.000449f, 0, -2},
                             {0.248240f, 0.049650f, 0, -0.5f},
                             {0.248240f, 0.049650f, 0, 0.5f},
                             {0.018148f, 0.000449f, 0, 2}};
    const auto& kernel = CalculateKernel(5, {1, 0.5f, 0}, {1, 0.4f, 0.3f});
    ASSERT_EQ(kernel.size(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_LT(glm::distance(kernel[i], expected[i]), 1e-5f) << i;
}

TEST_F(ScatteringKernel, KeepsAllTheLightAtEveryCountAndFalloff) {
    const std::array<int, 3> cases[] = {{0, 2, 2}, {4, 4, 2}, {20, 20, 2}, {21, 21, 3}, {1000, MostSamples, 3}};
    // Asked count, resulting count and range: 0 is raised to 2, 1000 is cut to MostSamples, and
    // the range grows from 2 to 3 above 20 samples.
    for (const auto& [asked, count, range] : cases) {
        const auto& kernel = CalculateKernel(asked, Vec3(1), {1, 0.3f, 0});
        ASSERT_EQ(kernel.size(), count);
        EXPECT_FLOAT_EQ(kernel[1].w, -range);
        Vec3 sum(0);
        for (const Vec4& entry : kernel) sum += Vec3(entry);
        EXPECT_LT(glm::distance(sum, Vec3(1)), 1e-5f) << asked;
    }
    EXPECT_EQ(CalculateKernel(4, Vec3(1), Vec3(0)).front().r, 1);
    // Every call fills the one list.
    EXPECT_EQ(&CalculateKernel(30, Vec3(1), Vec3(1)), &KernelCalculator::kernel);
}

}  // namespace
}  // namespace torvane::KernelCalculator
