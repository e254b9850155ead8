#include "frames/update.hpp"

#include <fmt/format.h>

#include "engine/canvas/text.hpp"
#include "engine/scene/scenes.hpp"
#include "frames/stage.hpp"

namespace bench {
namespace {

constexpr double MapTarget = 0.1;
constexpr double BattleTarget = 0.5;
/// Four times the units may cost six times the frame, for every unit looks over the field for a target.
constexpr double CrowdTarget = 6;
constexpr int Units = 100;
constexpr int Crowd = 400;

/// Every shown text, in order, to tell whether a frame changed any.
std::vector<std::pair<const engine::Text*, std::string>> ShownTexts() {
    std::vector<std::pair<const engine::Text*, std::string>> texts;
    for (const engine::Text* text : engine::Scenes().FindComponents<engine::Text>())
        texts.emplace_back(text, text->GetText());
    return texts;
}

double BattleMedian(int units, int frames) {
    Stage stage(Place::Battle, Drawing::Off);
    stage.Fill(units);
    const double median = stage.Time(frames).Median();
    fmt::print("battle of {} units without drawing: {} standing after the timed frames\n", units, stage.Units());
    return median;
}

}  // namespace

void AddUpdateFigures(Figures& figures, int frames, double floor, std::string_view floorName) {
    const std::string floorText(floorName);
    for (const Place place : {Place::Map1, Place::Map2, Place::Map3}) {
        Stage stage(place, Drawing::Off);
        figures.Add({fmt::format("frame without drawing, full {}", NameOf(place)), stage.Time(frames).Median(),
                     floorText, floor, "ms", MapTarget});
    }

    const double battle = BattleMedian(Units, frames);
    figures.Add({fmt::format("frame without drawing, battle of {} units", Units), battle, floorText, floor, "ms",
                 BattleTarget});
    figures.Add({fmt::format("frame without drawing, battle of {} units", Crowd), BattleMedian(Crowd, frames),
                 fmt::format("{} units", Units), battle, "ms", CrowdTarget});

    // The street's balances tick every second; the frames between them change no text and should allocate nothing.
    Stage stage(Place::Map1, Drawing::On);
    std::uint64_t allocations = 0;
    int idleFrames = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const auto before = ShownTexts();
        const std::uint64_t made = stage.Time(1).allocations.front();
        if (ShownTexts() != before) continue;
        allocations += made;
        ++idleFrames;
    }
    if (idleFrames == 0) throw std::runtime_error("every frame of the map changed a text");
    figures.Add({.work = fmt::format("allocations in {} idle drawn frames, full map-1", idleFrames),
                 .value = static_cast<double>(allocations),
                 .unit = "",
                 .mustBeZero = true});
}

}  // namespace bench
