/*
 * Reads the current match and copies what it finds into flow variables. All three actions go
 * through OnlineMatch, which gives null both for no match and for a local one.
 */
#include "match/actions/match_queries.h"

#include "match/base_match_controller.h"

namespace Vantrel::Kestova::Match::Action {
namespace {

Ref<AbBaseMatchController> OnlineMatch() {
    const auto& match = AbBaseMatchController::Current;
    return match && match->IsOnline() ? match : nullptr;
}

// An ended match stays current, so its presence alone does not mean that it is running.
bool IsRunning() { return OnlineMatch() && !OnlineMatch()->GameEnded(); }

}  // namespace

void CheckExisitngMatch::Describe(Fields& f) {
    f("exist", exist)("everyFrame", everyFrame)("trueEvent", trueEvent)("falseEvent", falseEvent);
}

void CheckExisitngMatch::OnEnter() {
    exist = IsRunning();
    if (everyFrame) return;
    Finish();
    Send(IsRunning() ? trueEvent : falseEvent);
}

void CheckExisitngMatch::OnUpdate() { exist = IsRunning(); }

void IsBossChallengeMatch::Describe(Fields& f) { f("isBossMatch", isBossMatch)("BossSeat", BossSeat); }

void IsBossChallengeMatch::OnEnter() {
    // Finishing first lets the flow go on even without an online match; the variables then keep
    // their earlier values.
    Finish();
    if (!OnlineMatch()) return;
    const int seat = OnlineMatch()->GetBossSeat();
    isBossMatch = seat != -1;
    // The -1 for "no boss" is never written to the variable.
    if (seat != -1) BossSeat = seat;
}

void IsBossMatch::Describe(Fields& f) { f("isBossMatch", isBossMatch)("BossSeats", BossSeats); }

void IsBossMatch::OnEnter() {
    Finish();
    if (!OnlineMatch()) return;
    const std::vector<int> seats = OnlineMatch()->GetBossSeats();
    isBossMatch = !seats.empty();
    // Without a boss the earlier list stays, so isBossMatch has to be read first.
    if (!seats.empty()) BossSeats = seats;
}

}  // namespace Vantrel::Kestova::Match::Action
