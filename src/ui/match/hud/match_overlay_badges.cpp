/*
 * Seats the players of a match at the overlay's badges and passes match events on to them.
 * PopulatePlayerBadges rebuilds the shared list of badges, starting at the human and going round
 * the table; the other methods look a badge up in that list by seat, or walk it whole. A seat
 * number and a place in the list are different things, and the methods here take one or the other.
 * RefreshAllBadges also carries the highlight to the badge of the active player.
 */
#include "ui/match/hud/match_overlay_screen_controller.h"

#include "client/game_client.h"
#include "client/player_controller.h"
#include "core/model/lobby.h"
#include "core/model/player.h"
#include "match/base_match_controller.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/tween/tweens.h"
#include "ui/framework/sound/sound_manager.h"
#include "ui/match/hud/hud_table.h"
#include "ui/match/hud/player_badge_view_controller.h"

namespace Vantrel::Kestova::Match::UI {
namespace {

using SoundDesigner::SoundManager;

// Also the delay of the highlight's punch, which therefore starts as the move ends.
constexpr float kHighlightSeconds = 0.3f;

Ref<AbBaseMatchController> TheMatch() { return AbBaseMatchController::Current; }

}  // namespace

Ref<PlayerBadgeViewController> MatchOverlayScreenController::HumanBadge() const {
    const Ref<Node> p1 = Item("[Player Badge P1]");
    const Ref<PlayerBadgeViewController> badge = p1 ? p1->GetComponent<PlayerBadgeViewController>() : nullptr;
    // A badge that was never shown has no seat, and has not looked up its children.
    return badge && badge->Initialized() ? badge : nullptr;
}

void MatchOverlayScreenController::PlayEmote(int seat, const std::string& emote) {
    if (const Ref<PlayerBadgeViewController> badge = GetBadge(seat)) badge->PlayEmote(emote);
    const Ref<AbBaseMatchController> match = TheMatch();
    // Only the human's own emote starts the cooldown. The flag and the time are set together,
    // because OnUpdate zeroes the time whenever the flag is off.
    if (match && match->HumanPlayer && match->HumanPlayer->Seat == seat) {
        isEmoteOnCooldown = true;
        emoteCooldown = kEmoteCooldown;
    }
}

void MatchOverlayScreenController::RefreshBadge(const PlayerController& seat) {
    const Ref<PlayerBadgeViewController> badge = GetBadge(seat.Seat);
    if (!badge) return;
    badge->UpdateCardLeft();
    // A living seat needs no mark. For a dead one HasPlayedPassport decides between the fold mark
    // and the out stamp, by the same rule as in PopulatePlayerBadges.
    if (!seat.IsDead) return;
    if (seat.HasPlayedPassport) {
        badge->SetPlayerFold();
    } else {
        badge->SetOutStamp();
    }
}

void MatchOverlayScreenController::StopTimers() {
    for (const auto& badge : badges) badge->StopTimer();
}

void MatchOverlayScreenController::PlayBombFX(int seat) {
    if (const Ref<PlayerBadgeViewController> badge = GetBadge(seat)) badge->PlayBombFX();
}

void MatchOverlayScreenController::StopHumanTurnTimer() {
    if (const Ref<PlayerBadgeViewController> human = HumanBadge()) human->StopTimer();
}

// Null when the seat has no badge in the list, which callers must expect; a badge without a player
// is passed over.
Ref<PlayerBadgeViewController> MatchOverlayScreenController::GetBadge(int seat) const {
    for (const auto& badge : badges) {
        if (badge && badge->Player() && badge->Player()->Seat == seat) return badge;
    }
    return nullptr;
}

// Takes a place in the list, not a seat. With three players the list holds P1, P2 and P4, so index
// 2 is P4. An index out of range is logged and gives the zero vector.
Vec3 MatchOverlayScreenController::GetBadgePosition(int index) const {
    if (index < 0 || index >= static_cast<int>(badges.size())) {
        Log::Error("MatchOverlayScreen: no badge at position {}", index);
        return {};
    }
    return badges[index]->GetNode()->Position();
}

Vec3 MatchOverlayScreenController::GetBadgeBombPosition(int seat) const {
    const Ref<PlayerBadgeViewController> badge = GetBadge(seat);
    return badge ? badge->GetNode()->Position() : Vec3{};
}

// The direction is the slot of the badge, 0 for P1 up to 3 for P4. An unknown seat also gives 0.
int MatchOverlayScreenController::GetPlayerBadgeDirection(int seat) const {
    const Ref<PlayerBadgeViewController> badge = GetBadge(seat);
    return badge ? badge->direction : 0;
}

void MatchOverlayScreenController::PopulatePlayerBadges(const AbBaseMatchController& match) {
    // The list is rebuilt from nothing, since the overlay can be populated again for the same
    // match or another one. Only badges that were found and are in use enter it, so the loops
    // elsewhere call them without a null check.
    badges.clear();
    selfSeatID = match.HumanPlayer ? match.HumanPlayer->Seat : 0;
    const int count = static_cast<int>(match.Players.size());
    const Ref<Node> group = Item("[Player Badges Group]");
    const auto lobby = match.Lobby();
    for (int slot = 0; slot < 4; ++slot) {
        const Ref<Node> node = group ? FindChild(group, fmt::format("[Player Badge P{}]", slot + 1)) : nullptr;
        const Ref<PlayerBadgeViewController> badge = node ? node->GetComponent<PlayerBadgeViewController>() : nullptr;
        if (!badge) continue;
        // Three players sit at P1, P2 and P4, and P3 is hidden. Slot 3 has to be exempted, because
        // the plain test of slot against count would hide it too: 3 >= 3.
        const bool thirdOfThree = count == PLAYER_COUNT_3P && slot == 3;
        if ((count == PLAYER_COUNT_3P && slot == 2) || (!thirdOfThree && slot >= count)) {
            node->SetActive(false);
            continue;
        }
        node->SetActive(true);
        if (thirdOfThree) badge->SetPlayerStartingPosition(3);
        const SeatPtr seat = match.FindPlayerControllerBySeatId(selfSeatID);
        badge->SetPlayer(seat);
        badge->SetMasked(lobby && lobby->lobbyMasked);
        // A player who was already dead when the overlay was built gets his mark here, without
        // waiting for another event.
        if (seat && seat->IsDead) {
            if (seat->HasPlayedPassport) {
                badge->SetPlayerFold();
            } else {
                badge->SetOutStamp();
            }
        }
        badge->direction = slot;
        badges.push_back(badge);
        // Wraps round the table. With three players and the human at seat 1, P1 gets seat 1, P2
        // seat 2 and P4 seat 0, after which selfSeatID is 1 again, the human's own seat. A count
        // of 0 must not reach the modulo.
        selfSeatID = count > 0 ? (selfSeatID + 1) % count : 0;
    }
    // Sent for other counts as well, so that indicators left by a game of three are switched off.
    if (IHudTable::Plugged) IHudTable::Plugged->SetThreePlayerIndicators(count == PLAYER_COUNT_3P);
}

void MatchOverlayScreenController::RefreshAllBadges(double startTime, double totalTime) {
    const Ref<AbBaseMatchController> match = TheMatch();
    for (const auto& badge : badges) {
        badge->Refresh(startTime, totalTime);
        const SeatPtr& seat = badge->Player();
        if (match && seat && match->ActivePlayer && match->ActivePlayer->Seat == seat->Seat &&
            badge->GetNode()->ChildCount() > 0) {
            MoveCurrentPlayerParticleHighlight(badge->GetNode()->Child(0)->Position());
        }
        // Has to come after Refresh, which is given the times of the turn; during a fast forward
        // the human's timer stays hidden.
        if (_isFastForwarding && badge == HumanBadge()) badge->HideTimer();
    }
}

void MatchOverlayScreenController::MoveCurrentPlayerParticleHighlight(Vec3 target) {
    const Ref<Node>& highlight = CurrentParticleHighlight;
    if (!highlight) return;
    if (highlight->ActiveInHierarchy()) {
        const Vec3 now = highlight->Position();
        // The two axes ease differently, which bends the path into an arc. Towards the right and
        // down, x rushes ahead and y catches up; in other directions y leads.
        const bool rightAndBelow = target.x > now.x && target.y < now.y;
        Tweens::MoveX(highlight, target.x, kHighlightSeconds).SetEase(rightAndBelow ? Ease::OutCirc : Ease::InCirc);
        Tweens::MoveY(highlight, target.y, kHighlightSeconds).SetEase(rightAndBelow ? Ease::InCirc : Ease::OutCirc);
    } else if (Started()) {
        // A highlight that is not showing has no place to travel from, so it is put on the target
        // at once. Before the screen has started it stays hidden.
        highlight->SetPosition(target);
        highlight->SetActive(true);
    }
    if (highlight->ChildCount() > 0) {
        Tweens::PunchScale(highlight->Child(0), Vec3::All(0.25f), kHighlightSeconds, 1, 0).SetDelay(kHighlightSeconds);
    }
}

void MatchOverlayScreenController::UpdateCardsLeft() {
    for (const auto& badge : badges) badge->UpdateCardLeft();
}

void MatchOverlayScreenController::RefreshAllPlayersBombCount() {
    for (const auto& badge : badges) badge->UpdateBombsOnHand();
}

void MatchOverlayScreenController::HideAllTimers() {
    for (const auto& badge : badges) badge->HideTimer();
}

void MatchOverlayScreenController::UnmaskPlayerBadges() {
    for (const auto& badge : badges) badge->SetMasked(false);
}

void MatchOverlayScreenController::AnimatePlayerTitles() {
    for (const auto& badge : badges) badge->AnimateTitles();
}

void MatchOverlayScreenController::SetPlayerOut(int seat) {
    for (const auto& badge : badges) {
        if (badge->Player() && badge->Player()->Seat == seat) badge->SetOutStamp();
    }
}

void MatchOverlayScreenController::SetPlayerGame(int seat) {
    for (const auto& badge : badges) {
        if (badge->Player() && badge->Player()->Seat == seat) badge->ShowGameStamp();
    }
}

void MatchOverlayScreenController::SetPlayerFold(int seat) {
    for (const auto& badge : badges) {
        if (badge->Player() && badge->Player()->Seat == seat) badge->SetPlayerFold();
    }
    // The sounds are played once per call, even when no badge has this seat. The voice gets a
    // random delay between 0.2 and 1.9.
    SoundManager::PostEvent("PlayerFold");
    SoundManager::PostEventDelay("Voices", Random::Shared().Range(0.2f, 1.9f), 0.3f);
}

}  // namespace Vantrel::Kestova::Match::UI
