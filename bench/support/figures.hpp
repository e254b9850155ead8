#pragma once

#include <map>
#include <string>
#include <vector>

namespace bench {

/// One measured figure set beside its floor, which the same run measures on the same machine, and the largest ratio of
/// the two that the figure may reach. Both are in `unit`.
struct Figure {
    std::string work;
    double value = 0;
    std::string floorName;
    double floor = 0;
    std::string unit;
    double target = 1;
    /// A figure that must be exactly zero, such as a count of allocations, has no floor: it holds when it is 0.
    bool mustBeZero = false;

    /// A floor that reads zero or less, or not a number, was not measured, and nothing can be compared with it.
    [[nodiscard]] bool FloorMeasured() const { return floor > 0; }
    [[nodiscard]] double Ratio() const { return value / floor; }
    [[nodiscard]] bool Holds() const { return mustBeZero ? value == 0 : FloorMeasured() && Ratio() <= target; }
};

/// The figures of one benchmark program, printed one a line when it ends.
class Figures {
public:
    void Add(Figure figure) { figures.push_back(std::move(figure)); }

    /// Prints every figure and gives the program's exit code: 1 when any target was missed.
    [[nodiscard]] int Print() const;

private:
    std::vector<Figure> figures;
};

/// The middle of the values, for times measured by hand; the mean of the two middle ones when their count is even.
double Median(std::vector<double> values);

/// Runs every Google Benchmark registered so far and gives each one's real time per iteration in nanoseconds, by the
/// name it was registered under. Google Benchmark's flags apply, except --benchmark_filter, which ends the program with
/// status 2: every figure needs both its work and its floor.
std::map<std::string, double> RunRegistered(int& argc, char** argv);

}  // namespace bench
