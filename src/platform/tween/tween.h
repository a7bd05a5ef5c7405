// Tweens and sequences: values that change over time, and die with their target.
//
//     Tweens::Scale(node, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete(this, [this] { Reveal(); });
//
// A tween plays by itself from the frame after it was made, and reads its starting value when its delay is over.
// The shortcuts for nodes and pictures are in "tweens.h".
#pragma once

#include <functional>
#include <memory>

#include "platform/base/math.h"
#include "platform/scene/routine.h"
#include "platform/tween/ease.h"

namespace Vantrel {

class Timeline;
class Sequence;

enum class LoopType { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

/// A handle, cheap to copy. Dropping it stops nothing; once the tween has ended, every call on it does nothing.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}

    /// Out-quad unless set; linear for a sequence.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// `count` passes in all (a yoyo's way back is one), or `kForever`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Ignores the game's time scale.
    Tween SetRealTime(bool realTime = true) const;
    /// The given value is added to the starting value.
    Tween SetRelative(bool relative = true) const;
    /// Jumps to the given value now, and plays back to the present one. Set `SetRelative` first.
    Tween From() const;

    /// Callbacks add up; each is skipped once its owner is gone.
    Tween OnStart(Owner owner, Callback callback) const;
    Tween OnUpdate(Owner owner, Callback callback) const;
    Tween OnComplete(Owner owner, Callback callback) const;

    /// Ends it where it is; with `complete`, after `Complete`.
    void Kill(bool complete = false) const;
    /// Jumps to the end inside this call, running the callbacks on the way unless told not to.
    /// An endless tween has no end, and goes on.
    void Complete(bool withCallbacks = true) const;
    void Pause() const;
    void Play() const;
    /// Moves it on by hand, also while paused.
    void Step(float seconds) const;

    /// True until it completes, is killed or loses its target.
    [[nodiscard]] bool Active() const;
    explicit operator bool() const { return Active(); }
    /// In a routine: waits while it is active.
    RoutineWait operator co_await() const;
    /// Of all loops, without the delay.
    [[nodiscard]] float Duration() const;

protected:
    friend class Sequence;
    std::weak_ptr<Timeline> timeline_;
};

/// Tweens and callbacks on one timeline, from `Tweens::NewSequence`. Build it whole, at once.
/// It takes over the tweens that it is given: they keep their delay and callbacks, and follow its clock.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<Timeline> timeline) : Tween(std::move(timeline)) {}

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Owner owner, Callback callback) const;
    Sequence InsertCallback(float atSeconds, Owner owner, Callback callback) const;

    Sequence SetDelay(float seconds) const;
    Sequence SetLoops(int count, LoopType type = LoopType::Restart) const;
    Sequence SetRealTime(bool realTime = true) const;
    Sequence OnComplete(Owner owner, Callback callback) const;
};

namespace Tweens {

/// Shows the eased progress: 0 at the start, 1 at the end, and beyond both where the ease overshoots.
using Apply = std::function<void(float progress)>;
/// Runs when the tween starts, to read the starting value.
using Begin = std::function<Apply(bool relative)>;

/// The general form. Neither function runs once `target` is gone, so both may capture it.
Tween Custom(Owner target, float seconds, Begin begin);
/// For a tween that reads nothing when it starts.
Tween Progress(Owner target, float seconds, Apply apply);

template <class T>
[[nodiscard]] T Between(const T& from, const T& to, float progress) {
    if (progress == 1) return to;
    if constexpr (std::is_integral_v<T>) {
        return from + static_cast<T>(std::llround((static_cast<double>(to) - static_cast<double>(from)) * progress));
    } else {
        return Lerp(from, to, progress);
    }
}

/// Any property, through its getter and setter.
template <class T, class Get, class Set>
Tween To(Owner target, Get get, Set set, T end, float seconds) {
    return Custom(target, seconds, [=](bool relative) -> Apply {
        const T from = get();
        const T to = relative ? from + end : end;
        return [=](float progress) { set(Between(from, to, progress)); };
    });
}

/// Hands `show` the values from `from` to `to`: a rolling counter.
template <class T, class Show>
Tween Value(Owner target, T from, std::type_identity_t<T> to, float seconds, Show show) {
    return Progress(target, seconds, [=](float progress) { show(Between(from, to, progress)); });
}

Tween DelayedCall(Owner owner, float seconds, Tween::Callback callback);
[[nodiscard]] Sequence NewSequence(Owner target);

/// By target: a node for moves, turns and scales; the component for colours and fades.
/// These do not reach a tween inside a sequence: name the sequence's target.
void Kill(Owner target, bool complete = false);
void Complete(Owner target);
[[nodiscard]] bool IsTweening(Owner target);
void KillAll(bool complete = false);
void CompleteAll();

/// True while the frame's tweens advance, and so inside the callbacks that they reach.
[[nodiscard]] bool Stepping();

}  // namespace Tweens
}  // namespace Vantrel
