#pragma once

#include "engine/motion/animation_clip.hpp"

namespace engine {

/// The states that an animator can be in, and what leads from one to another. Many animators share one.
///
/// States name their clips by slot, so that each animator can fill a slot with a clip of its own.
class AnimatorController final : public Asset {
public:
    /// A state of the machine: the clip it plays and how.
    struct State {
        static void Describe(Fields<State>& fields);

        std::string name;
        /// A slot. Without one the state moves nothing.
        std::string clip;
        /// A second slot, which takes over as the float parameter `blendBy` goes from 0 to 1.
        std::string blendClip;
        std::string blendBy;
        /// The state that follows when the clip has played through.
        std::string next;
    };

    /// Taken when its trigger is set, which uses the trigger up, or else while the bool parameter `when` equals `is`.
    struct Transition {
        static void Describe(Fields<Transition>& fields);

        /// Any state when empty.
        std::vector<std::string> from;
        std::string to;
        std::string trigger;
        std::string when;
        bool is = true;
    };

    /// It starts in its first state. Of several transitions that are due, the first is taken.
    struct Layer {
        static void Describe(Fields<Layer>& fields);

        const State* FindState(std::string_view name) const;

        std::vector<State> states;
        std::vector<Transition> transitions;
        /// The seconds of a cross-fade.
        float fade = 0.1f;
    };

    static void Describe(Fields<AnimatorController>& fields);
    void Read(const Value& authored);

    /// The slots, with what they hold unless an animator says otherwise.
    std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> clips;
    /// Their motions add up.
    std::vector<Layer> layers;
};

}  // namespace engine
