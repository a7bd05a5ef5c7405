/*
 * Keeps a component's hooks in step with its node's activity and its own enabled flag. Changes of
 * either end in Refresh, which compares the wanted state with created_ and running_ and runs the
 * hooks that are due.
 */
#include "platform/scene/component.h"

#include "platform/base/log.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"

namespace Vantrel {
namespace {

uint64_t runningChanges = 0;

}  // namespace

uint64_t Component::RunningChanges() { return runningChanges; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Node::MarkChanged();
    Refresh();
}

void Component::Destroy() { World::Current().doomedComponents_.push_back(this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    hasRoutines_ = true;
    return Vantrel::StartRoutine(this, std::move(routine));
}

void Component::StopAllRoutines() {
    // Clearing the flag first makes a repeated call do nothing until another routine is started.
    if (std::exchange(hasRoutines_, false)) StopRoutines(this);
}

Timer Component::CallAfter(double seconds, std::function<void()> call) {
    return Timer::After(this, seconds, std::move(call));
}

Timer Component::CallEvery(double firstSeconds, double period, std::function<void()> call) {
    return Timer::Every(this, firstSeconds, period, std::move(call));
}

void Component::Refresh() {
    // Each hook may change the node's activity again, so the state is read anew after it.
    const auto active = [&] { return node_->ActiveInHierarchy() && !ending_; };
    if (!created_ && active()) {
        // Set before the hook, as running_ is below: a hook that leads back into Refresh finds the
        // new state and does not run a second time.
        created_ = true;
        LogIfThrows("OnCreate", [&] { OnCreate(); });
    }
    if (running_ && !(active() && enabled_)) {
        running_ = false;
        ++runningChanges;
        LogIfThrows("OnDisable", [&] { OnDisable(); });
    } else if (!running_ && active() && enabled_) {
        running_ = true;
        ++runningChanges;
        World::Current().Enlist(*this);
        LogIfThrows("OnEnable", [&] { OnEnable(); });
    }
}

}  // namespace Vantrel
