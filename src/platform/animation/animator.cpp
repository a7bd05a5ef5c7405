#include "platform/animation/animator.h"

#include <limits>

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/content/layout.h"

namespace Vantrel {
namespace {

/// A loop's poses are this far apart at least: two frames at sixty a second, with room for a timer that runs early.
constexpr float kLoopPoseSeconds = 0.03f;
/// A loop shows a new pose once it would move something by half a pixel of the screen, or change a colour by half a
/// level: a slow pulse needs fewer poses than a sweep, and a loop that holds still, none.
constexpr float kLeastPoseChange = 0.5f;

/// The frames in which loops may show a pose: the same for all of them, so that several loops paint the screen no more
/// often than one.
struct PoseFrames {
    int64_t frame = -1;
    double lastAt = -1;
    bool now = false;
};
EngineLocal<PoseFrames> poseFrames;

bool IsPoseFrame() {
    PoseFrames& poses = *poseFrames;
    if (poses.frame != Time::Frame()) {
        poses.frame = Time::Frame();
        poses.now = poses.lastAt < 0 || Time::RealNow() - poses.lastAt >= kLoopPoseSeconds;
        if (poses.now) poses.lastAt = Time::RealNow();
    }
    return poses.now;
}

bool Answers(const AnimationState& state, const std::string& trigger) {
    return state.name == trigger || std::count(state.on.begin(), state.on.end(), trigger) > 0;
}

Ref<Node> Below(const Ref<Node>& root, const std::string& path) {
    const Ref<Node> node = path.empty() ? root : root->FindDescendant(path);
    if (!node) ContentCheck::Report(fmt::format("The animator of {} finds no child '{}'", root->Path(), path));
    return node;
}

}  // namespace

Signal<const std::string&>& Animator::SoundCued() {
    static EngineLocal<Signal<const std::string&>> cued;
    return *cued;
}

void Animator::Describe(Fields& f) {
    f("controller", controller_)("states", states_)("speed", speed)("realTime", realTime);
    f("keepStateOnDisable", keepStateOnDisable);
    f.Method("Play", this, &Animator::Play).Method("SetTrigger", this, &Animator::SetTrigger);
    f.Method("Increment", this, &Animator::Increment);
}

void Animator::Play(const std::string& name) {
    const AnimationState* state = States().Find(name);
    if (!state)
        return ContentCheck::Report(fmt::format("The animator of {} has no state '{}'", GetNode()->Path(), name));
    resting_ = RestingState();
    Enter(state);
}

void Animator::SetTrigger(const std::string& name) {
    const auto& states = *States().list;
    if (std::none_of(states.begin(), states.end(), [&](const auto& state) { return Answers(state, name); })) {
        return ContentCheck::Report(fmt::format("The animator of {} has no trigger '{}'", GetNode()->Path(), name));
    }
    ResetTrigger(name);
    triggers_.push_back(name);
}

float Animator::GetFloat(const std::string& name) const {
    const auto parameter = parameters_.find(name);
    return parameter == parameters_.end() ? 0 : parameter->second;
}

float Animator::StateLength(std::string_view name) const {
    const AnimationState* state = States().Find(name);
    return state ? state->length : 0;
}

float Animator::FirstClipLength() const {
    for (const AnimationState& state : *States().list) {
        if (state.length > 0) return state.length;
    }
    return 0;
}

void Animator::OnEnable() { Loop::On(Phase::Animation).Add(this, &Animator::Step); }

void Animator::OnDisable() {
    Loop::On(Phase::Animation).Remove(this, &Animator::Step);
    if (keepStateOnDisable) return;
    if (!GetNode()->Doomed()) Leave();
    state_ = resting_ = nullptr;
    bindings_.clear();
    parameters_.clear();
    triggers_.clear();
    ++entries_;
}

void Animator::Step() {
    if (ActiveAndEnabled()) Update(realTime ? Time::RealDelta() : Time::Delta());
}

void Animator::Update(float seconds) {
    TakeTransitions();
    if (!state_) return;
    const int entry = entries_;
    const bool first = std::exchange(fresh_, false);
    const float before = time_;
    time_ += seconds * speed * (parameters_.contains(state_->speed) ? GetFloat(state_->speed) : 1);

    // A state that has ended holds its last pose without insisting on it. A loop, which is idle motion that may run
    // for as long as a screen stays open, shows its pose in every other frame at most, and only once the pose has
    // moved far enough to be seen: a sheen or a pulse looks the same, and the screen below it is painted less often.
    if (!state_->loop) {
        if (before < state_->length) Show();
    } else if (IsPoseFrame() && PoseChanges()) {
        const uint64_t changesBefore = Node::ChangeCount();
        Show();
        Node::CountPoseChanges(Node::ChangeCount() - changesBefore);
    }
    if (entry != entries_) return;
    // A state that plays, or a loop's events, are on time only if every frame comes.
    if (!state_->loop ? before < state_->length : !state_->events.empty()) Loop::WantNextFrame();
    RaiseEvents(first ? -1 : before, time_);
    if (entry != entries_ || state_->loop || time_ < state_->length || state_->next.empty()) return;
    const AnimationState* next = States().Find(state_->next);
    Enter(next == &States().list->front() ? resting_ : next);
}

bool Animator::Allows(const AnimationState& state) const {
    return std::all_of(state.when.begin(), state.when.end(),
                       [&](const auto& condition) { return condition.HoldsFor(GetFloat(condition.parameter)); });
}

/// The first state that needs no trigger and whose conditions hold; otherwise the first of all.
const AnimationState* Animator::RestingState() const {
    const auto& states = *States().list;
    for (const AnimationState& state : states) {
        if (state.on.empty() && !state.when.empty() && Allows(state)) return &state;
    }
    return states.empty() ? nullptr : &states.front();
}

void Animator::TakeTransitions() {
    if (const AnimationState* resting = RestingState(); resting != resting_) Enter(resting_ = resting);
    for (const std::string& trigger : std::exchange(triggers_, {})) {
        const auto& states = *States().list;
        const auto state =
            std::find_if(states.begin(), states.end(), [&](const auto& s) { return Answers(s, trigger) && Allows(s); });
        if (state != states.end()) Enter(&*state);
    }
}

void Animator::Enter(const AnimationState* state) {
    Leave();
    ++entries_;
    state_ = state;
    time_ = 0;
    fresh_ = true;
    for (const AnimationTrack& track : state->tracks) {
        if (const Ref<Node> node = Below(GetNode(), track.path)) {
            bindings_.push_back({&track, node, track.property->additive ? Color::Clear() : track.property->get(*node)});
        }
    }
    Show();
}

/// Nothing is left half-way: a loop puts back what it found, and any other state jumps to its end.
/// Offsets never outlast their state.
void Animator::Leave() {
    const AnimationState* state = std::exchange(state_, nullptr);
    const bool unfinished = state && time_ < state->length;
    for (Binding& binding : std::exchange(bindings_, {})) {
        if (state->loop || binding.track->property->additive) {
            binding.Undo();
        } else if (unfinished) {
            binding.Show(state->length);
        }
    }
}

float Animator::PoseTime() const {
    return state_->loop && state_->length > 0 ? std::fmod(time_, state_->length) : time_;
}

bool Animator::PoseChanges() const {
    const float time = PoseTime();
    return std::any_of(bindings_.begin(), bindings_.end(),
                       [&](const Binding& binding) { return binding.Reach(time) >= kLeastPoseChange; });
}

void Animator::Show() {
    const float time = PoseTime();
    // By index: a track that deactivates a node runs hooks, which may change the state.
    for (size_t i = 0; i < bindings_.size(); ++i) bindings_[i].Show(time);
}

/// Raises those in (from, to]; in a loop, each at most once a step.
void Animator::RaiseEvents(float from, float to) {
    const AnimationState& state = *state_;
    const int entry = entries_;
    for (const auto& [time, event] : state.events) {
        float due = time;
        if (state.loop && state.length > 0 && to > time) due += std::floor((to - time) / state.length) * state.length;
        if (due <= from || due > to) continue;
        if (!event.sound.empty()) SoundCued().Raise(event.sound);
        if (const Ref<Node> node = Below(GetNode(), event.target); node && !event.method.empty()) {
            MethodCall{event.method, nullptr, event.argument}.Invoke(node);
        }
        if (entry != entries_) return;
    }
}

void Animator::Binding::Show(float time) {
    if (!node) return;
    const AnimatedProperty& property = *track->property;
    const Color value = track->curve.Evaluate(time, property.stepped);
    property.set(*node, property.additive ? property.get(*node) + value - std::exchange(base, value) : value);
}

float Animator::Binding::Reach(float time) const {
    if (!node) return 0;
    const AnimatedProperty& property = *track->property;
    const Color value = track->curve.Evaluate(time, property.stepped);
    const Color shown = property.additive ? base : property.get(*node);
    const Color change{value.r - shown.r, value.g - shown.g, value.b - shown.b, value.a - shown.a};
    return property.reach ? property.reach(*node, change) : std::numeric_limits<float>::infinity();
}

void Animator::Binding::Undo() {
    if (!node) return;
    const AnimatedProperty& property = *track->property;
    property.set(*node, property.additive ? property.get(*node) - base : base);
}

}  // namespace Vantrel
