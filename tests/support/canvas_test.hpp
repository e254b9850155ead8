#pragma once

#include "support/engine_test.hpp"

namespace support {

/// The game's packed content and an empty canvas on a screen of 540 by 960, where two units make a pixel.
class CanvasTest : public EngineTest {
protected:
    CanvasTest();

    /// Spawns the object on the canvas and lets a frame pass.
    engine::SceneObject& Show(std::string_view yaml);

    /// These go through the input, as a finger does. Points are screen pixels.
    void Tap(engine::Vec2 point);
    void Tap(const engine::SceneObject& object) { Tap(CenterOf(object)); }
    void Drag(engine::Vec2 from, engine::Vec2 to, int restingFrames = 0);
    static engine::Vec2 CenterOf(const engine::SceneObject& object);

    engine::Ref<engine::SceneObject> canvas;
};

}  // namespace support
