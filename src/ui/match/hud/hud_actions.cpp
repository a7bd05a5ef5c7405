/*
 * Lets a flow graph read and drive the player badges and the zib multiplier of the heads-up
 * display. An action calls Finish() first and does its work in the same call, so nothing here
 * waits for an animation that it starts. Match, overlay and table are looked up anew on entry. An
 * action that lacks one of those it needs skips the work or falls back to a default.
 */
#include "ui/match/hud/hud_actions.h"

#include "match/base_match_controller.h"
#include "ui/match/hud/hud_table.h"
#include "ui/match/hud/match_overlay_screen_controller.h"
#include "ui/match/hud/player_badge_view_controller.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

const Ref<AbBaseMatchController>& TheMatch() { return AbBaseMatchController::Current; }
const Ref<MatchOverlayScreenController>& Overlay() { return MatchOverlayScreenController::Current; }

}  // namespace

void InitPlayerBadges::OnEnter() {
    Finish();
    if (TheMatch() && Overlay()) Overlay()->PopulatePlayerBadges(*TheMatch());
}

void ShowAllPlayerBadges::OnEnter() {
    Finish();
    if (!Overlay()) return;
    for (const auto& badge : Overlay()->badges) {
        // A null entry of the list is skipped, while a badge without a player is actively hidden.
        if (badge) badge->GetNode()->SetActive(badge->Player() != nullptr);
    }
}

void UpdatePlayerBadges::OnEnter() {
    Finish();
    if (TheMatch() && Overlay()) {
        Overlay()->RefreshAllBadges(TheMatch()->PlayerActionableTime(), TheMatch()->MaxTimerDuration());
    }
}

void AnimateFoldedPlayers::OnEnter() {
    Finish();
    if (IHudTable::Plugged) IHudTable::Plugged->RefreshFoldedPlayers(GetNode());
}

void CheckIfPlayerOut::Describe(Fields& f) { f("OnPlayerOut", OnPlayerOut)("OnPlayerNotOut", OnPlayerNotOut); }

void CheckIfPlayerOut::OnEnter() {
    Finish();
    const SeatPtr human = TheMatch() ? TheMatch()->HumanPlayer : nullptr;
    // The && binds before the ?:, so with no match or no human player OnPlayerNotOut is sent, and
    // the graph still gets one of the two events.
    Send(human && human->IsBurnt() ? OnPlayerOut : OnPlayerNotOut);
}

void HasPlayedPassport::Describe(Fields& f) { f("hasPlayedPassport", hasPlayedPassport); }

void HasPlayedPassport::OnEnter() {
    Finish();
    const SeatPtr human = TheMatch() ? TheMatch()->HumanPlayer : nullptr;
    // Without a human player the variable keeps its earlier value; it does not turn false.
    if (human) hasPlayedPassport = human->HasPlayedPassport;
}

void ExtractCurrentZibMultiplier::Describe(Fields& f) { f("zibMultiplier", zibMultiplier); }

void ExtractCurrentZibMultiplier::OnEnter() {
    Finish();
    if (Overlay()) zibMultiplier = Overlay()->GetCurrentZibMultiplier();
}

void ExtractUpdatedZibMultiplier::Describe(Fields& f) { f("ZibMultiplier", ZibMultiplier); }

void ExtractUpdatedZibMultiplier::OnEnter() {
    Finish();
    if (TheMatch()) ZibMultiplier = TheMatch()->ZibMultiplier;
}

void AnimateZibMultiplier::OnEnter() {
    Finish();
    if (TheMatch() && Overlay() && IHudTable::Plugged) {
        Overlay()->AnimateZibMultiplier(IHudTable::Plugged->CurrentMatchAction());
    }
}

void UpdateZibMultiplier::Describe(Fields& f) { f("ZibMultiplier", ZibMultiplier); }

void UpdateZibMultiplier::OnEnter() {
    Finish();
    // Shows the number in the graph's variable, not the match's own, so the variable has to be
    // filled before this action is entered.
    if (Overlay()) Overlay()->RefreshZibMultiplier(*ZibMultiplier);
}

void GetMatchOverlayBadgePosition::Describe(Fields& f) { f("seatIndex", seatIndex)("badgePosition", badgePosition); }

void GetMatchOverlayBadgePosition::OnEnter() {
    Finish();
    // Written without an overlay too, so that the position of an earlier entry is not left in the
    // variable.
    badgePosition = Overlay() ? Overlay()->GetBadgePosition(*seatIndex) : Vec3{};
}

}  // namespace Vantrel::Kestova::Match::UI
