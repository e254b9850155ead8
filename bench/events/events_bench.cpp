/*
 * Measures what it costs to send one event to ten listeners through the game's architecture,
 * against calling ten `std::function` objects directly. Both benchmarks add the event's amount to
 * a `Totals`, so they differ in the dispatch and not in the work. A last figure counts the heap
 * allocations of a send, which must be zero.
 */
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>

#include "framework/core/architecture.hpp"
#include "support/allocations.hpp"
#include "support/figures.hpp"

namespace {

constexpr int ListenerCount = 10;

struct Earned {
    int amount = 0;
};

/// What each listener does in both cases: keeps a running total, out of the optimiser's reach.
struct Totals {
    void Add(const Earned& event) { sum += event.amount; }

    std::int64_t sum = 0;
};

/// A screen that listens through a method of its own, and ends its registrations with itself.
class Listener final : public engine::Referable {
public:
    explicit Listener(Totals& totals) : totals(totals) {}
    void OnEarned(const Earned& event) { totals.Add(event); }

private:
    Totals& totals;
};

// The sum is handed to `DoNotOptimize` after the loop, and the amount changes with each event, so
// the additions can't be dropped as unused.
void Floor(benchmark::State& state) {
    Totals totals;
    std::vector<std::function<void(const Earned&)>> handlers;
    for (int i = 0; i < ListenerCount; ++i)
        handlers.emplace_back([&totals](const Earned& event) { totals.Add(event); });
    int amount = 0;
    for (auto _ : state) {
        const Earned event{++amount};
        for (const auto& handler : handlers) handler(event);
    }
    benchmark::DoNotOptimize(totals.sum);
}

/// Half of the listeners are lambdas, and half methods of objects that they end with, as the game registers them.
class Game {
public:
    Game() {
        Velmora::IArchitecture& game = Velmora::GameArchitecture::Interface();
        for (int i = 0; i < ListenerCount / 2; ++i) {
            tokens.push_back(game.RegisterEvent<Earned>([this](const Earned& event) { totals.Add(event); }));
            // The registration keeps a plain pointer to the listener. It stays valid as the vector
            // grows, because only the `unique_ptr` moves and not the object that it owns.
            tokens.push_back(game.RegisterEvent<Earned>(
                {listeners.emplace_back(std::make_unique<Listener>(totals)).get(), &Listener::OnEarned}));
        }
    }

    // The architecture is shared by the whole process, while a `Game` is made anew for each
    // benchmark run. Lambdas left registered would point to a dead `Game`, and later sends would
    // reach more than ten listeners. This body runs before the members are destroyed, so the
    // totals and listeners are still alive here.
    ~Game() {
        for (const Velmora::IUnRegister& token : tokens) token.UnRegister();
    }

    void Send(int amount) { Velmora::GameArchitecture::Interface().SendEvent(Earned{amount}); }

    Totals totals;

private:
    std::vector<std::unique_ptr<Listener>> listeners;
    std::vector<Velmora::IUnRegister> tokens;
};

void Send(benchmark::State& state) {
    Game game;
    int amount = 0;
    for (auto _ : state) game.Send(++amount);
    benchmark::DoNotOptimize(game.totals.sum);
}

BENCHMARK(Floor);
BENCHMARK(Send);

double AllocationsPerSend() {
    constexpr int Sends = 1000;
    Game game;
    // The count is taken after the registrations, so that their allocations are left out. A single
    // allocation in the 1000 sends still gives 0.001, which isn't zero.
    const std::uint64_t before = bench::Allocations();
    for (int i = 0; i < Sends; ++i) game.Send(i);
    return static_cast<double>(bench::Allocations() - before) / Sends;
}

}  // namespace

int main(int argc, char** argv) {
    const auto times = bench::RunRegistered(argc, argv);
    bench::Figures figures;
    figures.Add({.work = "one event to 10 listeners",
                 .value = times.at("Send"),
                 .floorName = "10 functions",
                 .floor = times.at("Floor"),
                 .unit = "ns",
                 .target = 3});
    figures.Add({.work = "one event to 10 listeners: allocations", .value = AllocationsPerSend(), .mustBeZero = true});
    return figures.Print();
}
