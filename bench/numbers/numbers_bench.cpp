/*
 * Times adding, multiplying and comparing two amounts against a plain float's round trip through
 * text, and counts the allocations those operations make. The registered benchmarks run first, and
 * main looks their times up by name; the allocations are counted afterwards, in a pass of their
 * own. Both passes share one table of amounts and the same three operations.
 */
#include <array>
#include <charconv>

#include <benchmark/benchmark.h>

#include "game/common/giant_num.hpp"
#include "support/allocations.hpp"
#include "support/figures.hpp"

namespace {

using torvane::GiantNum;

/// Amounts as the economy meets them: of several units, some close together and some far apart.
const std::array<GiantNum, 16> Amounts = {GiantNum("1"),     GiantNum("999"),  GiantNum("1.5K"),  GiantNum("12.34K"),
                                          GiantNum("250M"),  GiantNum("1B"),   GiantNum("7.77T"), GiantNum("320aa"),
                                          GiantNum("0.5K"),  GiantNum("42"),   GiantNum("3.2M"),  GiantNum("499B"),
                                          GiantNum("1.01K"), GiantNum("88aa"), GiantNum("2.5bb"), GiantNum("123")};

/// The work of one float in the saved text of an amount: printed to seven digits and read back.
void Floor(benchmark::State& state) {
    std::array<float, Amounts.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = Amounts[i].Num() * 1.001f;
    std::size_t i = 0;
    for (auto _ : state) {
        std::array<char, 32> text{};
        const float value = values[i++ % values.size()];
        // No terminating null is written, so the returned end bounds the read. Seven digits with
        // sign, point and exponent take at most 13 of the 32 characters.
        const char* end = std::to_chars(text.begin(), text.end(), value, std::chars_format::general, 7).ptr;
        float back = 0;
        std::from_chars(text.data(), end, back);
        benchmark::DoNotOptimize(back);
    }
}

template <class Operation>
void Measure(benchmark::State& state, const Operation& operation) {
    std::size_t i = 0;
    for (auto _ : state) {
        const GiantNum& a = Amounts[i % Amounts.size()];
        // Seven shares no factor with 16, so b too visits the whole table in 16 rounds, and the
        // two indices differ by an odd number, so no entry meets itself: (0, 3), (1, 10), (2, 1).
        const GiantNum& b = Amounts[(i * 7 + 3) % Amounts.size()];
        ++i;
        benchmark::DoNotOptimize(operation(a, b));
    }
}

const auto Add = [](GiantNum a, GiantNum b) { return a + b; };
const auto Multiply = [](GiantNum a, GiantNum b) { return a * b; };
const auto Compare = [](GiantNum a, GiantNum b) { return a < b; };

BENCHMARK(Floor);
// The capture names complete the keys that main looks up, such as Measure/add, so the two must
// change together.
BENCHMARK_CAPTURE(Measure, add, Add);
BENCHMARK_CAPTURE(Measure, multiply, Multiply);
BENCHMARK_CAPTURE(Measure, compare, Compare);

/// Calls of the allocator per operation, over every pair of the amounts.
template <class Operation>
double AllocationsOf(const Operation& operation) {
    // One allocation in a single one of the 256 pairs still gives 1/256, about 0.004, which is not
    // zero.
    const std::uint64_t before = bench::Allocations();
    for (const GiantNum& a : Amounts) {
        for (const GiantNum& b : Amounts) benchmark::DoNotOptimize(operation(a, b));
    }
    return static_cast<double>(bench::Allocations() - before) / (Amounts.size() * Amounts.size());
}

}  // namespace

int main(int argc, char** argv) {
    const auto times = bench::RunRegistered(argc, argv);
    const double floor = times.at("Floor");
    bench::Figures figures;
    const std::pair<const char*, double> works[] = {
        {"add", AllocationsOf(Add)}, {"multiply", AllocationsOf(Multiply)}, {"compare", AllocationsOf(Compare)}};
    for (const auto& [name, allocations] : works) {
        // The target is a multiple of the floor: with a round trip of 50 ns, an operation may take
        // 100 ns.
        figures.Add({.work = fmt::format("GiantNum {}", name),
                     .value = times.at(fmt::format("Measure/{}", name)),
                     .floorName = "float text",
                     .floor = floor,
                     .unit = "ns",
                     .target = 2});
        figures.Add({.work = fmt::format("GiantNum {}: allocations", name),
                     .value = allocations,
                     .unit = "",
                     .mustBeZero = true});
    }
    return figures.Print();
}
