/*
 * Makes the controller known as an asset type and vets each authored one as it is read. Reading
 * first fills the object from its field table, then walks the layers and fails on a name that
 * leads nowhere. After that, the states named by `next`, `from` and `to` exist in their own layer,
 * and the slots named by states exist in `clips`.
 */
#include "engine/motion/animator_controller.hpp"

#include <fmt/format.h>

#include "engine/resources/asset_type.hpp"

namespace engine {
namespace {

const RegisterAssets<AnimatorController> registration;

}  // namespace

void AnimatorController::State::Describe(Fields<State>& fields) {
    fields.Add("name", &State::name).Add("clip", &State::clip).Add("next", &State::next);
    fields.Add("blendClip", &State::blendClip).Add("blendBy", &State::blendBy);
}

void AnimatorController::Transition::Describe(Fields<Transition>& fields) {
    fields.Add("from", &Transition::from).Add("to", &Transition::to).Add("trigger", &Transition::trigger);
    fields.Add("when", &Transition::when).Add("is", &Transition::is);
}

void AnimatorController::Layer::Describe(Fields<Layer>& fields) {
    fields.Add("states", &Layer::states).Add("transitions", &Layer::transitions).Add("fade", &Layer::fade);
}

const AnimatorController::State* AnimatorController::Layer::FindState(std::string_view name) const {
    // The first state of that name wins. The pointer leads into `states`, so it holds only until
    // that vector is changed.
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? nullptr : &*found;
}

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    fields.Add("clips", &AnimatorController::clips).Add("layers", &AnimatorController::layers);
}

void AnimatorController::Read(const Value& authored) {
    FieldTableOf<AnimatorController>().Read(this, authored, {});
    for (const Layer& layer : layers) {
        const auto checkState = [&](const std::string& name) {
            if (!layer.FindState(name)) authored.Fail(fmt::format("the layer has no state '{}'", name));
        };
        // An animator starts in a layer's first state, so there has to be one.
        if (layer.states.empty()) authored.Fail("a layer needs a state");
        for (const State& state : layer.states) {
            if (!state.next.empty()) checkState(state.next);
            // An empty slot is allowed, but a named one must be in `clips`, even if animators
            // override it.
            for (const std::string& slot : {state.clip, state.blendClip}) {
                if (!slot.empty() && !clips.contains(slot)) authored.Fail(fmt::format("there is no clip '{}'", slot));
            }
        }
        for (const Transition& transition : layer.transitions) {
            checkState(transition.to);
            // An empty `from` stands for any state and leaves nothing to check here.
            std::ranges::for_each(transition.from, checkState);
        }
    }
}

}  // namespace engine
