// The pieces of every ranked board: a list of players by place with the player's own panel above it, and a row of
// reward cells, one cell per kind of reward.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/model/game_currency.h"
#include "core/model/leaderboard.h"
#include "events/rank_rewards.h"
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

/// The rank rewards that the game's configuration gives the board of that name, or none.
[[nodiscard]] const RankRewards* ConfiguredRankRewards(const std::string& board);

/// The rows of a ranked list: one per entry of the latest list, in its order, made from a template as the list grows
/// and reused after that, so that two players who share a place both show and a gap in the places leaves no row out.
/// Each entry's row comes from the template that `templateOf` names for it (one template for every row, or, say, a
/// grand one for the first places): a row is reused only for an entry of its own template, and the shown rows stand
/// in the list's order. Rows past the latest list hide. `draw` fills a row from scratch, since a reused row last
/// showed another player.
template <class Row>
class RankedRows {
public:
    template <class Draw>
    void Show(const UIToolKit::ViewController& owner, std::string_view templateName, std::string_view parentName,
              const WireList<std::shared_ptr<model::LeaderboardPlayer>>& entries, Draw draw) {
        Show(
            owner, [templateName](const model::LeaderboardPlayer&) { return templateName; }, parentName, entries,
            std::move(draw));
    }

    template <class TemplateOf, class Draw>
    requires std::is_invocable_r_v<std::string_view, TemplateOf, const model::LeaderboardPlayer&>
    void Show(const UIToolKit::ViewController& owner, TemplateOf templateOf, std::string_view parentName,
              const WireList<std::shared_ptr<model::LeaderboardPlayer>>& entries, Draw draw) {
        std::vector<size_t> used(pools_.size(), 0);
        shown_.clear();
        for (const auto& entry : entries) {
            if (!entry) continue;
            const std::string_view name = templateOf(*entry);
            auto pool = std::ranges::find(pools_, name, &Pool::templateName);
            if (pool == pools_.end()) {
                pools_.push_back({std::string(name), {}});
                used.push_back(0);
                pool = pools_.end() - 1;
            }
            size_t& taken = used[static_cast<size_t>(pool - pools_.begin())];
            if (taken == pool->rows.size()) {
                const Ref<Node> node = owner.CreateFromTemplate(name, parentName);
                if (!node) break;
                pool->rows.push_back(node->GetOrAddComponent<Row>());
                all_.push_back(pool->rows.back());
            }
            const Ref<Row> row = pool->rows[taken++];
            SetActive(row->GetNode(), true);
            row->GetNode()->SetAsLastSibling();  // the shown rows in the list's order, whichever template made them
            draw(*row, *entry);
            shown_.push_back(row);
        }
        for (size_t index = 0; index < pools_.size(); ++index) {
            for (size_t row = used[index]; row < pools_[index].rows.size(); ++row) {
                SetActive(pools_[index].rows[row]->GetNode(), false);
            }
        }
    }

    /// Every row made so far, in the order they were made.
    [[nodiscard]] const std::vector<Ref<Row>>& All() const { return all_; }
    /// The rows that show the latest list, in its order.
    [[nodiscard]] const std::vector<Ref<Row>>& Shown() const { return shown_; }
    [[nodiscard]] size_t ShownCount() const { return shown_.size(); }

private:
    struct Pool {
        std::string templateName;
        std::vector<Ref<Row>> rows;
    };
    std::vector<Pool> pools_;
    std::vector<Ref<Row>> all_, shown_;
};

/// One row: the player on its avatar widget and "[Place Label]" as a plain number.
class LeaderboardPlayerEntryViewController final : public UIToolKit::UIViewController {
public:
    void SetupEntry(const model::LeaderboardPlayer& entry);
};

/// The template of an entry's row; empty: "[Item Template]" for every row.
using RowTemplateOf = std::function<std::string_view(const model::LeaderboardPlayer&)>;

/// One board: "[Your Panel]" (shown only when the reply carries the player's own entry with a place above 0; a player
/// without a place sees the top list alone) and a row per entry of the top list under "[Content]", made from
/// "[Item Template]" or from the template that `templateOf` names for the entry.
class LeaderboardCategoryViewController final : public UIToolKit::UIViewController {
public:
    void UpdateData(const model::ResponseLeaderboard& reply, const RowTemplateOf& templateOf = {});
    /// The rows that show the latest reply's top list, in its order.
    [[nodiscard]] const std::vector<Ref<LeaderboardPlayerEntryViewController>>& Rows() const { return rows_.Shown(); }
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
