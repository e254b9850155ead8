/*
 * Passes pointer clicks on to the listener's events and lets callers replace its press and release
 * callbacks.
 */
#include "base/ui/event_trigger_listener.hpp"

#include "engine/scene/destruction.hpp"

namespace ORVIK::MODULE {
namespace {

const engine::RegisterComponents<EventTriggerListener> registration;

// Clearing first drops every callback added before, so at most one remains; an empty callback
// leaves the event with none.
void Replace(EventTriggerListener::Event& event, EventTriggerListener::Callback callback) {
    event.Clear();
    if (callback) event.Add(std::move(callback));
}

}  // namespace

void EventTriggerListener::Describe(engine::Fields<EventTriggerListener>& fields) {
    fields.Add("OnEngineClick", &EventTriggerListener::OnEngineClick);
}

void EventTriggerListener::Remove(engine::SceneObject& go) {
    if (auto* listener = go.GetComponent<EventTriggerListener>()) engine::Destroy(*listener);
}

void EventTriggerListener::SetCommonClick(Callback onPointDown, Callback onPointUp) {
    Replace(OnDown, std::move(onPointDown));
    Replace(OnUp, std::move(onPointUp));
}

void EventTriggerListener::OnPointerClick(const PointerEvent& event) {
    // Callbacks of `OnClick` get the object and the event and run before those of `OnEngineClick`,
    // which get nothing.
    OnClick.Send(Owner(), event);
    OnEngineClick.Send();
}

}  // namespace ORVIK::MODULE
