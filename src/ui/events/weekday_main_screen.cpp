/*
 * Runs the weekday championship's main screen: its lobby buttons, round score, ranks and
 * countdown. The controller's OnUpdated signal leads to SetupWeekdayMainScreen, which redraws the
 * lobbies, asks for both ranks and refreshes the timer. UpdateTimer also runs on each update once
 * the screen has started, and asks the controller to check again when a countdown has run out,
 * which closes the loop. The text and countdown helpers at the top are free functions, and the
 * weekday leaderboard uses ShowWeekdayTimer too.
 */
#include "ui/events/weekday_main_screen.h"

#include <fmt/format.h>

#include "client/game_client.h"
#include "core/model/responses.h"
#include "core/net/game_socket.h"
#include "events/weekday_champion_controller.h"
#include "platform/base/format.h"
#include "platform/base/time.h"
#include "ui/framework/localisation/localizable.h"
#include "ui/home/animator_flags.h"

namespace Vantrel::Kestova::UI {
namespace {

using State = WeekdayEventState;

// type is the key into the controller's lobbies, mode names the button node, and prefix starts the
// names of the nodes that belong to it.
struct LobbyChildren {
    std::string_view type, prefix, mode;
};
constexpr LobbyChildren kLobbies[] = {{"NORMAL_3P", "3P", "[3P Mode]"},
                                      {"NORMAL_4P", "4P", "[4P Mode]"},
                                      {"TILESWAP_4P", "Tile Swap", "[Tile Swap Mode]"}};

Ref<WeekdayChampionController> Weekday() {
    const Ref<GameClient> client = GameClient::Current;
    return client ? client->WeekdayChampion : nullptr;
}

// "3P" with "Cost Label" gives "[3P Cost Label]", so a prefix must match the layout's node names
// exactly.
std::string Child(std::string_view prefix, std::string_view role) { return fmt::format("[{} {}]", prefix, role); }

// A dash stands for a refused reply, a player without an entry and a rank below 1 alike.
std::string RankText(const std::shared_ptr<model::ResponseLeaderboard>& reply) {
    const auto& own = reply ? reply->responseLeaderboardPlayer : nullptr;
    return own && own->leaderboardRank > 0 ? std::to_string(own->leaderboardRank) : "-";
}

}  // namespace

// Hours are not wrapped into days: 90061 seconds give "25:01:01". A time already past is raised to
// "00:00:00".
std::string TotalHoursText(TimeSpan left) {
    const auto seconds = std::max<int64_t>(static_cast<int64_t>(left.TotalSeconds()), 0);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// Without a time the clock node is hidden and only the label remains; its old text is left, since
// it is rewritten before it is next of use.
void ShowWeekdayTimer(const UIToolKit::ViewController& view, const std::string& label, std::optional<TimeSpan> left) {
    SetText(view.Item("[Timer Label]"), label);
    SetActive(view.Item("[Timer]"), left.has_value());
    if (left) SetText(view.Item("[Timer]"), TotalHoursText(*left));
}

std::optional<int64_t> GamesUntilFree(int64_t resetCount, int dailyAttempts) {
    // Also keeps the remainder below from dividing by zero.
    if (resetCount <= 0) return std::nullopt;
    // With a reset every 5 games, 7 attempts leave 5 - 2 = 3. After exactly 5 attempts the answer
    // is 5 and not 0, because a new cycle has begun.
    return resetCount - dailyAttempts % resetCount;
}

void WeekdayChampionMainScreenController::Bind() {
    BindClick("[Close Btn]", [this] { Close(); });
    BindClick("[Daily Rank Btn]", [this] { option_.onLeaderboardPressed(false); });
    BindClick("[Weekly Rank Btn]", [this] { option_.onLeaderboardPressed(true); });
    BindClick("[Info Btn]", [this] { option_.onInfoPagePressed(); });
    for (const LobbyChildren& lobby : kLobbies) {
        // The type is copied into a string the handler owns, as the click comes long after this
        // loop.
        BindClick(lobby.mode, [this, type = std::string(lobby.type)] { OnLobbyButtonClicked(type); });
    }
    if (const Ref<WeekdayChampionController> weekday = Weekday()) {
        // Listening starts before the check is asked for, so even an answer given during that call
        // reaches the screen.
        weekday->OnUpdated.Add(&listening_, [this] { SetupWeekdayMainScreen(); });
        weekday->CheckForUpdates();
    }
}

void WeekdayChampionMainScreenController::SetupWeekdayMainScreen() {
    const Ref<WeekdayChampionController> weekday = Weekday();
    if (!weekday) return;
    if (weekday->EventState == State::UNAVAILABLE) {
        if (!Closing()) Close();
        return;
    }
    const bool open = weekday->SubEventState == State::OPEN;
    for (const LobbyChildren& lobby : kLobbies) {
        const auto* info = weekday->WeekdayChampLobbies.Find(std::string(lobby.type));
        // A lobby the controller does not list is skipped, and its nodes keep whatever they
        // showed.
        if (!info) continue;
        const bool played = info->lobbyDailyAttempts >= 1;
        // The cost alone decides: anything below 1 counts as free.
        const bool free = info->lobbyCurrentAttemptCost < 1;
        // At a cost of 50 an open lobby reads "play now" before the first game and "replay" after
        // it; once the cost is 0 it reads "play now" again. While the round is not open there is
        // only a dash.
        SetText(Item(Child(lobby.prefix, "Cost Label")),
                !open ? std::string("-")
                      : Localizable::Localize(free || !played ? "weekday.playNow.label" : "weekday.replay.label"));
        // The price appears only beside the replay text, so a lobby not yet played shows none.
        SetActive(Item(Child(lobby.prefix, "Cost Container")), open && !free && played);
        SetText(Item(Child(lobby.prefix, "Cost")), std::to_string(info->lobbyCurrentAttemptCost));
        SetText(Item(Child(lobby.prefix, "Best Score")),
                played ? FormatNumber(info->lobbyBestScore, "N0") : std::string("-"));
        SetAnimatorFlag(Item(lobby.mode), "enable_sheen", !played && open);
        SetActive(Item(Child(lobby.prefix, "Mode Disabled")), !open);
        SetInteractable(Item(lobby.mode), open);
        const auto games = GamesUntilFree(info->lobbyResetCount, info->lobbyDailyAttempts);
        // Unlike the price, this bubble does not wait for a first game: an open lobby that costs
        // something and has a reset count shows it.
        SetActive(Item(Child(lobby.prefix, "Cost Reset Bubble")), open && !free && games);
        SetText(Item(Child(lobby.prefix, "Reset Text")),
                games ? Localizable::Localize("weekday.reset.label", {{"x", std::to_string(*games)}},
                                              fmt::format("Free in <color=#00AE43>{}</color> games", *games))
                      : std::string());
    }
    const int round = weekday->CurrentSubseasonNum;
    SetText(Item("[Total Wins Label]"),
            Localizable::Localize("weekday.totalscore.label", {{"x", std::to_string(round)}},
                                  fmt::format("Your Round {} Score", round)));
    // A player who has not started gets a dash, which sets them apart from one who scored 0.
    SetText(Item("[Total Wins]"),
            weekday->HasStartedPlaying ? FormatNumber(weekday->CurrentSubSeasonTotalScore, "N0") : std::string("-"));
    SetText(Item("[Daily Rank Label]"),
            Localizable::Localize("weekday.rank.daily.label", {{"x", std::to_string(round)}},
                                  fmt::format("Round {} Rank", round)));
    // Both ranks are asked for on each controller update; until the replies arrive the earlier
    // texts stay.
    weekday->RequestWeekdayChampDayLeaderboardData(
        weekday->CurrentSeasonNum, round, 50, false,
        Guard(this, [this](const auto& reply) { SetText(Item("[Daily Rank]"), RankText(reply)); }));
    weekday->RequestWeekdayChampWeekLeaderboardData(
        50, false, Guard(this, [this](const auto& reply) { SetText(Item("[Weekly Rank]"), RankText(reply)); }));
    for (const std::string_view button : {"[Daily Rank Btn]", "[Weekly Rank Btn]"}) {
        SetAnimatorFlag(Item(button), "enable_sheen", true);
    }
    requestingForUpdates_ = false;
    // Brings the countdown in line with the new state at once rather than on the next frame.
    UpdateTimer();
}

void WeekdayChampionMainScreenController::OnLobbyButtonClicked(const std::string& lobbyType) {
    const Ref<WeekdayChampionController> weekday = Weekday();
    // Looked up at the press, so the cost passed on is the controller's current one and not the
    // one last drawn. An unknown lobby makes the press do nothing.
    const auto* info = weekday ? weekday->WeekdayChampLobbies.Find(lobbyType) : nullptr;
    if (!info) return;
    option_.onSelected(info->lobbyId, lobbyType, info->lobbyCurrentAttemptCost, weekday->EventMinLevel);
}

void WeekdayChampionMainScreenController::OnUpdate() {
    Screen::OnUpdate();
    if (Started()) UpdateTimer();
}

void WeekdayChampionMainScreenController::ShowTimer(const std::string& label, std::optional<TimeSpan> left) {
    ShowWeekdayTimer(*this, label, left);
}

// Shows the countdown for the round's state, then decides whether the controller should be asked
// again. endTime_ links the two halves: it is the moment whose passing calls for a refresh.
void WeekdayChampionMainScreenController::UpdateTimer() {
    const Ref<WeekdayChampionController> weekday = Weekday();
    if (!weekday || Closing()) return;
    const DateTime now = GameSocket::ServerTime();
    // Reaching this time ends the screen. The Closing() test above keeps later frames from
    // repeating the close and the check.
    if (weekday->EventVisibleTime <= now) {
        Close();
        weekday->CheckForUpdates();
        return;
    }
    // Also true when the round has no start time: round 3 of 5 without one counts as the last,
    // just as round 5 of 5 does.
    const bool lastRound =
        !(weekday->CurrentSubseasonNum < weekday->TotalSubseasons && weekday->SubEventStartTime().has_value());
    const std::string ended = Localizable::Localize("weekday.timer.closed.label", {}, "Event Has Ended");
    const std::string starts = Localizable::Localize("weekday.timer.starts.label", {}, "New Day starts in:");
    const auto start = [&] {
        // With no opening time given, the moment kept earlier still serves.
        endTime_ = weekday->SubEventOpenTime().value_or(endTime_);
        ShowTimer(starts, endTime_ - now);
    };
    switch (weekday->SubEventState) {
        case State::CLOSE:
        case State::END:
            endTime_ = weekday->SubEventEndTime().value_or(endTime_);
            if (lastRound) {
                ShowTimer(ended, std::nullopt);
            } else {
                // The clock counts to the next round while endTime_ keeps this round's end. Once
                // that end is past, the test at the bottom asks for updates between rounds even
                // though the clock still shows time left.
                ShowTimer(starts, weekday->GetNextSubseasonOpenTime() - now);
            }
            break;
        case State::OPEN:
            endTime_ = weekday->SubEventCloseTime().value_or(endTime_);
            ShowTimer(Localizable::Localize("weekday.timer.ends.label", {}, "Event ends in:"), endTime_ - now);
            break;
        case State::START: start(); break;
        case State::UNAVAILABLE: {
            const auto roundStart = weekday->SubEventStartTime();
            if (!roundStart || lastRound) {
                ShowTimer(ended, std::nullopt);
            } else if (*roundStart > now && weekday->CurrentSubseasonNum <= weekday->TotalSubseasons) {
                start();
            } else {
                // Clears the label and hides the clock: the round's start has passed, but the
                // state does not yet say what follows.
                ShowTimer({}, std::nullopt);
            }
            break;
        }
    }
    // A refresh that leaves the countdown in the past, or that the controller never answers, is tried again at a
    // modest pace rather than every frame.
    sinceRequest_ += Time::Delta();
    const bool ongoing = weekday->SubEventDateRange && weekday->SubEventDateRange->IsOngoing(now);
    // Nothing is asked once the last round is over, while endTime_ lies ahead, or too soon after
    // the last request. The seconds add up during the countdown too, so after a long one the first
    // request goes out as soon as it ends, and later ones keep the interval.
    if ((!ongoing && lastRound) || (endTime_ - now).TotalSeconds() > 0 || sinceRequest_ < kRetrySeconds) return;
    requestingForUpdates_ = true;
    // Reset before the check: if the controller signals an update during the call, the setup runs
    // this method again, and the interval test must stop it from asking once more.
    sinceRequest_ = 0;
    weekday->CheckForUpdates();
}

}  // namespace Vantrel::Kestova::UI
