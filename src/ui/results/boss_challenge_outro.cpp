/*
 * Fills a card with the chips won or lost and the points to the next level, then plays it out in
 * steps timed by the template's animations. Redraw computes the amounts that the later steps read.
 * AnimateChipBoost either closes the card after a second or shows the boost container, whose
 * animation leads on to FinalizeWinningTotal; that counts up the rest and closes. Two small
 * components forward the animations' calls to the current card, and a tap on the background closes
 * it without waiting for them.
 */
#include "ui/results/boss_challenge_outro.h"

#include "client/game_client.h"
#include "client/player_controller.h"
#include "core/model/game_config.h"
#include "core/model/player.h"
#include "events/boss_challenge_controller.h"
#include "match/base_match_controller.h"
#include "platform/animation/animator.h"
#include "platform/base/format.h"
#include "platform/base/log.h"
#include "ui/framework/effects/procedural_animation.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/framework/screens/node_extensions.h"
#include "ui/framework/sound/sound_manager.h"

namespace Vantrel::Kestova::UI {
namespace {

using Match::AbBaseMatchController;
using SoundDesigner::SoundManager;

std::string N0(int64_t value) { return FormatNumber(value, "N0"); }

/// A level text of the language table, which has no default of its own.
std::string LevelText(const char* key, int level) { return Localizable::Localize(key, {{"level", N0(level)}}, ""); }

Ref<BossChallengeController> Challenge() { return GameClient::Current ? GameClient::Current->BossChallenge : nullptr; }

}  // namespace

void BossChallengeOutroScreenController::OnStart() {
    Screen::OnStart();
    // The trigger and the sound depend on totalWinnings, which is 0, and so reads as a loss, until
    // Redraw has filled it.
    AnimateWinLoss();
}

void BossChallengeOutroScreenController::Bind() {
    AddEventTrigger(Item("[Background]"), PointerEventType::PointerClick, this, [this] { Close(); });
}

void BossChallengeOutroScreenController::Redraw() {
    const Ref<AbBaseMatchController>& match = AbBaseMatchController::Current;
    if (!match || !match->HumanPlayer) {
        // Nothing to tell without the match: the card goes, and the flow with it.
        Log::Warning("The boss challenge's outro has no match to show");
        return Close();
    }
    const auto& score = match->HumanPlayer->MatchScore;
    const auto player = GameClient::CurrentPlayer();
    const std::shared_ptr<model::Player> record = player ? player->Model() : nullptr;
    const int level = record ? record->playerBossChallengeLevel : 0;
    const int64_t progress = record ? record->playerBossChallengeProgress : 0;
    const auto& config = GameClient::Current ? GameClient::Current->GameConfig : nullptr;
    const auto milestone =
        config && config->configBoss ? config->configBoss->GetBossChallengeProperties(level) : nullptr;
    // With a requirement of 500 and a progress of 320 this gives 180. Without a client, config or
    // milestone it is 0, which both fill methods read as the last level.
    missing_ = milestone ? milestone->bossRequirement - progress : 0;

    const int64_t total = score ? score->matchPlayerTotalWinnings : 0;
    const int64_t boost = score ? score->matchPlayerChipBoostWinnings : 0;
    // A total of 1,500 with a boost share of 500 gives 1,000: the win amount first rolls from 0 to
    // 1,000, and FinalizeWinningTotal later from 1,000 to 1,500.
    winningsWithoutChipBoost = total - boost;
    totalWinnings = total;
    const Ref<BossChallengeController> challenge = Challenge();
    const bool newLevel = challenge && challenge->DidPlayerAchieveNewBossMilestone();

    // PlayerWon tests totalWinnings, so this branch must come after the assignments above; a total
    // of exactly 0 goes to the loss half.
    if (PlayerWon()) {
        FillWin(level, newLevel);
    } else {
        FillLoss(level);
    }
    if (match->HumanPlayer->ChipBoost > 0) SetText(Item("[Percentage]"), FormatNumber(match->HumanPlayer->ChipBoost));
}

void BossChallengeOutroScreenController::FillLoss(int level) {
    // The whole 64-bit amount: a loss of 20,000,001 chips reads as such.
    SetText(Item("[Loss Amount]"), N0(totalWinnings < 0 ? -totalWinnings : totalWinnings));
    const bool last = missing_ == 0;
    SetActive(Item("[Maximum Level Label Win]"), last);
    SetActive(Item("[Next Level Container Win]"), !last);
    if (last) return;
    SetText(Item("[Next Level Points Win]"), N0(missing_));
    SetText(Item("[Next Level Label Win]"), LevelText("bossChallenge.outro.next.level.label", level + 1));
}

void BossChallengeOutroScreenController::FillWin(int level, bool newLevel) {
    if (const Ref<Node> amount = Item("[Win Amount]")) {
        ProceduralAnimation::RollTextActual(amount, 0, winningsWithoutChipBoost, 1, {}, {}, true);
    }
    const bool last = missing_ == 0;
    SetActive(Item("[Maximum Level Label Lose]"), last);
    SetActive(Item("[Next Level Container Lose]"), !last);
    // The last level is tested before newLevel, so there the maximum label shows and no milestone
    // text.
    if (last) return;
    SetActive(Item("[Next Level Points Lose]"), !newLevel);
    if (newLevel) {
        // A milestone just reached is told by the level itself, a coming one by the level after:
        // at level 4 the text names 4 here and 5 below.
        SetText(Item("[Next Level Label Lose]"), LevelText("bossChallenge.outro.new.milestone.level", level));
    } else {
        SetText(Item("[Next Level Points Lose]"), N0(missing_));
        SetText(Item("[Next Level Label Lose]"), LevelText("bossChallenge.outro.next.level.label", level + 1));
    }
}

void BossChallengeOutroScreenController::AnimateWinLoss() {
    if (const Ref<Node> container = Item("[Boss Container]")) winLossAnimator = container->GetComponent<Animator>();
    const Ref<BossChallengeController> challenge = Challenge();
    const auto& look = challenge ? challenge->BossChallengeAssetConfig() : nullptr;
    if (winLossAnimator) winLossAnimator->SetTrigger(PlayerWon() ? "Player Win" : "Player Loss");
    // Without the look there is no sound to name.
    if (!look) return;
    // The event names take the boss's side too: a player's win plays the boss's lose event.
    const std::string& sound =
        PlayerWon() ? look->bossChallengeOutroLoseEventName : look->bossChallengeOutroWinEventName;
    if (!sound.empty()) SoundManager::PostEvent(sound, 1);
}

void BossChallengeOutroScreenController::AnimateChipBoost() { StartRoutine(AnimateChipBoostCoroutine()); }

Routine BossChallengeOutroScreenController::AnimateChipBoostCoroutine() {
    // With a boost this routine ends without closing; the card then stays until
    // FinalizeWinningTotal runs or the background is tapped.
    if (totalWinnings != winningsWithoutChipBoost) {
        // The boost added something: the template's boost animation counts it on.
        SetActive(Item("[Winboost Container]"), true);
        co_return;
    }
    co_await Seconds(1);
    SetActive(Item("[Winboost Container]"), false);
    Close();
}

void BossChallengeOutroScreenController::FinalizeWinningTotal() { StartRoutine(FinalizeWinningTotalCoroutine()); }

Routine BossChallengeOutroScreenController::FinalizeWinningTotalCoroutine() {
    const Ref<AbBaseMatchController>& match = AbBaseMatchController::Current;
    const auto& score = match && match->HumanPlayer ? match->HumanPlayer->MatchScore : nullptr;
    // Reads the total afresh and falls back on the one Redraw kept when the match or its score has
    // gone meanwhile.
    const int64_t total = score ? score->matchPlayerTotalWinnings : totalWinnings;
    if (const Ref<Node> amount = Item("[Win Amount]")) {
        ProceduralAnimation::RollTextActual(amount, winningsWithoutChipBoost, total, 1, {}, {}, true);
    }
    // The roll takes one second, so the full amount stands for another before the card closes.
    co_await Seconds(2);
    Close();
}

void BossChallengeResultAnimationController::Describe(Fields& f) {
    // The string is the name the animation calls by, so it has to stay the same when the C++
    // method is renamed.
    f.Method("AnimateChipBoost", this, &BossChallengeResultAnimationController::AnimateChipBoost);
}

void BossChallengeResultAnimationController::AnimateChipBoost() {
    if (const auto& card = BossChallengeOutroScreenController::Current) card->AnimateChipBoost();
}

void BossChallengeOutroChipBoostAnimationController::Describe(Fields& f) {
    f.Method("AnimateChipBoostFinalValue", this,
             &BossChallengeOutroChipBoostAnimationController::AnimateChipBoostFinalValue);
}

void BossChallengeOutroChipBoostAnimationController::AnimateChipBoostFinalValue() {
    if (const auto& card = BossChallengeOutroScreenController::Current) card->FinalizeWinningTotal();
}

}  // namespace Vantrel::Kestova::UI
