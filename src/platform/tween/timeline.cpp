/*
 * Plays one timeline: `Advance` adds up time and, once the delay is over, `Seek` turns the
 * position into a loop cycle, `Show` eases the time within it, and either the value is applied or
 * the children are sought in turn. Positions are absolute, so a long frame lands where many short
 * ones would. Callbacks run in the middle of this and may call back in, which `seeking_` and
 * `completeLater_` guard against.
 */
#include "platform/tween/timeline.h"

#include <limits>
#include <utility>

#include "platform/base/log.h"

namespace Vantrel {
namespace {

/// Frame lengths are floats: thirty sixtieths must count as half a second.
constexpr double kTolerance = 1e-5;

}  // namespace

double Timeline::Length() const { return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops; }

void Timeline::Advance(double seconds) {
    if (seeking_) return;
    elapsed_ += seconds;
    if (elapsed_ + kTolerance >= delay) Seek(elapsed_ - delay, true);
}

void Timeline::Complete(bool withCallbacks) {
    if (std::isinf(Length())) return;
    if (seeking_) {
        completeLater_ = withCallbacks;
    } else {
        Seek(Length(), withCallbacks);
    }
}

void Timeline::Kill(bool complete) {
    if (complete) Complete(true);
    // With a completion pending it must not be marked killed yet, or the postponed `Complete`
    // would find it stopped. An endless timeline leaves nothing pending and is killed here.
    if (!complete || !completeLater_) killed_ = true;
}

void Timeline::Reverse() {
    // Works only before the start, on a timeline that drives a value. The starting value is read
    // now, and since `apply_` stays set, `Seek` will not read it again.
    if (!begin || apply_) return;
    reversed_ = true;
    apply_ = begin(relative);
    apply_(1);
}

void Timeline::Adopt(double at, std::shared_ptr<Timeline> child) {
    child->nested = true;
    const double start = at + child->delay;
    // The child's delay is folded into its start: at 1 with delay 0.5 and length 2, it runs from
    // 1.5 to 3.5. Later changes to the child's length are not seen here.
    duration = std::max(duration, start + child->Length());
    // Sorted by start; children with equal starts keep the order in which they were added.
    const auto later = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.start > start; });
    children_.insert(later, {start, std::move(child)});
}

void Timeline::Seek(double position, bool withCallbacks) {
    if (Stopped() || completed_) return;
    seeking_ = true;
    const bool atEnd = position + kTolerance >= Length();
    position = std::max(position, 0.0);
    try {
        if (!std::exchange(started_, true) && withCallbacks) onStart.Raise();
        if (begin && !apply_ && !Stopped()) apply_ = begin(relative);

        // With duration 2, position 4.5 is cycle 2 at time 0.5. The exact end belongs to the last
        // cycle, not to one after it.
        const int cycle = atEnd ? loops - 1 : duration > 0 ? static_cast<int>(position / duration) : 0;
        // Plays out the cycles that this step jumped over, so that the children's callbacks run in
        // each. Unless it is a yoyo, the children then go back to their start.
        for (; cycle_ < cycle && !children_.empty(); ++cycle_) {
            Show(cycle_, duration, withCallbacks);
            if (loopType != LoopType::Yoyo) Rewind();
        }
        cycle_ = cycle;
        // Cycle 0 skips the product, because 0 times an infinite duration is not a number.
        Show(cycle, atEnd ? duration : cycle > 0 ? position - cycle * duration : position, withCallbacks);
    } catch (...) {
        Log::CurrentException("a tween");
        killed_ = true;
    }
    if (withCallbacks && !Stopped()) onUpdate.Raise();
    seeking_ = false;

    const std::optional<bool> completeNow = std::exchange(completeLater_, std::nullopt);
    if (atEnd && !Stopped()) {
        // Set before the callbacks, so that a `Complete` from one of them does nothing.
        completed_ = true;
        if (withCallbacks) onComplete.Raise();
    } else if (completeNow) {
        Complete(*completeNow);
    }
}

void Timeline::Show(int cycle, double time, bool withCallbacks) {
    if (Stopped()) return;
    const bool backwards = loopType == LoopType::Yoyo && cycle % 2 == 1;
    if (backwards) time = duration - time;
    float progress = Eased(ease, duration > 0 ? static_cast<float>(time / duration) : backwards ? 0 : 1);
    if (!apply_) return SeekChildren(ease == Ease::Linear ? time : progress * duration, withCallbacks);
    // The third pass runs from 2 to 3, going on where the second ended.
    if (loopType == LoopType::Incremental) progress += cycle;
    apply_(reversed_ ? 1 - progress : progress);
}

void Timeline::SeekChildren(double time, bool withCallbacks) {
    // By index and by copy: a callback may append to this sequence.
    if (time >= std::exchange(childTime_, time)) {
        // A child whose end has been passed is sought to its end, so a long step still completes
        // it, in order of start.
        for (size_t i = 0; i < children_.size() && children_[i].start <= time + kTolerance && !Stopped(); ++i) {
            const Child child = children_[i];
            child.timeline->Seek(time - child.start, withCallbacks);
        }
        return;
    }
    for (size_t i = children_.size(); i-- > 0;) {
        Timeline& child = *children_[i].timeline;
        const double position = time - children_[i].start;
        if (!child.started_ || position >= child.Length()) continue;
        if (position <= 0) {
            child.Rewind();
        } else {
            // `Seek` refuses a completed child, so the mark goes first. On the way back no
            // callbacks run.
            child.completed_ = false;
            child.Seek(position, false);
        }
    }
}

/// Puts back the starting values, latest first, so that the earliest tween of a property has the last word.
void Timeline::Rewind() {
    if (!started_ || Stopped()) return;
    for (size_t i = children_.size(); i-- > 0;) children_[i].timeline->Rewind();
    if (apply_) apply_(reversed_ ? 1 : 0);
    childTime_ = 0;
    // Between its own cycles it stays started, so that `onStart` is not raised again.
    if (seeking_) return;
    cycle_ = 0;
    started_ = completed_ = false;
}

}  // namespace Vantrel
