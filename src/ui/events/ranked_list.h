// The pieces of every ranked board: a list of players by place with the player's own panel above it, and a row of
// reward cells, one cell per kind of reward.
#pragma once

#include <map>
#include <memory>

#include "core/model/game_currency.h"
#include "ui/framework/screens/view_controller.h"

namespace Vantrel::model {
struct LeaderboardPlayer;
struct ResponseLeaderboard;
}  // namespace Vantrel::model

namespace Vantrel::Kestova::UI {

class PlayerAvatarFrameViewController;

/// Writes one ranked player into a row or a panel, each child only when present: "[Player Name]", "[Rank Category]"
/// (the rank name of `playerData` "playerRank", else of the score taken as a rating), "[ELO Score]", "[Wallet Amount]"
/// ("$" and the score with separators) and "[Win Rate Percent]" (the score in hundredths of a percent: "52.3%").
void WriteRankedPlayer(const UIToolKit::ViewController& view, const model::LeaderboardPlayer& entry);

/// One row: the player on its avatar widget and "[Place Label]" as a plain number.
class LeaderboardPlayerEntryViewController final : public UIToolKit::UIViewController {
public:
    void SetupEntry(const model::LeaderboardPlayer& entry);
};

/// One board: "[Your Panel]" (shown only when the reply carries the player's own ranked entry) and a row per place
/// under "[Content]", made from "[Item Template]" and kept by place. Rows of places that a reply no longer holds hide.
class LeaderboardCategoryViewController final : public UIToolKit::UIViewController {
public:
    void UpdateData(const model::ResponseLeaderboard& reply);
    [[nodiscard]] const std::map<int, Ref<LeaderboardPlayerEntryViewController>>& Rows() const {
        return leaderboardPlayers_;
    }

private:
    Ref<PlayerAvatarFrameViewController> playerAvatar_;
    std::map<int, Ref<LeaderboardPlayerEntryViewController>> leaderboardPlayers_;
};

/// A row of rewards: the cells "[CHIP_BOOST_TOKEN]", "[CHIPS]", "[GEMS]" and "[BORDER]", each showing its reward's
/// picture and amount; a reward whose kind has no cell, and a second frame, are left out. "[Place]" and "[Highlight]"
/// are optional.
class TournamentRewardItemViewController final : public UIToolKit::UIViewController {
public:
    [[nodiscard]] const model::CurrencyList& Rewards() const { return _rewards; }
    void SetRewards(model::CurrencyList rewards);
    void SetPlacing(int lower, int upper);
    void SetHighlighted(bool highlighted);
    void RefreshRewards();
    /// Puts a picture into "[RewardImage<index>]" and, from 1 up, the amount into "[RewardAmount<index>]".
    void SetReward(int index, const std::string& libraryName, const std::string& spriteName, int64_t amount);
    /// The names of the cells that show, in order.
    [[nodiscard]] const std::vector<std::string>& ShownCells() const { return shown_; }

private:
    model::CurrencyList _rewards;
    std::vector<std::string> shown_;
};

}  // namespace Vantrel::Kestova::UI
