// Plays named states of keyed tracks on a node's tree. docs/motion.md describes how they are written.
#pragma once

#include <map>

#include "platform/animation/states.h"
#include "platform/content/asset.h"
#include "platform/scene/component.h"

namespace Vantrel {

/// States that several layouts share.
class AnimatorController final : public Asset {
public:
    AnimationStates states;
    void Describe(Fields& f) override { f("states", states); }
};

/// It starts in its first state each time that it is enabled.
class Animator final : public Component {
public:
    /// Raised for an event's `sound`.
    static Signal<const std::string&>& SoundCued();

    /// Keeps the state and the parameters while disabled, and goes on from there.
    bool keepStateOnDisable = false;
    bool realTime = false;
    float speed = 1;

    void Describe(Fields& f) override;

    /// Enters a state now, from its beginning. An unknown one goes to `ContentCheck`.
    void Play(const std::string& state);
    /// At the next update, enters the first state that has this name or lists it under `on`, and whose conditions
    /// hold. A trigger that no state knows goes to `ContentCheck`.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name) { std::erase(triggers_, name); }

    void SetBool(const std::string& name, bool value) { SetFloat(name, value); }
    void SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(const std::string& name, float value) { parameters_[name] = value; }
    [[nodiscard]] bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
    [[nodiscard]] int GetInteger(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    [[nodiscard]] float GetFloat(const std::string& name) const;
    /// For an event to call.
    void Increment(const std::string& name) { ++parameters_[name]; }

    /// The frame calls it; `Update(0)` makes triggers and parameters take effect at once.
    void Update(float seconds);

    [[nodiscard]] std::string CurrentState() const { return state_ ? state_->name : ""; }
    [[nodiscard]] float CurrentStateLength() const { return state_ ? state_->length : 0; }
    /// The time in the current state, in lengths; it goes on past 1.
    [[nodiscard]] float NormalizedTime() const { return CurrentStateLength() > 0 ? time_ / state_->length : 0; }
    /// 0 for an unknown state.
    [[nodiscard]] float StateLength(std::string_view state) const;
    [[nodiscard]] float FirstClipLength() const;

private:
    /// A track of the current state on its node.
    struct Binding {
        const AnimationTrack* track;
        Ref<Node> node;
        /// The value that the state found; for an additive track, the offset applied so far.
        Color base;

        void Show(float time);
        void Undo();
        /// How far showing the pose at that time would move or recolour what the track drives (`AnimatedProperty`).
        [[nodiscard]] float Reach(float time) const;
    };

    void OnEnable() override;
    void OnStart() override { Update(0); }
    void OnDisable() override;
    void Step();

    [[nodiscard]] const AnimationStates& States() const { return controller_ ? controller_->states : states_; }
    [[nodiscard]] bool Allows(const AnimationState& state) const;
    [[nodiscard]] const AnimationState* RestingState() const;
    void TakeTransitions();
    void Enter(const AnimationState* state);
    void Leave();
    /// Within the state, where a loop has come round.
    [[nodiscard]] float PoseTime() const;
    /// Whether the pose now differs enough from the one shown to be seen.
    [[nodiscard]] bool PoseChanges() const;
    void Show();
    void RaiseEvents(float from, float to);

    Ref<AnimatorController> controller_;
    AnimationStates states_;
    std::map<std::string, float> parameters_;
    std::vector<std::string> triggers_;
    /// Both point into `States`, which never change.
    const AnimationState* state_ = nullptr;
    const AnimationState* resting_ = nullptr;
    std::vector<Binding> bindings_;
    float time_ = 0;
    /// Whether the state has yet to take its first step, which raises the events at time 0.
    bool fresh_ = true;
    /// Rises with each change of state, which is how a step notices that its own event has overtaken it.
    int entries_ = 0;
};

}  // namespace Vantrel
