#pragma once

#include <optional>

#include "engine/core/listeners.hpp"
#include "engine/core/math.hpp"

namespace engine {

/// The surface that the game is shown on, in pixels from its bottom left corner. The window keeps it up to date;
/// without one it is whatever size it was told.
class ScreenState {
public:
    Vec2i Size() const { return size; }
    int Width() const { return size.x; }
    int Height() const { return size.y; }
    /// Each side is at least 1.
    void SetSize(Vec2i value);

    /// The part that no notch or system bar covers: all of it unless told otherwise.
    Rect SafeArea() const;
    void SetSafeArea(std::optional<Rect> area);

    /// The size or the safe area has changed.
    Listeners<> changed;

private:
    Vec2i size{540, 960};
    std::optional<Rect> safeArea;
};

ScreenState& Screen();

}  // namespace engine
