#pragma once

#include <unordered_map>

#include "engine/core/listeners.hpp"
#include "engine/motion/animator_controller.hpp"
#include "engine/scene/component.hpp"

namespace engine {

/// Plays clips on the objects below its own, as its controller says. It advances in the frame's motion phase, whether
/// or not anything is drawn, and starts afresh whenever it has been disabled.
///
/// A clip's events fire once for each pass, however long the frame. A state that is fading out fires none.
class Animator final : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    const std::shared_ptr<AnimatorController>& Controller() const { return controller; }
    /// Fills one of the controller's slots for this animator alone.
    void OverrideClip(std::string_view slot, std::shared_ptr<AnimationClip> clip);

    /// From the state's beginning, without a fade. Throws when the layer has no such state.
    void Play(std::string_view state, int layer = 0);
    /// During a cross-fade, the state that is fading in counts.
    bool IsInState(std::string_view state, int layer = 0) const;
    /// Null when the state has none.
    const AnimationClip* CurrentClip(int layer = 0) const;

    /// It stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) const;

    float speed = 1;
    /// With the state's name.
    Listeners<std::string_view> stateEntered;
    Listeners<std::string_view> stateLeft;

private:
    friend class Animators;
    using State = AnimatorController::State;

    /// A state being played, and how far in.
    struct Playing {
        /// Into the controller.
        const State* state = nullptr;
        float seconds = 0;
    };

    /// One layer of the controller: its current state and the one it is fading out of.
    struct Layer {
        Playing current;
        Playing fadingOut;
        /// The current state's share of the pose.
        float weight = 1;
        /// Counts the changes of state, so that one made by a handler is noticed.
        int changes = 0;
    };

    struct Bone {
        Ref<SceneObject> object;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        BonePose pose;
    };

    void OnEnabled() override;
    void OnDisabled() override;

    void PrepareLayers();
    void Advance(float seconds);
    void AdvanceLayer(Layer& layer, const AnimatorController::Layer& rules, float seconds);
    const State* TakeTransition(const State& from, const AnimatorController::Layer& rules);
    void Enter(Layer& layer, const State& state, float weight);
    void FireEvents(const Layer& layer, const AnimationClip& clip, float from, float to);

    void ApplyPose();
    void AddState(const Playing& playing, float weight);
    void AddClip(const AnimationClip* clip, float seconds, float weight);
    Bone& BoneNamed(const std::string& name);
    const AnimationClip* ClipIn(std::string_view slot) const;

    std::shared_ptr<AnimatorController> controller;
    std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> overrides;
    std::map<std::string, float, std::less<>> parameters;
    std::vector<Layer> layers;
    std::unordered_map<std::string, Bone> bones;
};

}  // namespace engine
