#include "ui/results/boss_rank_screens.h"

#include <fmt/format.h>

#include "client/game_client.h"
#include "core/model/leaderboard.h"
#include "platform/animation/animator.h"
#include "platform/base/format.h"
#include "platform/tween/tweens.h"
#include "ui/framework/effects/procedural_animation.h"
#include "ui/framework/screens/node_extensions.h"
#include "ui/results/self_dismiss.h"

namespace Vantrel::Kestova {
namespace {

constexpr float kRollSeconds = 2, kRollDelay = 0.3f;

std::string N0(int64_t value) { return FormatNumber(value, "N0"); }
std::string RankOf(const model::LeaderboardPlayer& row) { return fmt::format("(#{})", row.leaderboardRank); }

/// From the old rank to the new one after a short wait, the label blank meanwhile.
void RollRank(const Ref<Node>& label, int64_t from, int64_t to) {
    if (!label) return;
    ProceduralAnimation::RollTextActual(label, from, to, kRollSeconds, {}, {}, true).SetDelay(kRollDelay);
}

/// A rank that grew is a step down the board; a first rank is a step up.
bool WentDown(const PostBossChanges& record) {
    return record.PlayerPreviousRanking != 0 && record.PlayerPreviousRanking < record.PlayerCurrentRanking;
}

Ref<Animator> AnimatorOf(const Ref<Node>& node) { return node ? node->GetComponent<Animator>() : nullptr; }

/// The rows that name the player beside this one, on the leader's and on the others' card alike: hidden when the
/// board has no one there, so that no row tells of a player who is not.
void ShowRival(const ScreenBase& screen, bool shown) {
    for (const char* row : {"[Total Wins Container]", "[Second Player Container]", "[Top Player Total Wins Container]",
                            "[Next Player Container]"})
        SetActive(screen.Item(row), shown);
}

/// The leader's card: by how much it leads the second, and who that is.
void ShowLead(const ScreenBase& screen, int64_t score, const model::LeaderboardPlayer* second) {
    ShowRival(screen, second != nullptr);
    if (!second) return;
    SetText(screen.Item("[Wins More Than]"), N0(score - second->leaderboardScore));
    SetText(screen.Item("[Second Player Name]"), second->playerName);
    SetText(screen.Item("[Second Player Rank]"), RankOf(*second));
}

/// Another place's card: up or down, the rank (rolled from the old one when it moved, else `sameRank`), and the
/// player above with the points it takes to reach it.
void ShowPlace(const ScreenBase& screen, const PostBossChanges& record, const std::string& sameRank,
               const model::LeaderboardPlayer* above, int64_t pointsToAbove) {
    const bool down = WentDown(record);
    SetActive(screen.Item("[Rank Up]"), !down);
    SetActive(screen.Item("[Rank Down]"), down);
    if (record.PlayerPreviousRanking == record.PlayerCurrentRanking) {
        SetText(screen.Item("[Rank]"), sameRank);
    } else {
        RollRank(screen.Item("[Rank]"), record.PlayerPreviousRanking, record.PlayerCurrentRanking);
    }
    ShowRival(screen, above != nullptr);
    if (!above) return;
    SetText(screen.Item("[Winnings]"), N0(pointsToAbove));
    SetText(screen.Item("[Next Player Name]"), above->playerName);
    SetText(screen.Item("[Next Player Rank]"), RankOf(*above));
}

}  // namespace

// The boss battle

void BossEndRankScreenController::Bind() {
    AddEventTrigger(Item("[Background]"), PointerEventType::PointerClick, this, [this] { Close(); });
}

void BossEndRankScreenController::Redraw() {
    const Ref<BossBattleController> boss = GameClient::Current ? GameClient::Current->BossBattle : nullptr;
    if (!boss) return;
    if (const auto& cached = boss->GetCachedPostBossChanges()) return AnimateRanking(*cached);
    // Without the board the card keeps its template's texts until it is tapped; an answer after it is gone does
    // nothing.
    boss->GetPostBossChanges(Guard(this, [this](const PostBossStruct& record) { AnimateRanking(record); }));
}

void BossEndRankScreenController::AutoClose() {
    RestartSelfDismiss(selfDismiss_, this, option_.duration, [this] { Close(); });
}

void BossEndRankScreenController::AnimateRanking(const PostBossStruct& record) {
    if (record.PlayerCurrentScore == 0) return Close();
    AutoClose();
    const std::shared_ptr<model::LeaderboardPlayer>& next = record.nextPlayer;
    if (record.PlayerCurrentRanking == 1) {
        state_ = "Tournament Top 1 anim";
        SetActive(Item("[Top Player Container]"), true);
        SetActive(Item("[Regular Rank Up Container]"), false);
        if (const auto animator = AnimatorOf(Item("[Top Player Container]"))) animator->Play(state_);
        return ShowLead(*this, record.PlayerCurrentScore, next.get());
    }
    state_ = WentDown(record) ? "Tournament Rank Down_anim" : "Tournament Rank Up_anim";
    SetActive(Item("[Regular Rank Up Container]"), true);
    SetActive(Item("[Top Player Container]"), false);
    if (const auto animator = AnimatorOf(Item("[Regular Rank Up Container]"))) animator->Play(state_);
    ShowPlace(*this, record, std::to_string(record.PlayerCurrentRanking), next.get(),
              next ? next->leaderboardScore - record.PlayerCurrentScore : 0);
}

// The boss challenge

void BossChallengeRankResultScreenController::Bind() {
    AddEventTrigger(Item("[Background]"), PointerEventType::PointerClick, this, [this] { Close(); });
    rankUpDownAnimator = AnimatorOf(Item("[Regular Rank Up Down Container]"));
    topLeaderboardAnimator = AnimatorOf(Item("[Top Player Container]"));
    const Ref<BossChallengeController> challenge = GameClient::Current ? GameClient::Current->BossChallenge : nullptr;
    if (!challenge) return;
    if (const auto& cached = challenge->GetCachedPostBossChallengeChanges()) return AnimateRanking(*cached);
    challenge->GetPostBossChanges(
        Guard(this, [this](const PostBossChallengeStruct& record) { AnimateRanking(record); }));
}

void BossChallengeRankResultScreenController::AutoClose() {
    RestartSelfDismiss(selfDismiss_, this, option_.duration, [this] { Close(); });
}

void BossChallengeRankResultScreenController::AnimateRanking(const PostBossChallengeStruct& record) {
    if (record.PlayerCurrentScore == 0) return Close();
    AutoClose();
    const std::shared_ptr<model::LeaderboardPlayer>& next = record.nextPlayer;
    if (record.PlayerCurrentRanking == 1) {
        trigger_ = "Top 1 Leaderboard";
        SetActive(Item("[Top Player Container]"), true);
        SetActive(Item("[Regular Rank Up Down Container]"), false);
        if (topLeaderboardAnimator) topLeaderboardAnimator->SetTrigger(trigger_);
        return ShowLead(*this, record.PlayerCurrentScore, next.get());
    }
    trigger_ = WentDown(record) ? "Boss Challenge Rank Down" : "Boss Challenge Rank Up";
    if (rankUpDownAnimator) rankUpDownAnimator->SetTrigger(trigger_);
    // What it takes to pass: one point more than the player above.
    ShowPlace(*this, record, N0(record.PlayerCurrentRanking), next.get(),
              next ? next->leaderboardScore - record.PlayerCurrentScore + 1 : 0);
}

}  // namespace Vantrel::Kestova
