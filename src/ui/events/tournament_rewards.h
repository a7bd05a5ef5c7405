// What a tournament pays: the rank rewards of its board, by brackets of final places with the player's own bracket
// lit, and the milestones of its winnings, with the player's tier lit and the points left to the next. Opening the
// milestones acknowledges the player's tier, which clears the lobby's counter.
#pragma once

#include "core/model/game_currency.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel::Kestova::UI {

/// One milestone tier.
class MilestoneEntryViewController final : public UIToolKit::UIViewController {
public:
    void SetScore(int64_t score);
    void SetLowerLimit(int64_t limit);
    void SetUpperLimit(int64_t limit);
    [[nodiscard]] const model::CurrencyList& MilestoneRewards() const { return milestoneRewards_; }
    void SetMilestoneRewards(model::CurrencyList rewards);
    [[nodiscard]] int RewardIconLevel() const { return rewardIconLevel_; }
    void SetRewardIconLevel(int level);

private:
    void RedrawPoints();
    void RedrawPlayer();
    void RedrawReward();

    int64_t score_ = 0, lowerLimit_ = 0, upperLimit_ = 0;
    model::CurrencyList milestoneRewards_;
    int rewardIconLevel_ = 1;
};

/// The milestone tab.
class MilestoneViewController final : public UIToolKit::UIViewController {
public:
    static constexpr int kLastIconLevel = 6;

    [[nodiscard]] const std::string& LobbyType() const { return lobbyType_; }
    void SetLobbyType(const std::string& lobbyType);
    void Refresh();
    void SetUpMilestones(const WireMap<int64_t, model::CurrencyList>& milestones, int64_t score);
    void CheckForTierUpdate(int tier);
    /// The tier that holds the player's score, worked out whether or not the counter changes.
    [[nodiscard]] int PlayerTier() const { return playerTier_; }

private:
    void OnStart() override;

    int previousTier_ = 0;
    int playerTier_ = 0;
    std::string lobbyType_;
};

struct TournamentRewardScreenOption {
    std::string tournamentLobbyType;
    /// Brackets from the fourth up to this index (from 0) go to the left column, the later ones to the right.
    int numOnLeftTier = 0;
    Callback<> onClose;

    void Describe(Fields& f) {
        f("tournamentLobbyType", tournamentLobbyType)("numOnLeftTier", numOnLeftTier)("onClose", onClose);
    }
};

class TournamentRewardScreenController final
    : public Screen<TournamentRewardScreenController, TournamentRewardScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Tournament Rewards Screen"};

    void SetMilestoneNotifyCounter(int count);
    void ShowRankRewards();
    void ShowMilestones();

private:
    void Bind() override;
    void Redraw() override;
    void OnScreenClosing() override { option_.onClose(); }
    void FillRankRewards();

    std::vector<Ref<Node>> made_;
};

}  // namespace Vantrel::Kestova::UI
