/*
 * Turns measured times into printed figures and an exit code. Registered benchmarks run through a
 * reporter that gathers their times into a map by name; a program pairs those, or medians of its
 * own timings, with floors and prints them.
 */
#include "support/figures.hpp"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string_view>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace bench {
namespace {

/// Keeps each run's time instead of printing it, so that the program can print its figures alone.
class CollectingReporter final : public benchmark::BenchmarkReporter {
public:
    explicit CollectingReporter(std::map<std::string, double>& times) : times(times) {}

    // False would make the library skip the benchmarks.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Failed runs leave no entry in the map, and the aggregate rows of repeated runs are
            // passed over.
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            // The library sums seconds over all iterations: 0.002 s over 1000 iterations is 2e-6
            // s, stored as 2000 ns. A later run of the same name replaces the earlier one.
            const double perIteration = run.real_accumulated_time / static_cast<double>(run.iterations);
            times[run.benchmark_name()] = perIteration * 1e9;
        }
    }

private:
    std::map<std::string, double>& times;
};

}  // namespace

int Figures::Print() const {
    int missed = 0;
    for (const Figure& figure : figures) {
        // Tested first, because such a figure has no floor and would otherwise be printed as a
        // failed measurement.
        if (figure.mustBeZero) {
            fmt::print("{:<52} {:>10.4g} {:<5} {:<28} target 0          {}\n", figure.work, figure.value, figure.unit,
                       "", figure.Holds() ? "ok" : "MISSED");
        } else if (!figure.FloorMeasured()) {
            fmt::print("{:<52} {:>10.4g} {:<5} floor {:<14} {:>10.4g}  FAILED MEASUREMENT of the floor\n", figure.work,
                       figure.value, figure.unit, figure.floorName, figure.floor);
        } else {
            fmt::print("{:<52} {:>10.4g} {:<5} floor {:<14} {:>10.4g}  ratio {:>6.3f}  target <= {:<5g} {}\n",
                       figure.work, figure.value, figure.unit, figure.floorName, figure.floor, figure.Ratio(),
                       figure.target, figure.Holds() ? "ok" : "MISSED");
        }
        // An unmeasured floor doesn't hold either, so it also makes the exit code 1.
        if (!figure.Holds()) ++missed;
    }
    std::fflush(stdout);
    return missed == 0 ? 0 : 1;
}

// Takes a copy, because finding the middle reorders the values.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::ranges::nth_element(values, middle);
    if (values.size() % 2 == 1) return *middle;
    // Everything before `middle` is no greater than it, so the largest there is the other middle
    // value. For 4, 1, 3, 2 the two are 3 and 2, giving 2.5.
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

std::map<std::string, double> RunRegistered(int& argc, char** argv) {
    // Each figure sets a work beside its floor, so a filter that leaves either out leaves nothing to print.
    for (const std::string_view argument : std::span(argv, argc)) {
        if (argument.starts_with("--benchmark_filter")) {
            fmt::print(stderr, "{}: its figures need every one of its benchmarks, so it takes no --benchmark_filter\n",
                       argv[0]);
            std::exit(2);
        }
    }
    // Removes the library's own flags from argc and argv, so the caller sees what is left.
    benchmark::Initialize(&argc, argv);
    std::map<std::string, double> times;
    CollectingReporter reporter(times);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return times;
}

}  // namespace bench
