// The small cards after a boss match that tell where the match left the player on the event's board: the rank rolled
// from the old to the new one with the points still missing to pass the player above, or for the leader the lead
// over the second. Each closes on a tap of its background or by itself after its time.
#pragma once

#include "events/boss_battle_controller.h"
#include "events/boss_challenge_controller.h"
#include "platform/base/loop.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel {
class Animator;
}

namespace Vantrel::Kestova {

struct BossEndRankScreenOption {
    /// Seconds from the ranking shown until the card closes by itself; 0 or less: until tapped.
    float duration = 0;
    Callback<> onClose;

    void Describe(Fields& f) { f("duration", duration)("onClose", onClose); }
};
using BossChallengeRankResultScreenOption = BossEndRankScreenOption;

/// The boss battle's board. A second opening fetches and shows the record again.
class BossEndRankScreenController final : public Screen<BossEndRankScreenController, BossEndRankScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Boss Rank Result"};

    void AnimateRanking(const PostBossStruct& record);
    /// Waits the option's time, then closes.
    void AutoClose();
    /// "Tournament Rank Up_anim", "Tournament Rank Down_anim" or "Tournament Top 1 anim"; empty before a ranking.
    [[nodiscard]] const std::string& AnimationState() const { return state_; }

private:
    void Bind() override;
    void Redraw() override;
    void OnScreenClosing() override { option_.onClose(); }

    Timer selfDismiss_;
    std::string state_;
};

/// The boss challenge's board. It fetches its record once, when it starts; a second opening only takes the option.
class BossChallengeRankResultScreenController final
    : public Screen<BossChallengeRankResultScreenController, BossChallengeRankResultScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Boss Challenge Rank Result", ScreenTransition::Fade, Reopen::OptionOnly};

    void AnimateRanking(const PostBossChallengeStruct& record);
    void AutoClose();
    /// "Top 1 Leaderboard", "Boss Challenge Rank Up" or "Boss Challenge Rank Down"; empty before a ranking.
    [[nodiscard]] const std::string& Trigger() const { return trigger_; }

    Ref<Animator> rankUpDownAnimator, topLeaderboardAnimator;

private:
    void Bind() override;
    /// Every disappearing, a hide too, reports.
    void OnScreenDisappearing() override { option_.onClose(); }

    Timer selfDismiss_;
    std::string trigger_;
};

}  // namespace Vantrel::Kestova
