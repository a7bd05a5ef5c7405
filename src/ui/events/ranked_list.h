// The pieces of every ranked board: a list of players by place with the player's own panel above it, and a row of
// reward cells, one cell per kind of reward.
#pragma once

#include <memory>
#include <vector>

#include "core/model/game_currency.h"
#include "core/model/leaderboard.h"
#include "ui/framework/screens/view_controller.h"

namespace Vantrel::model {
struct ResponseLeaderboard;
}  // namespace Vantrel::model

namespace Vantrel::Kestova::UI {

class PlayerAvatarFrameViewController;

/// Writes one ranked player into a row or a panel, each child only when present: "[Player Name]", "[Rank Category]"
/// (the rank name of `playerData` "playerRank", else of the score taken as a rating), "[ELO Score]", "[Wallet Amount]"
/// ("$" and the score with separators) and "[Win Rate Percent]" (the score in hundredths of a percent: "52.3%").
void WriteRankedPlayer(const UIToolKit::ViewController& view, const model::LeaderboardPlayer& entry);

/// The rows of a ranked list: one per entry of the latest list, in its order, made from a template as the list grows
/// and reused by position after that, so that two players who share a place both show and a gap in the places leaves
/// no row out. Rows past the latest list hide. `draw` fills a row from scratch, since a reused row last showed another
/// player.
template <class Row>
class RankedRows {
public:
    template <class Draw>
    void Show(const UIToolKit::ViewController& owner, std::string_view templateName, std::string_view parentName,
              const WireList<std::shared_ptr<model::LeaderboardPlayer>>& entries, Draw draw) {
        size_t used = 0;
        for (const auto& entry : entries) {
            if (!entry) continue;
            if (used == rows_.size()) {
                const Ref<Node> node = owner.CreateFromTemplate(templateName, parentName);
                if (!node) break;
                rows_.push_back(node->GetOrAddComponent<Row>());
            }
            const Ref<Row>& row = rows_[used++];
            SetActive(row->GetNode(), true);
            draw(*row, *entry);
        }
        shown_ = used;
        for (; used < rows_.size(); ++used) SetActive(rows_[used]->GetNode(), false);
    }

    /// Every row made so far; the first `ShownCount` show the latest list.
    [[nodiscard]] const std::vector<Ref<Row>>& All() const { return rows_; }
    [[nodiscard]] size_t ShownCount() const { return shown_; }

private:
    std::vector<Ref<Row>> rows_;
    size_t shown_ = 0;
};

/// One row: the player on its avatar widget and "[Place Label]" as a plain number.
class LeaderboardPlayerEntryViewController final : public UIToolKit::UIViewController {
public:
    void SetupEntry(const model::LeaderboardPlayer& entry);
};

/// One board: "[Your Panel]" (shown only when the reply carries the player's own entry with a place above 0; a player
/// without a place sees the top list alone) and a row per entry of the top list under "[Content]", made from
/// "[Item Template]".
class LeaderboardCategoryViewController final : public UIToolKit::UIViewController {
public:
    void UpdateData(const model::ResponseLeaderboard& reply);
    /// The rows that show the latest reply's top list, in its order.
    [[nodiscard]] std::vector<Ref<LeaderboardPlayerEntryViewController>> Rows() const {
        return {rows_.All().begin(), rows_.All().begin() + static_cast<std::ptrdiff_t>(rows_.ShownCount())};
    }
    [[nodiscard]] const RankedRows<LeaderboardPlayerEntryViewController>& AllRows() const { return rows_; }

private:
    Ref<PlayerAvatarFrameViewController> playerAvatar_;
    RankedRows<LeaderboardPlayerEntryViewController> rows_;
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
