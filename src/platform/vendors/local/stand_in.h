// What the local stand-ins share. None of them sends anything off the machine, and none takes money.
#pragma once

#include <functional>
#include <string_view>

#include "platform/base/engine_local.h"
#include "platform/base/enum_names.h"
#include "platform/base/ref.h"

namespace Vantrel::Vendors::StandIn {

NAMED_ENUM(Outcome, succeed, fail, stall);
/// The steps that can be made to fail or stall, with the setting "standIns.outcome.<step>".
NAMED_ENUM(Step, analytics, attribution, remoteLog, notifications, adStart, adLoad, adShow, consent, billingStart,
           purchase, socialStart, socialLogin, socialGraph, share, gallery);

[[nodiscard]] Outcome OutcomeOf(Step step);
void SetOutcome(Step step, Outcome outcome);

/// Calls `done` in the next frame in which the step does not stall.
void Answer(Owner owner, Step step, std::function<void(bool succeeded)> done);

inline constexpr const char* kFailure = "The stand-in was set to fail";

template <class T>
T& Instance() {
    static EngineLocal<T> instance;
    return *instance;
}

}  // namespace Vantrel::Vendors::StandIn
