#include "engine/canvas/safe_area.hpp"

#include "engine/platform/screen.hpp"

namespace engine {
namespace {
const RegisterComponents<SafeArea> registration;
}

void SafeArea::OnObjectCreated() {
    Screen().changed.Add({this, &SafeArea::Follow});
    Follow();
}

void SafeArea::Follow() {
    const Vec2 screen = Screen().Size();
    GetRect().SetAnchors(Screen().SafeArea().Min() / screen, Screen().SafeArea().Max() / screen);
}

}  // namespace engine
