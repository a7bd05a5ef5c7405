// The boss challenge's lobby page, a strip of milestones (one per level, each with the bar of its points and the
// rewards reaching it brings), with the time left, the player's base bet and qualification, the place on the
// challenge's board with the reward of the next better tier, and the final prize; and its board and info pages.
#pragma once

#include "core/model/game_currency.h"
#include "core/model/leaderboard.h"
#include "platform/tween/tween.h"
#include "ui/events/event_info_screen.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel::model {
struct ResponseLeaderboard;
}

namespace Vantrel {
class Slider;
}

namespace Vantrel::Kestova::UI {

/// One reward: its picture, its amount shortened ("25K") and a mark once received.
class BossChallengeRewardViewController final : public UIToolKit::UIViewController {
public:
    [[nodiscard]] const std::shared_ptr<model::GameCurrency>& Reward() const { return reward; }
    void Reward(std::shared_ptr<model::GameCurrency> value);
    [[nodiscard]] bool RewardsReceived() const { return rewardsReceived; }
    void RewardsReceived(bool value);
    void refreshData();
    /// "2M", "1.5K": above a billion in B, a million in M, a thousand in K, one decimal at most.
    [[nodiscard]] static std::string ShortenLargeNumber(int64_t number);

protected:
    void OnStart() override;

private:
    std::shared_ptr<model::GameCurrency> reward;
    bool awaitingInit = false;
    bool rewardsReceived = false;
};

/// One level of the strip.
class BossChallengeMilestoneViewController final : public UIToolKit::UIViewController {
public:
    std::vector<Ref<BossChallengeRewardViewController>> milestoneRewardVCsToAnimate;
    int64_t currentValue = 0, finalValue = 0, maxValue = 0;

    /// `before` is where the bar starts when it has moved since last seen, else -1.
    void SetUp(int level, int64_t progress, int64_t requirement, const model::CurrencyList* rewards, int64_t before,
               bool levelChanged);
    /// Fills the bar from where it starts to where it ends; `completion` runs once it is full.
    void AnimateToFinalValue(std::function<void()> completion);
    void SetRewardsClaimed();
    void SetRewardCallback(std::function<void(const model::GameCurrency&)> action) { callback = std::move(action); }
    [[nodiscard]] Tween Animation() const { return animation_; }

protected:
    void OnCreate() override;

private:
    void SetSlider(float value);

    Ref<Slider> slider;
    std::function<void(const model::GameCurrency&)> callback;
    Tween animation_;
};

struct BossChallengePageScreenOption {
    std::string lobbyType;
    int lobbyId = 0;
    Callback<> onLeaderBoardClicked, onInfoClicked, onClose, onPlay;
    std::string eventID;
    Callback<> onAvatarRewardClicked, onFinalRewardClicked;

    void Describe(Fields& f) {
        // A graph knows the board's and the play button's callbacks as "onLeaderboardClicked" and "onPlayClicked".
        f("lobbyType", lobbyType)("lobbyId", lobbyId)("onLeaderboardClicked", onLeaderBoardClicked);
        f("onInfoClicked", onInfoClicked)("onClose", onClose)("onPlayClicked", onPlay)("eventID", eventID);
        f("onAvatarRewardClicked", onAvatarRewardClicked)("onFinalRewardClicked", onFinalRewardClicked);
    }
};

/// A second opening only replaces the record; the texts are worked out at initialisation and the countdown does not
/// tick.
class BossChallengePageScreenController final
    : public Screen<BossChallengePageScreenController, BossChallengePageScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Boss Challenge Page Screen", ScreenTransition::Fade, Reopen::OptionOnly};
    static constexpr int kNearby = 5;

    void SetUpMilestone();
    void SetUpTimer();
    void SetLeaderboardRanking();
    void SetUpText();
    void SetUpFinalReward();
    void SnapTo(const Ref<Node>& target);
    void OnEventEnded();
    [[nodiscard]] std::vector<Ref<BossChallengeMilestoneViewController>> Milestones() const { return milestones_; }

private:
    void Bind() override;
    void Redraw() override;

    std::vector<Ref<BossChallengeMilestoneViewController>> milestones_;
};

/// A row of the reward table: its tiles and the places it pays.
class BossChallengeLeaderboardRewardViewController final : public UIToolKit::UIViewController {
public:
    void SetRewards(const model::CurrencyList& rewards);
    void SetPlacing(int lower, int upper);
};

struct BossChallengeLeaderboardScreenOption {
    Callback<> onClose;
    std::string frameSuffix;  ///< kept, not read: the cards wear the players' own frames

    void Describe(Fields& f) { f("onClose", onClose); }
};

/// Two tabs, the top players and the players around me, my own card with the points to the next place, and the rank
/// rewards.
class BossChallengeLeaderboardScreenController final
    : public Screen<BossChallengeLeaderboardScreenController, BossChallengeLeaderboardScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Boss Challenge Leaderboard Screen"};
    static constexpr const char* kRankPreference = "bossChallenge.player.rank";
    static constexpr int kNearby = 7;

    bool showTopPlayers = false;
    model::RummyLeaderboard::LeaderboardType leaderboardType =
        model::RummyLeaderboard::LeaderboardType::LEADERBOARD_BOSS_CHALLENGE;

    void RequestLeaderboard(model::RummyLeaderboard::LeaderboardType type, bool forced);
    void UpdateData(const model::ResponseLeaderboard& reply);
    void UpdateRewards();
    void ClearLeaderboard();
    static void SetChildrenAlpha(const Ref<Node>& node, float alpha);

private:
    void Bind() override;
    void Redraw() override;
    void SelectTab(bool top);

    std::vector<Ref<Node>> leaderboardEntriesToDelete, rewardRowsToDelete_;
};

struct BossChallengeInfoScreenOption {
    Callback<> onClose;

    void Describe(Fields& f) { f("onClose", onClose); }
};

/// The pages of the challenge's rules, named by "bossChallenge.info.image1" to "…image4" in the library
/// "Boss Challenge Info".
class BossChallengeInfoScreenController final
    : public InfoPagesScreen<BossChallengeInfoScreenController, BossChallengeInfoScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Boss Challenge Info Screen"};
    static constexpr int kMaxPages = 4;

private:
    void Redraw() override;
};

}  // namespace Vantrel::Kestova::UI
