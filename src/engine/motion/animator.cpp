/*
 * Plays layers of states and writes their blended clips to the bones. In the motion phase each
 * layer first takes a transition, moves its time and fade on, fires events and may go on to the
 * next state; then the layers' poses are summed and applied. Handlers and signals run in the
 * middle of this and may change a state or disable the animator, so each layer counts its changes
 * and the code compares that count afterwards.
 */
#include "engine/motion/animator.hpp"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/clock.hpp"
#include "engine/core/global.hpp"
#include "engine/core/ref_list.hpp"
#include "engine/scene/application.hpp"

namespace engine {

/// The animators that are enabled.
class Animators : public Referable {
public:
    Animators() { App().Phase(FramePhase::Motion).Add({this, &Animators::Advance}); }

    RefList<Animator> enabled;

private:
    void Advance() {
        enabled.ForEach([](Animator& animator) { Guarded(&Animator::Advance, animator, Time::DeltaTime()); });
    }
};

namespace {

const RegisterComponents<Animator> registration;

}  // namespace

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("controller", &Animator::controller).Add("clips", &Animator::overrides).Add("speed", &Animator::speed);
}

void Animator::OverrideClip(std::string_view slot, std::shared_ptr<AnimationClip> clip) {
    // A null clip counts as an override too: the slot then plays nothing.
    overrides.insert_or_assign(std::string(slot), std::move(clip));
}

// Cuts to the state without a fade, as it enters at full weight. Preparing the layers here lets it
// work before the animator is first enabled. A negative layer turns into a huge index and so ends
// in the exception.
void Animator::Play(std::string_view state, int layer) {
    PrepareLayers();
    const auto index = static_cast<std::size_t>(layer);
    const State* found = index < layers.size() ? controller->layers[index].FindState(state) : nullptr;
    if (!found) throw std::invalid_argument(fmt::format("{} has no state '{}'", Owner().Name(), state));
    Enter(layers[index], *found, 1);
}

bool Animator::IsInState(std::string_view state, int layer) const {
    return layer < std::ssize(layers) && layers[static_cast<std::size_t>(layer)].current.state->name == state;
}

const AnimationClip* Animator::CurrentClip(int layer) const {
    return layer < std::ssize(layers) ? ClipIn(layers[static_cast<std::size_t>(layer)].current.state->clip) : nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto known = parameters.find(name); known != parameters.end()) {
        known->second = value;
    } else {
        parameters.emplace(name, value);
    }
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::OnEnabled() {
    PrepareLayers();
    Global<Animators>().enabled.Add(*this);
}

void Animator::OnDisabled() {
    Global<Animators>().enabled.Remove(*this);
    parameters.clear();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // The count goes on instead of starting again at 0, so that an update which is under way
        // notices when a handler disables the animator.
        layers[i] = {.current = {&controller->layers[i].states.front()}, .changes = layers[i].changes + 1};
    }
}

void Animator::PrepareLayers() {
    if (!controller || !layers.empty()) return;
    // Layers point at states inside the controller, which therefore has to stay as it is while
    // they exist. Each of its layers needs at least one state, the first being where it starts.
    for (const auto& rules : controller->layers) layers.push_back({.current = {&rules.states.front()}});
}

void Animator::Advance(float seconds) {
    // Asked again before each layer and before the pose, because a handler may have disabled the
    // animator.
    for (std::size_t i = 0; i < layers.size() && IsActiveAndEnabled(); ++i) {
        AdvanceLayer(layers[i], controller->layers[i], seconds);
    }
    if (IsActiveAndEnabled()) ApplyPose();
}

void Animator::AdvanceLayer(Layer& layer, const AnimatorController::Layer& rules, float seconds) {
    if (const State* next = TakeTransition(*layer.current.state, rules)) Enter(layer, *next, 0);

    const float step = seconds * speed;
    // A copy, since an event handler can replace the layer's current state before the old one is
    // used below.
    const Playing before = layer.current;
    layer.current.seconds += step;
    layer.fadingOut.seconds += step;
    // With a fade of 0.5 seconds, steps of 0.1 bring the weight from 0 to 1 in five updates.
    // Without a fade it is full at once.
    layer.weight = rules.fade > 0 ? Clamp01(layer.weight + step / rules.fade) : 1;

    const AnimationClip* clip = ClipIn(before.state->clip);
    const int changes = layer.changes;
    if (clip) FireEvents(layer, *clip, before.seconds, layer.current.seconds);
    // A state without a clip is through at once, and a looping clip after its first pass. If a
    // handler has changed the state meanwhile, that choice stands and `next` is ignored.
    const bool playedThrough = !clip || layer.current.seconds >= clip->length;
    if (layer.changes == changes && playedThrough && !before.state->next.empty()) {
        Enter(layer, *rules.FindState(before.state->next), 0);
    }
}

// The first transition that fits wins, so their order matters; an empty `from` fits any state. A
// trigger is used up when taken and may enter the same state again. A condition can stay true, so
// it skips the state it is already in, which would otherwise restart at each update.
const Animator::State* Animator::TakeTransition(const State& from, const AnimatorController::Layer& rules) {
    for (const auto& transition : rules.transitions) {
        if (!transition.from.empty() && std::ranges::count(transition.from, from.name) == 0) continue;
        if (transition.trigger.empty()) {
            if (transition.to == from.name || GetBool(transition.when) != transition.is) continue;
        } else {
            if (!GetBool(transition.trigger)) continue;
            SetBool(transition.trigger, false);
        }
        return rules.FindState(transition.to);
    }
    return nullptr;
}

void Animator::Enter(Layer& layer, const State& state, float weight) {
    const Playing left = layer.current;
    // Only one state fades out: if a fade was still running, its older state drops out at once.
    // The layer is complete before the signals go out, so listeners see the new state.
    layer = {.current = {&state}, .fadingOut = left, .weight = weight, .changes = layer.changes + 1};
    stateLeft.SendGuarded(left.state->name);
    stateEntered.SendGuarded(state.name);
}

// Takes events from `from` up to but not including `to`, so one on the border of two updates fires
// once. Times keep counting through a loop: with a length of 2, an event at 0.1 is due at 2.1 in
// the second pass, and a step from 1.9 to 2.2 fires it.
void Animator::FireEvents(const Layer& layer, const AnimationClip& clip, float from, float to) {
    if (clip.events.empty()) return;
    const int changes = layer.changes;
    const int lastPass = clip.loop ? ToInt(to / clip.length) : 0;
    for (int pass = clip.loop ? ToInt(from / clip.length) : 0; pass <= lastPass; ++pass) {
        for (const AnimationClip::Event& event : clip.events) {
            const float due = static_cast<float>(pass) * clip.length + event.time;
            if (due < from || due >= to) continue;
            Owner().SendMessage(event.handler);
            // The rest of the events belong to a state that the handler has just left.
            if (layer.changes != changes) return;
        }
    }
}

void Animator::ApplyPose() {
    for (const Layer& layer : layers) {
        if (layer.weight < 1) AddState(layer.fadingOut, 1 - layer.weight);
        AddState(layer.current, layer.weight);
    }
    for (auto& [name, bone] : bones) {
        // Leaves an empty pose for the next update. A known bone that no clip moves any more thus
        // returns to rest, and since poses start from rest, nothing piles up.
        const BonePose pose = std::exchange(bone.pose, {});
        if (!bone.object) continue;
        Transform& transform = bone.object->GetTransform();
        transform.SetLocalPosition(bone.position + pose.offset);
        transform.SetLocalRotation(bone.rotation * FromEuler(pose.turn));
        transform.SetLocalScale(bone.scale * (pose.growth + 1.0f));
    }
}

void Animator::AddState(const Playing& playing, float weight) {
    const State& state = *playing.state;
    // At a blend of 0.25 the main clip gets three quarters of the weight and the other one
    // quarter.
    const float blend = state.blendClip.empty() ? 0 : Clamp01(GetFloat(state.blendBy));
    AddClip(ClipIn(state.clip), playing.seconds, weight * (1 - blend));
    AddClip(ClipIn(state.blendClip), playing.seconds, weight * blend);
}

void Animator::AddClip(const AnimationClip* clip, float seconds, float weight) {
    if (!clip || weight <= 0) return;
    const float time = clip->TimeAfter(seconds);
    for (const auto& [name, track] : clip->tracks) track.AddTo(BoneNamed(name).pose, time, weight);
}

// Searches only at the first use of a name, and takes the transform found at that moment as the
// bone's rest. A name without an object stays in the map as well, so the search isn't repeated.
Animator::Bone& Animator::BoneNamed(const std::string& name) {
    const auto [entry, isNew] = bones.try_emplace(name);
    Bone& bone = entry->second;
    if (!isNew) return bone;
    Owner().Search(Inactive::Include, [&](SceneObject& object) {
        if (&object == &Owner() || object.Name() != name) return false;
        const Transform& rest = object.GetTransform();
        bone = {object, rest.LocalPosition(), rest.LocalRotation(), rest.LocalScale()};
        return true;
    });
    return bone;
}

const AnimationClip* Animator::ClipIn(std::string_view slot) const {
    if (slot.empty()) return nullptr;
    const auto replaced = overrides.find(slot);
    // A slot without an override has to be among the controller's clips.
    return (replaced == overrides.end() ? controller->clips.find(slot)->second : replaced->second).get();
}

}  // namespace engine
