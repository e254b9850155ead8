/*
 * Copies the drag threshold to the object that UiPointers returns whenever the component is
 * enabled.
 */
#include "engine/canvas/input_dispatcher.hpp"

#include "engine/canvas/pointer_router.hpp"

namespace engine {
namespace {

const RegisterComponents<InputDispatcher> registration;

}  // namespace

void InputDispatcher::OnEnabled() {
    UiPointers().dragThreshold = dragThreshold;
}

}  // namespace engine
