// What a `Tween` handle points at. Private to this folder.
#pragma once

#include <vector>

#include "platform/base/signal.h"
#include "platform/tween/tween.h"

namespace Vantrel {

/// A span of time that drives one value (through `begin`), or its children, or only callbacks.
class Timeline {
public:
    explicit Timeline(Owner owner) : target(owner) {}

    [[nodiscard]] bool Active() const { return !killed_ && target.Alive() && (nested || !completed_); }
    [[nodiscard]] bool Completed() const { return completed_; }
    /// Of all loops; infinite for an endless one.
    [[nodiscard]] double Length() const;

    void Advance(double seconds);
    void Complete(bool withCallbacks);
    void Kill(bool complete);
    void Reverse();
    void Adopt(double at, std::shared_ptr<Timeline> child);

    Owner target;
    Tweens::Begin begin;
    double duration = 0;
    double delay = 0;
    /// Where the last appended child starts.
    double joinAt = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    bool relative = false;
    bool realTime = false;
    bool paused = false;
    bool nested = false;
    int64_t bornInFrame = 0;
    Signal<> onStart, onUpdate, onComplete;

private:
    struct Child {
        double start;
        std::shared_ptr<Timeline> timeline;
    };

    [[nodiscard]] bool Stopped() const { return killed_ || !target.Alive(); }
    void Seek(double position, bool withCallbacks);
    void Show(int cycle, double time, bool withCallbacks);
    void SeekChildren(double time, bool withCallbacks);
    void Rewind();

    Tweens::Apply apply_;
    std::vector<Child> children_;
    double elapsed_ = 0;
    double childTime_ = 0;
    int cycle_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    bool reversed_ = false;
    /// A callback may complete the very timeline that runs it; that waits until the seek in progress is over.
    bool seeking_ = false;
    std::optional<bool> completeLater_;
};

}  // namespace Vantrel
