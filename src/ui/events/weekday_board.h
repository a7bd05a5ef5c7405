// The weekday championship's boards, a week tab and one tab per round, each with the player's own panel, the players
// by place with the rewards of their place, and a countdown for the tab; and its info pages.
#pragma once

#include <functional>

#include "core/model/game_currency.h"
#include "platform/base/date_time.h"
#include "ui/events/event_info_screen.h"
#include "ui/events/ranked_list.h"
#include "ui/framework/screens/screen.h"

namespace Vantrel::model {
struct LeaderboardPlayer;
struct ResponseLeaderboard;
}  // namespace Vantrel::model

namespace Vantrel {
class ScrollView;
}  // namespace Vantrel

namespace Vantrel::Kestova {
class WeekdayChampionController;
}  // namespace Vantrel::Kestova

namespace Vantrel::Kestova::UI {

/// Draws a row (or, with `own`, the player's own panel) with the rewards of its place: none for a place without any,
/// or a rank below 1.
using RankedRowDrawer = std::function<void(const Ref<Node>& row, const model::LeaderboardPlayer& entry,
                                           const model::CurrencyList* rewards, bool own)>;

/// Fills a board's list from a reply, each row made from the template that `templateOf` names (by default
/// "[Item Template]"), then draws each row and the own panel with `draw`; without one it writes "[Total Score]" and
/// the rewards of the place ("[Rewards]", or "[Rewards None]"), from a clean state.
void FillRankedBoard(const Ref<Node>& container, const model::ResponseLeaderboard& reply,
                     const WireMap<int, model::CurrencyList>& rewards, const RankedRowDrawer& draw = {},
                     const RowTemplateOf& templateOf = {});

/// The list of a weekday board, over the shared ranked list on the same node: the own panel and the rows, each with
/// its score and the rewards of its place; each reply scrolls the list back to its top.
class WeekdayChampionLeaderboardCategoryViewController final : public UIToolKit::UIViewController {
public:
    void UpdateData(const model::ResponseLeaderboard& reply, const WireMap<int, model::CurrencyList>& rewards);
    [[nodiscard]] static const model::CurrencyList* GetRewardsFromConfig(
        const WireMap<int, model::CurrencyList>& rewards, int rank);

private:
    Ref<ScrollView> scrollRect_;
};

/// One row of a weekday board: its score and the rewards of its place, from a clean state.
class WeekdayChampionLeaderboardPlayerEntryViewController final : public UIToolKit::UIViewController {
public:
    void SetupEntry(const model::LeaderboardPlayer& entry, const model::CurrencyList* rewards);
};

/// A round's tab: "[Day Label]" names the round.
class WeekdayChampionLeaderboardDayButtonViewController final : public UIToolKit::UIViewController {
public:
    int dayNum = 0;
    void SetupButtonView(int round);
};

struct WeekdayChampionLeaderboardScreenOption {
    bool selectedOverallTab = false;
    Callback<> onClose;

    void Describe(Fields& f) { f("selectedOverallTab", selectedOverallTab)("onClose", onClose); }
};

class WeekdayChampionLeaderboardScreenController final
    : public Screen<WeekdayChampionLeaderboardScreenController, WeekdayChampionLeaderboardScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Weekday Champions Leaderboard Screen"};
    enum class TabType { WEEKLY = 0, DAILY = 1 };
    static constexpr int kLength = 50;

    void SetupLeaderboardScreen();
    void OnTabPressed(TabType tab, int round);
    /// The round whose tab is selected; 0 for the week's.
    [[nodiscard]] int SelectedRound() const;
    [[nodiscard]] bool HasSelection() const { return currSelectedTab_ != nullptr; }

private:
    void Bind() override;
    void Redraw() override;
    void OnUpdate() override;
    void OnScreenClosing() override { option_.onClose(); }

    /// Makes `tab` the selected one (the week's tab for round 0) and asks for its board, unless it is already.
    void Select(const Ref<Node>& tab, int round);
    void Fill(int round, const std::shared_ptr<model::ResponseLeaderboard>& reply);
    void UpdateTimer();
    void ShowTimer(const std::string& label, std::optional<TimeSpan> left);

    Ref<WeekdayChampionController> weekdayChamp_;
    Ref<WeekdayChampionLeaderboardCategoryViewController> displayList_;
    std::map<int, Ref<Node>> dayButtons_;
    DateTime endTime_;
    /// The tab whose board the list shows or is asking for; none until the first is chosen.
    Ref<Node> currSelectedTab_;
    Scope listening_;
};

struct WeekdayChampionInfoScreenOption {
    std::string libraryName = "Weekday Champion Info";
    Callback<> onClose;

    void Describe(Fields& f) { f("libraryName", libraryName)("onClose", onClose); }
};

/// Three pages, named by the texts "weekday.info.image1" to "…image3".
class WeekdayChampionInfoScreenController final
    : public InfoPagesScreen<WeekdayChampionInfoScreenController, WeekdayChampionInfoScreenOption> {
public:
    static constexpr ScreenSpec kSpec{"Weekday Champion Info Popup"};
    static constexpr int kPages = 3;

private:
    void Redraw() override;
};

}  // namespace Vantrel::Kestova::UI
