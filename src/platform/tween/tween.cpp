/*
 * Keeps the running tweens and steps them once per frame in the animation phase. The runner owns
 * each timeline until it ends or a sequence adopts it; the handles hold weak pointers, and their
 * setters go through `With`, which ignores timelines that have ended. `Sequence` places children
 * by time and moves `joinAt` along, and the functions in `Tweens` create timelines or visit those
 * that the runner still drives.
 */
#include "platform/tween/tween.h"

#include "platform/base/engine_local.h"
#include "platform/base/loop.h"
#include "platform/base/time.h"
#include "platform/tween/timeline.h"

namespace Vantrel {
namespace {

/// Owns the tweens that are in no sequence, and advances them every frame.
class TweenRunner : public Object {
public:
    TweenRunner() { Loop::On(Phase::Animation).Add(this, &TweenRunner::Step); }

    std::shared_ptr<Timeline> Add(Owner target, float seconds) {
        auto timeline = std::make_shared<Timeline>(target);
        timeline->duration = std::max(seconds, 0.f);
        // `Step` skips a tween in the frame that made it, which leaves the caller time to set it
        // up.
        timeline->bornInFrame = Time::Frame();
        return timelines_.emplace_back(std::move(timeline));
    }

    /// Visits a snapshot, since callbacks start and end tweens.
    template <class Visit>
    void ForEach(Visit visit) {
        // The copied pointers also keep a timeline alive while its own callback runs. Each is
        // tested just before its visit, since an earlier one may have ended or adopted it.
        for (const auto& timeline : std::vector(timelines_)) {
            if (timeline->Active() && !timeline->nested) visit(*timeline);
        }
    }

    bool stepping = false;

private:
    void Step() {
        stepping = true;
        ForEach([](Timeline& timeline) {
            if (timeline.paused || timeline.bornInFrame == Time::Frame()) return;
            timeline.Advance(timeline.realTime ? Time::RealDelta() : Time::Delta());
        });
        stepping = false;
        // An adopted timeline lives on in its parent's list of children.
        std::erase_if(timelines_, [](const auto& timeline) { return !timeline->Active() || timeline->nested; });
        // A tween moves in every frame, or waits out its delay on the clock.
        if (std::ranges::any_of(timelines_, [](const auto& timeline) { return !timeline->paused; }))
            Loop::WantNextFrame();
    }

    std::vector<std::shared_ptr<Timeline>> timelines_;
};

EngineLocal<TweenRunner> runner;

template <class Change>
std::weak_ptr<Timeline> With(const std::weak_ptr<Timeline>& handle, Change change) {
    // The lock holds the timeline for the length of the change. The handle is returned even when
    // nothing was changed, so a chain of calls on an ended tween runs through.
    if (const auto timeline = handle.lock(); timeline && timeline->Active()) change(*timeline);
    return handle;
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    return Tween(With(timeline_, [&](Timeline& t) { t.ease = ease; }));
}

Tween Tween::SetDelay(float seconds) const {
    return Tween(With(timeline_, [&](Timeline& t) { t.delay = std::max(seconds, 0.f); }));
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Tween(With(timeline_, [&](Timeline& t) {
        // Zero passes count as one; a negative count makes the length infinite.
        t.loops = count == 0 ? 1 : count;
        t.loopType = type;
    }));
}

Tween Tween::SetRealTime(bool realTime) const {
    return Tween(With(timeline_, [&](Timeline& t) { t.realTime = realTime; }));
}

Tween Tween::SetRelative(bool relative) const {
    return Tween(With(timeline_, [&](Timeline& t) { t.relative = relative; }));
}

Tween Tween::From() const {
    return Tween(With(timeline_, [](Timeline& t) { t.Reverse(); }));
}

Tween Tween::OnStart(Owner owner, Callback callback) const {
    return Tween(With(timeline_, [&](Timeline& t) {
        // An empty function is not added, since calling one throws.
        if (callback) t.onStart.Add(owner, std::move(callback));
    }));
}

Tween Tween::OnUpdate(Owner owner, Callback callback) const {
    return Tween(With(timeline_, [&](Timeline& t) {
        if (callback) t.onUpdate.Add(owner, std::move(callback));
    }));
}

Tween Tween::OnComplete(Owner owner, Callback callback) const {
    return Tween(With(timeline_, [&](Timeline& t) {
        if (callback) t.onComplete.Add(owner, std::move(callback));
    }));
}

void Tween::Kill(bool complete) const {
    With(timeline_, [&](Timeline& t) { t.Kill(complete); });
}

void Tween::Complete(bool withCallbacks) const {
    With(timeline_, [&](Timeline& t) { t.Complete(withCallbacks); });
}

void Tween::Pause() const {
    With(timeline_, [](Timeline& t) { t.paused = true; });
}

void Tween::Play() const {
    With(timeline_, [](Timeline& t) { t.paused = false; });
}

void Tween::Step(float seconds) const {
    // Goes past the runner, and so past its checks for pause, time scale and frame of birth. The
    // delay still has to be used up first.
    With(timeline_, [&](Timeline& t) { t.Advance(seconds); });
}

bool Tween::Active() const {
    const auto timeline = timeline_.lock();
    // A child in a sequence stays alive after completing, because the next loop may play it again;
    // for the handle it counts as active only while it is not completed.
    return timeline && timeline->Active() && !timeline->Completed();
}

RoutineWait Tween::operator co_await() const {
    // The copied handle is weak, so waiting does not keep the tween alive, and the wait also ends
    // when it is killed or loses its target.
    return RoutineWait([tween = *this] { return !tween.Active(); }, true);
}

float Tween::Duration() const {
    const auto timeline = timeline_.lock();
    // Infinite for an endless tween, and 0 once the timeline is gone.
    return timeline ? static_cast<float>(timeline->Length()) : 0;
}

Sequence Sequence::Append(const Tween& tween) const {
    // Append 1 second, join 2 seconds, append again: the starts are 0, 0 and 2, since the third
    // waits for the longest.
    With(timeline_, [](Timeline& t) { t.joinAt = t.duration; });
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto timeline = timeline_.lock();
    return timeline ? Insert(static_cast<float>(timeline->joinAt), tween) : *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    const auto child = tween.timeline_.lock();
    return Sequence(With(timeline_, [&](Timeline& t) {
        // A tween can have one parent, and not itself. An insert leaves `joinAt` alone, so a later
        // `Join` still lines up with the last append.
        if (child && !child->nested && child.get() != &t) t.Adopt(atSeconds, child);
    }));
}

Sequence Sequence::AppendInterval(float seconds) const {
    return Sequence(With(timeline_, [&](Timeline& t) {
        // A `Join` that follows starts together with the pause, an `Append` after it: at length 1,
        // a pause of 0.5 gives 1 and 1.5.
        t.joinAt = t.duration;
        t.duration += std::max(seconds, 0.f);
    }));
}

Sequence Sequence::AppendCallback(Owner owner, Callback callback) const {
    // Without a live sequence to adopt it, the delayed call would stay with the runner and fire by
    // itself, so it is not made at all.
    return Active() ? Append(Tweens::DelayedCall(owner, 0, std::move(callback))) : *this;
}

Sequence Sequence::InsertCallback(float atSeconds, Owner owner, Callback callback) const {
    return Active() ? Insert(atSeconds, Tweens::DelayedCall(owner, 0, std::move(callback))) : *this;
}

// These repeat the setters of `Tween` in order to return a `Sequence`, so that the chain can go on
// with `Append`.
Sequence Sequence::SetDelay(float seconds) const { return Sequence(Tween::SetDelay(seconds).timeline_); }

Sequence Sequence::SetLoops(int count, LoopType type) const { return Sequence(Tween::SetLoops(count, type).timeline_); }

Sequence Sequence::SetRealTime(bool realTime) const { return Sequence(Tween::SetRealTime(realTime).timeline_); }

Sequence Sequence::OnComplete(Owner owner, Callback callback) const {
    return Sequence(Tween::OnComplete(owner, std::move(callback)).timeline_);
}

Tween Tweens::Custom(Owner target, float seconds, Begin begin) {
    const auto timeline = runner->Add(target, seconds);
    timeline->begin = std::move(begin);
    timeline->ease = Ease::OutQuad;
    return Tween(timeline);
}

Tween Tweens::Progress(Owner target, float seconds, Apply apply) {
    // The flag is ignored, so `SetRelative` has no effect here. The function is copied when the
    // tween starts, and any state it captured lives on in that copy through all loops.
    return Custom(target, seconds, [apply = std::move(apply)](bool) { return apply; });
}

Tween Tweens::DelayedCall(Owner owner, float seconds, Tween::Callback callback) {
    // Has no value to drive, just a length and a completion callback. With 0 seconds it still
    // waits for the runner's next step after the frame that made it, unless it is moved on by
    // hand.
    return Tween(runner->Add(owner, seconds)).OnComplete(owner, std::move(callback));
}

Sequence Tweens::NewSequence(Owner target) { return Sequence(runner->Add(target, 0)); }

void Tweens::Kill(Owner target, bool complete) {
    runner->ForEach([&](Timeline& t) {
        if (t.target == target) t.Kill(complete);
    });
}

void Tweens::Complete(Owner target) {
    runner->ForEach([&](Timeline& t) {
        if (t.target == target) t.Complete(true);
    });
}

bool Tweens::IsTweening(Owner target) {
    bool found = false;
    // Tweens that are paused or waiting out their delay count too.
    runner->ForEach([&](Timeline& t) { found |= t.target == target; });
    return found;
}

void Tweens::KillAll(bool complete) {
    // Works on the snapshot: tweens that completion callbacks create during the pass survive it.
    runner->ForEach([&](Timeline& t) { t.Kill(complete); });
}

void Tweens::CompleteAll() {
    // Endless tweens have no end to jump to and go on.
    runner->ForEach([](Timeline& t) { t.Complete(true); });
}

bool Tweens::Stepping() { return runner->stepping; }

}  // namespace Vantrel
