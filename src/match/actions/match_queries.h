// Flow actions that ask about the game client's match. A lesson's local match does not count.
#pragma once

#include <vector>

#include "platform/graph/flow_action.h"

namespace Vantrel::Kestova::Match::Action {

/// Whether a match is running. With `everyFrame` it only keeps `exist` up to date, and neither sends nor finishes.
class CheckExisitngMatch final : public FlowAction {
    void Describe(Fields& f) override;
    void OnEnter() override;
    void OnUpdate() override;

    Var<bool> exist;
    bool everyFrame = false;
    FlowEvent trueEvent;
    FlowEvent falseEvent;
};

/// Despite its name it tells only whether there is a boss, in any lobby, and the first boss's seat.
class IsBossChallengeMatch final : public FlowAction {
    void Describe(Fields& f) override;
    void OnEnter() override;

    Var<bool> isBossMatch;
    Var<int> BossSeat;
};

/// Whether there is a boss, and every boss's seat.
class IsBossMatch final : public FlowAction {
    void Describe(Fields& f) override;
    void OnEnter() override;

    Var<bool> isBossMatch;
    Var<std::vector<int>> BossSeats;
};

}  // namespace Vantrel::Kestova::Match::Action
