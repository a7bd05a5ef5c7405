/*
 * Fills ranked boards and runs the weekday leaderboard screen that shows them. Choosing a tab goes
 * through Select, which records the tab, moves the highlight, asks the controller for that tab's
 * board and refreshes the countdown; the reply comes back through Fill to the list. The selected
 * tab node is the shared state: replies are checked against it, and SelectedRound derives the
 * round from it. Round 0 stands for the whole week throughout. Controller updates rebuild only the
 * tabs, while UpdateTimer reads the controller again on every update of a started screen.
 */
#include "ui/events/weekday_board.h"

#include <fmt/format.h>

#include "client/game_client.h"
#include "core/model/responses.h"
#include "core/net/game_socket.h"
#include "events/rank_rewards.h"
#include "events/weekday_champion_controller.h"
#include "platform/base/format.h"
#include "platform/widgets/scroll_view.h"
#include "ui/events/ranked_list.h"
#include "ui/events/weekday_main_screen.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Kestova::UI {
namespace {

using State = WeekdayEventState;

// Null without a client, so Bind and Redraw both test the result.
Ref<WeekdayChampionController> Weekday() {
    const Ref<GameClient> client = GameClient::Current;
    return client ? client->WeekdayChampion : nullptr;
}

std::string RoundLabel(int round) {
    return Localizable::Localize("weekday.leaderboard.btn.day.label", {{"x", std::to_string(round)}},
                                 fmt::format("Round {}", round));
}

/// A row or the own panel, from a clean state: its score, and the rewards of its place or none.
void DrawRewards(const Ref<Node>& node, const model::LeaderboardPlayer& entry, const model::CurrencyList* won) {
    if (!node) return;
    SetText(node->FindDescendant("[Total Score]"), FormatNumber(entry.leaderboardScore, "N0"));
    SetActive(node->FindDescendant("[Rewards None]"), !won);
    // Without rewards the cells are hidden and also handed an empty list, so nothing from an
    // earlier place is left in them.
    if (const Ref<Node> cells = node->FindDescendant("[Rewards]")) {
        SetActive(cells, won != nullptr);
        if (const auto view = cells->GetComponent<TournamentRewardItemViewController>())
            view->SetRewards(won ? *won : model::CurrencyList());
    }
}

}  // namespace

void FillRankedBoard(const Ref<Node>& container, const model::ResponseLeaderboard& reply, const RankRewards& rewards,
                     const RankedRowDrawer& draw, const RowTemplateOf& templateOf) {
    // The container must carry the shared ranked list; without it nothing is drawn, not even the
    // player's own panel.
    const auto list = container ? container->GetComponent<LeaderboardCategoryViewController>() : nullptr;
    if (!list) return;
    // Builds the rows, so it has to come before Rows() is read below.
    list->UpdateData(reply, templateOf);
    SetActive(container->FindDescendant("[Empty Content Label]"), reply.responseLeaderboard.empty());
    const auto drawRow = [&](const Ref<Node>& node, const model::LeaderboardPlayer& entry, bool own) {
        // A rank below 1 is no place, so the reward table is not asked and the row gets none.
        const auto* won = entry.leaderboardRank > 0 ? GetRewardsFromConfig(rewards, entry.leaderboardRank) : nullptr;
        if (draw) return draw(node, entry, won, own);
        DrawRewards(node, entry, won);
    };
    // An unranked player's panel is not drawn by this function.
    if (const auto& own = reply.responseLeaderboardPlayer; own && own->leaderboardRank > 0)
        drawRow(container->FindDescendant("[Your Panel]"), *own, true);
    // The rows stand in the top list's order, its empty entries left out.
    size_t index = 0;
    const auto& rows = list->Rows();
    for (const auto& entry : reply.responseLeaderboard) {
        // The row index moves on only for entries that exist. For A, empty, B the rows are 0 for A
        // and 1 for B; indexing by list position would look for B in row 2. The size test covers a
        // list that made fewer rows than there are entries.
        if (!entry || index >= rows.size()) continue;
        drawRow(rows[index++]->GetNode(), *entry, false);
    }
}

void WeekdayChampionLeaderboardCategoryViewController::UpdateData(const model::ResponseLeaderboard& reply,
                                                                  const RankRewards& rewards) {
    FillRankedBoard(
        GetNode(), reply, rewards,
        [](const Ref<Node>& node, const model::LeaderboardPlayer& entry, const model::CurrencyList* won, bool own) {
            // The own panel is drawn directly, while list rows get an entry controller first; both
            // end in DrawRewards, which ignores a null node.
            if (own || !node) return DrawRewards(node, entry, won);
            node->GetOrAddComponent<WeekdayChampionLeaderboardPlayerEntryViewController>()->SetupEntry(entry, won);
        });
    // The scroll view is looked up from the content node upwards and kept. If it is not found, the
    // next reply tries again.
    if (!scrollRect_) {
        const Ref<Node> content = GetNode()->FindDescendant("[Content]");
        scrollRect_ = content ? content->GetComponentInParent<ScrollView>() : nullptr;
    }
    // 1 is the top of the list, so a new board does not open at the place where the last one was
    // scrolled to.
    if (scrollRect_) scrollRect_->SetVerticalNormalizedPosition(1);
}

const model::CurrencyList* WeekdayChampionLeaderboardCategoryViewController::GetRewardsFromConfig(
    const RankRewards& rewards, int rank) {
    // The namespace is needed: inside the class the plain name finds this member first, and the
    // call would recurse without end.
    return Kestova::GetRewardsFromConfig(rewards, rank);
}

void WeekdayChampionLeaderboardPlayerEntryViewController::SetupEntry(const model::LeaderboardPlayer& entry,
                                                                     const model::CurrencyList* rewards) {
    DrawRewards(GetNode(), entry, rewards);
}

void WeekdayChampionLeaderboardDayButtonViewController::SetupButtonView(int round) {
    // SelectedRound reads this number back from the selected tab, so it must match the round the
    // button was made for.
    dayNum = round;
    SetText(Item("[Day Label]"), RoundLabel(round));
}

void WeekdayChampionLeaderboardScreenController::Bind() {
    BindClick("[Close Btn]", [this] { Close(); });
    std::string rounds;
    const Ref<WeekdayChampionController> weekday = Weekday();
    // Joins the labels into a sum: three rounds with the fallback texts give "Round 1 + Round 2 +
    // Round 3". Without a controller the sum is empty.
    for (int round = 1; weekday && round <= weekday->TotalSubseasons; ++round) {
        rounds += (round > 1 ? " + " : "") + RoundLabel(round);
    }
    SetText(Item("[Info Summary Label]"),
            Localizable::Localize("weekday.info.summary.message", {{"sum", rounds}}, "Grand Total = " + rounds));
    BindClick("[Week Button]", [this] { Select(Item("[Week Button]"), 0); });
    // Updates may arrive before Redraw has set weekdayChamp_; SetupLeaderboardScreen then returns
    // without doing anything.
    if (weekday) weekday->OnUpdated.Add(&listening_, [this] { SetupLeaderboardScreen(); });
}

void WeekdayChampionLeaderboardScreenController::Redraw() {
    weekdayChamp_ = Weekday();
    if (!weekdayChamp_) return;
    displayList_ = Item<WeekdayChampionLeaderboardCategoryViewController>("[Leaderboard Container]");
    // Forgets the old tab, because Select ignores the tab that is already selected and a redraw
    // would then not ask for a board.
    currSelectedTab_ = nullptr;
    // Creates the round buttons, so it must run before today's is looked up below.
    SetupLeaderboardScreen();
    const int today = weekdayChamp_->CurrentSubseasonNum;
    const auto day = dayButtons_.find(today);
    // Opens on today's round unless the week was asked for. The week's tab also serves when
    // today's number has no button, such as round 0 or one past the last, or when its button could
    // not be created.
    if (option_.selectedOverallTab || day == dayButtons_.end() || !day->second) {
        Select(Item("[Week Button]"), 0);
    } else {
        Select(day->second, today);
    }
}

// The week's tab carries no day button controller and so gives 0. No selection gives 0 too;
// HasSelection tells the two apart.
int WeekdayChampionLeaderboardScreenController::SelectedRound() const {
    const auto day = currSelectedTab_
                         ? currSelectedTab_->GetComponent<WeekdayChampionLeaderboardDayButtonViewController>()
                         : nullptr;
    return day ? day->dayNum : 0;
}

void WeekdayChampionLeaderboardScreenController::SetupLeaderboardScreen() {
    const Ref<WeekdayChampionController>& weekday = weekdayChamp_;
    if (!weekday) return;
    if (weekday->EventState == State::UNAVAILABLE) {
        // The test keeps a further update from closing a screen that is already on its way out.
        if (!Closing()) Close();
        return;
    }
    // Safe to repeat on each update: a button is created once per round and later passes refresh
    // its label and mark. One that could not be created stays null in the map and is tried again
    // next time.
    for (int round = 1; round <= weekday->TotalSubseasons; ++round) {
        Ref<Node>& button = dayButtons_[round];
        if (!button) {
            button = CreateFromTemplate("[Day Button Template]", "[Btn Container]");
            if (!button) continue;
            // The handler keeps the round number and finds the node when pressed; a reference to
            // the loop's variable would be dead by then.
            OnClick(button, this, [this, round] { Select(dayButtons_[round], round); });
        }
        SetActive(button, true);
        button->GetOrAddComponent<WeekdayChampionLeaderboardDayButtonViewController>()->SetupButtonView(round);
        SetActive(button->FindDescendant("[Selected]"), currSelectedTab_ == button);
    }
    if (const Ref<Node> week = Item("[Week Button]")) {
        // Keeps the week's tab first among its siblings, also after round buttons have been added.
        week->SetSiblingIndex(0);
        SetActive(week->FindDescendant("[Selected]"), currSelectedTab_ == week);
    }
}

void WeekdayChampionLeaderboardScreenController::Select(const Ref<Node>& tab, int round) {
    if (!tab || currSelectedTab_ == tab) return;
    // Must be set before OnTabPressed, which copies it into the reply handler as the tab that
    // asked.
    currSelectedTab_ = tab;
    SetupLeaderboardScreen();
    OnTabPressed(round == 0 ? TabType::WEEKLY : TabType::DAILY, round);
    // Shows the new tab's countdown at once instead of leaving the old one until the next update.
    UpdateTimer();
}

void WeekdayChampionLeaderboardScreenController::OnTabPressed(TabType tab, int round) {
    const Ref<WeekdayChampionController> weekday = weekdayChamp_;
    if (!weekday) return;
    // A reply for a tab that is no longer selected is dropped.
    const auto fill =
        Guard(this, [this, round, asked = currSelectedTab_](const std::shared_ptr<model::ResponseLeaderboard>& reply) {
            // The tab is compared, not the request: after Round 1, Round 2 and Round 1 again, the
            // first reply for Round 1 is still accepted. A call made while no tab is selected
            // never fills the list.
            if (asked && currSelectedTab_ == asked) Fill(round, reply);
        });
    if (tab == TabType::WEEKLY) return weekday->RequestWeekdayChampWeekLeaderboardData(kLength, false, fill);
    weekday->RequestWeekdayChampDayLeaderboardData(weekday->CurrentSeasonNum, round, kLength, false, fill);
}

void WeekdayChampionLeaderboardScreenController::Fill(int round,
                                                      const std::shared_ptr<model::ResponseLeaderboard>& reply) {
    const Ref<WeekdayChampionController> weekday = weekdayChamp_;
    if (!reply || !weekday) return;  // a refused board leaves the list as it was
    if (displayList_) {
        // The week and the single rounds have separate reward tables, chosen by the round that was
        // asked for.
        displayList_->UpdateData(*reply, round == 0 ? weekday->EventRewardsConfig : weekday->SubEventRewardsConfig);
    }
}

void WeekdayChampionLeaderboardScreenController::OnUpdate() {
    Screen::OnUpdate();
    if (Started()) UpdateTimer();
}

void WeekdayChampionLeaderboardScreenController::ShowTimer(const std::string& label, std::optional<TimeSpan> left) {
    ShowWeekdayTimer(*this, label, left);
}

// Chooses between three cases: the week follows the event's state, today's round follows the
// round's state, and another round is judged by its number alone. endTime_ keeps the moment last
// counted to, for when the controller has no time to give.
void WeekdayChampionLeaderboardScreenController::UpdateTimer() {
    const Ref<WeekdayChampionController> weekday = weekdayChamp_;
    if (!weekday || Closing() || !currSelectedTab_) return;
    if (weekday->EventState == State::UNAVAILABLE) return Close();
    const DateTime now = GameSocket::ServerTime();
    // The three helpers share one text key each across the tabs; only the fallback wording
    // differs.
    const auto ended = [](std::string_view fallback) {
        return Localizable::Localize("weekday.timer.closed.label", {}, fallback);
    };
    const auto ends = [](std::string_view fallback) {
        return Localizable::Localize("weekday.timer.ends.label", {}, fallback);
    };
    const auto starts = [](std::string_view fallback) {
        return Localizable::Localize("weekday.timer.starts.label", {}, fallback);
    };
    const int today = weekday->CurrentSubseasonNum;
    const int selectedRound = SelectedRound();
    if (selectedRound == 0) {
        switch (weekday->EventState) {
            case State::CLOSE:
            // A closed and an ended event look the same: the label stands without a clock.
            case State::END: endTime_ = weekday->EventEndTime; return ShowTimer(ended("Event Has Ended"), std::nullopt);
            case State::OPEN:
                endTime_ = weekday->EventCloseTime;
                return ShowTimer(ends("Event ends in:"), endTime_ - now);
            case State::START:
                endTime_ = weekday->EventOpenTime;
                return ShowTimer(starts("New Day starts in:"), endTime_ - now);
            default: return Close();
        }
    }
    if (selectedRound == today) {
        const auto start = [&] {
            // Without an opening time the countdown goes on to the moment already kept.
            endTime_ = weekday->SubEventOpenTime().value_or(endTime_);
            ShowTimer(starts("Round starts in:"), endTime_ - now);
        };
        switch (weekday->SubEventState) {
            case State::CLOSE:
            case State::END:
                endTime_ = weekday->SubEventEndTime().value_or(endTime_);
                return ShowTimer(ended("Round Has Ended"), std::nullopt);
            case State::OPEN:
                endTime_ = weekday->SubEventCloseTime().value_or(endTime_);
                return ShowTimer(ends("Round ends in:"), endTime_ - now);
            case State::START: return start();
            case State::UNAVAILABLE: {
                const auto roundStart = weekday->SubEventStartTime();
                if (!roundStart) return ShowTimer(ended("Round Has Ended"), std::nullopt);
                // When the round's start has passed, or today lies beyond the last round, the
                // label and clock stay as they were.
                if (*roundStart > now && today <= weekday->TotalSubseasons) start();
                return;
            }
        }
    }
    // With today at 3, round 2 is over and shows no clock, while round 4 counts down to its own
    // opening.
    if (selectedRound < today) return ShowTimer(ended("Event Has Ended"), std::nullopt);
    endTime_ = weekday->GetSubseasonOpenTime(selectedRound);
    ShowTimer(starts("Round starts in:"), endTime_ - now);
}

void WeekdayChampionInfoScreenController::Redraw() {
    pages_.Build(*this, "weekday.info.image", kPages, option_.libraryName);
    // Closes the popup when the library yields no page, rather than showing it empty.
    if (pages_.PageCount() == 0) Close();
}

}  // namespace Vantrel::Kestova::UI
