/*
 * Works out the state of a weekly event and of its current day from the configuration, the player
 * record and server time, and publishes it in public fields followed by OnUpdated. Setup is the
 * centre: it settles the week first, then the day, whose check uses the week's end, and then the
 * scores, rewards and lobbies. CheckForUpdates decides between running Setup again and asking for
 * a new configuration. SubEventDateRange holds the current day's window between calls, and the
 * open time queries step from it to neighbouring days.
 */
#include "events/weekday_champion_controller.h"

#include "client/controller_node.h"
#include "client/game_client.h"
#include "client/player_controller.h"
#include "core/codec/json_util.h"
#include "core/model/game_config.h"
#include "core/net/game_socket.h"
#include "events/event_assets.h"
#include "events/leaderboard_controller.h"
#include "platform/base/log.h"
#include "platform/scene/node.h"

namespace Vantrel::Kestova {
namespace {

using LeaderboardType = model::RummyLeaderboard::LeaderboardType;

TimeSpan Millis(int64_t millis) { return TimeSpan::FromMilliseconds(static_cast<double>(millis)); }

std::string JsonOf(const std::optional<model::EventDateRange>& range) {
    return range ? JsonUtil::ToJson(*range) : std::string("null");
}

}  // namespace

// Defined here and not in the header, where types held by Ref members, such as AssetConfig, are
// only declared.
WeekdayChampionController::WeekdayChampionController() = default;
WeekdayChampionController::~WeekdayChampionController() = default;

Ref<WeekdayChampionController> WeekdayChampionController::Create(const std::shared_ptr<model::GameConfig>& config,
                                                                 const Ref<IPlayerController>& player) {
    return CreateControllerNode<WeekdayChampionController>("Weekday Champion Controller", config, player);
}

void WeekdayChampionController::OnInitialize() {
    // Setup comes first because UpdateAssetConfig compares CurrentSeasonNum, which Setup fills in,
    // with the themed seasons.
    Setup();
    UpdateAssetConfig();
}

// Null when the configuration, its event part or the event itself is missing; callers treat that
// as no event.
std::shared_ptr<model::Event> WeekdayChampionController::WeekEvent() const {
    return config && config->configEvent ? config->configEvent->GetEvent(WEEKDAY_EVENT_TYPE) : nullptr;
}

std::shared_ptr<model::Event> WeekdayChampionController::DayEvent() const {
    return config && config->configEvent ? config->configEvent->GetEvent(WEEKDAY_EVENT_SUB_TYPE) : nullptr;
}

// Besides returning the state, this refreshes the week's time fields. They are left untouched when
// no window is found, and a single bound missing from the window keeps its former value.
WeekdayEventState WeekdayChampionController::ExtractEventState(DateTime now) {
    const auto week = WeekEvent();
    if (!week) return WeekdayEventState::UNAVAILABLE;
    auto range = week->GetNextEventDateRange(now);
    // A past week is used while it is still visible, which lets the state cover the time after the
    // end.
    if (!range) range = week->GetPastVisibleEventDateRange(now);
    if (!range) return WeekdayEventState::UNAVAILABLE;
    EventStartTime = range->start.value_or(EventStartTime);
    EventOpenTime = range->open.value_or(EventOpenTime);
    EventCloseTime = range->close.value_or(EventCloseTime);
    EventEndTime = range->end.value_or(EventEndTime);
    // Counted from the end, not the close: an end at 12:00 with 3600000 milliseconds gives 13:00.
    EventVisibleTime = EventEndTime + Millis(week->eventVisibleMillisAfterEnd);
    return EvaluateEventPhase(*week, now).state;
}

// Relies on EventEndTime, so ExtractEventState has to run first. The day's window is stored and
// reused until it has ended.
WeekdayEventState WeekdayChampionController::GetWeekdaySubEventState(DateTime now) {
    const auto day = DayEvent();
    if (!GameSocket::Current || !day) return WeekdayEventState::UNAVAILABLE;
    if (SubEventDateRange) {
        if (SubEventDateRange->end && *SubEventDateRange->end <= now) {
            // An ended window is replaced only if another one follows. Otherwise the old one
            // stays, so the phase after its end can still be worked out.
            if (auto next = day->GetNextEventDateRange(now)) SubEventDateRange = std::move(next);
        }
    } else {
        SubEventDateRange = day->GetNextEventDateRange(now);
        if (!SubEventDateRange) SubEventDateRange = day->GetPastVisibleEventDateRange(now);
        if (!SubEventDateRange) return WeekdayEventState::UNAVAILABLE;
    }
    const auto& window = *SubEventDateRange;
    // A day that has not started, or one that starts after this week's end, does not count as
    // available. If the week ends on Friday and the next window starts on Monday, Monday's window
    // gives UNAVAILABLE.
    if (window.start && (*window.start > now || *window.start > EventEndTime)) return WeekdayEventState::UNAVAILABLE;
    return EvaluateWindowPhase(window, day->eventVisibleMillisAfterEnd, now);
}

void WeekdayChampionController::Setup() {
    if (!config) return;
    const DateTime now = GameSocket::ServerTime();
    EventState = ExtractEventState(now);
    SubEventState = GetWeekdaySubEventState(now);
    const auto week = WeekEvent();
    Log::Info("WeekdayChampionController: week {}, day {}, week window {}, day window {}", NameOf(EventState),
              NameOf(SubEventState), JsonOf(week ? week->GetNextEventDateRange(now) : std::nullopt),
              JsonOf(SubEventDateRange));
    // Both states are already updated here, but the remaining fields keep their older values and
    // OnUpdated is not raised. Past this line week is non-null, since a missing week event gives
    // UNAVAILABLE.
    if (EventState == WeekdayEventState::UNAVAILABLE) return;

    // Any available phase of the day allows interaction, while IsOpen needs exactly OPEN; a day
    // past its open phase can therefore be interactable without being open.
    IsInteractable = SubEventState != WeekdayEventState::UNAVAILABLE;
    IsOpen = SubEventState == WeekdayEventState::OPEN;
    TotalSubseasons = week->eventSubseasons;
    EventMinLevel = config->configLobby ? config->configLobby->configWeekdayChampionMinLevel : 0;
    const auto record = player ? player->Model() : nullptr;
    HasStartedPlaying = record && !record->playerWeekdayChampionDays.empty();
    const auto* seasons = config->seasonCounter ? &config->seasonCounter->seasons : nullptr;
    CurrentSeasonNum = seasons ? seasons->getLatestSeason(WEEKDAY_EVENT_TYPE) : 0;
    CurrentSeasonTotalScore = record ? record->playerWeekdayChampionWeekScore : 0;

    // A reward table that is missing from the configuration leaves the one loaded earlier in
    // place.
    if (const auto& board = config->configLeaderboard) {
        if (const auto* rewards = board->configLeaderboardRankRewards.Find("LEADERBOARD_WEEKDAY_CHAMPION_WEEK"))
            EventRewardsConfig = *rewards;
        if (const auto* rewards = board->configLeaderboardRankRewards.Find("LEADERBOARD_WEEKDAY_CHAMPION_DAY"))
            SubEventRewardsConfig = *rewards;
    }

    const auto latestDay =
        seasons ? seasons->getLatestSubseasonDetail({WEEKDAY_EVENT_TYPE, WEEKDAY_EVENT_SUB_TYPE}) : std::nullopt;
    Log::Info("WeekdayChampionController: latest day {}", latestDay ? latestDay->item1.toString() : "none");
    // Day numbers count from 1, so 1 stands in when the season counter has no day.
    CurrentSubseasonNum = latestDay ? latestDay->item1.season : 1;

    // Needs CurrentSubseasonNum from above to find today's attempts, and has to finish before
    // listeners of OnUpdated read the lobbies.
    RebuildLobbies();
    OnUpdated.Raise();
}

void WeekdayChampionController::RebuildLobbies() {
    // Cleared before the check for a lobby configuration, so without one the list is empty and the
    // day's total is 0. The configuration itself is dereferenced unchecked, as Setup returns early
    // when it is null.
    WeekdayChampLobbies.clear();
    CurrentSubSeasonTotalScore = 0;
    const auto& lobbyConfig = config->configLobby;
    if (!lobbyConfig) return;
    const auto record = player ? player->Model() : nullptr;
    const int64_t chips = record ? record->playerChips : 0;
    const auto today = record ? record->playerWeekdayChampionDays.ValueOr(CurrentSubseasonNum) : nullptr;

    for (const auto& [type, costs] : lobbyConfig->configAttemptWeekdayChampionGemCosts) {
        WeekdayChampionLobbyInfo info{.lobbyType = type};
        // Zero marks that no lobby has been reached yet and replaces the struct's default of 1
        // during the search.
        info.lobbyId = 0;
        if (const auto* lobbies = lobbyConfig->configLobbyMap.Find(type)) {
            for (const auto& [number, lobby] : *lobbies) {
                // A lobby without chip requirements needs 0 chips. With minimums of 0, 3000 and
                // 10000 for lobbies 1, 2 and 3, a player with 5000 chips gets lobby 2.
                const int64_t needed = lobby && lobby->lobbyChipRequirements ? lobby->lobbyChipRequirements->min : 0;
                if (needed <= chips) info.lobbyId = std::max(info.lobbyId, number);
            }
        }
        // A player who reaches none of them is still given lobby 1.
        if (info.lobbyId == 0) info.lobbyId = 1;
        if (const auto lobby = today ? today->dayLobbies.ValueOr(type) : nullptr) {
            info.lobbyBestScore = lobby->score;
            info.lobbyDailyAttempts = lobby->attempts;
        }
        // The day's total is the sum of the best score per lobby type: bests of 120 and 80 make
        // 200, however many attempts were played.
        CurrentSubSeasonTotalScore += info.lobbyBestScore;
        info.lobbyCurrentAttemptCost = lobbyConfig->GetAttemptWeekdayChampionGemCost(type, info.lobbyDailyAttempts);
        info.lobbyResetCount = static_cast<int64_t>(costs.size());
        WeekdayChampLobbies[type] = info;
    }
}

void WeekdayChampionController::CheckForUpdates() {
    const DateTime now = GameSocket::ServerTime();
    // During the stored day everything is worked out again locally, without a request.
    if (SubEventDateRange && SubEventDateRange->IsOngoing(now)) return Setup();
    const auto day = DayEvent();
    const auto next = day ? day->GetNextEventDateRange(now) : std::nullopt;
    // With no following window, or no stored one to compare it with, there is no change of day to
    // detect.
    if (!next || !SubEventDateRange) return Setup();
    if (next->start && *next->start > EventEndTime) return Setup();
    // A different start means that another day is due. Its number comes from the season counter in
    // the configuration, so a new configuration is requested, and its arrival runs Setup. An equal
    // start means the stored day is still the next one, and nothing is done.
    if (next->start != SubEventDateRange->start) RequestUpdatedWeekdayData();
}

void WeekdayChampionController::RequestUpdatedWeekdayData() {
    if (!initialized || EventEndTime < GameSocket::ServerTime() || !GameClient::Current) return;
    Log::Info("WeekdayChampionController: asking for the game configuration");
    GameClient::Current->DoRequestGameConfig();
}

namespace {

/// Both boards answer `callback` while `owner` lives, with none when the board could not be had.
auto Answer(WeekdayChampionController* owner, const WeekdayChampionController::LeaderboardCallback& callback) {
    // The callback is copied into the lambda, because the parameter it refers to may be gone when
    // the reply arrives.
    return Guard(owner, [callback](const auto& reply) {
        if (callback) callback(reply);
    });
}

// The error text is dropped; the caller learns of the failure through a null board.
auto Failure(WeekdayChampionController* owner, const WeekdayChampionController::LeaderboardCallback& callback) {
    return Guard(owner, [callback](const std::string&) {
        Log::Warning("Unable to retrieve Weekday Champ Weekly leaderboard");
        if (callback) callback(nullptr);
    });
}

}  // namespace

void WeekdayChampionController::RequestWeekdayChampWeekLeaderboardData(int length, bool force,
                                                                       LeaderboardCallback callback) {
    // Without a client or its leaderboard controller the request ends here and the callback is not
    // called.
    if (!GameClient::Current || !GameClient::Current->Leaderboard) return;
    GameClient::Current->Leaderboard->GetSeasonLeaderboardData(
        LeaderboardType::LEADERBOARD_WEEKDAY_CHAMPION_WEEK, LeaderboardType::LEADERBOARD_WEEKDAY_CHAMPION_DAY, length,
        Answer(this, callback), Failure(this, callback), force);
}

void WeekdayChampionController::RequestWeekdayChampDayLeaderboardData(int season, int subseason, int length, bool force,
                                                                      LeaderboardCallback callback) {
    if (!GameClient::Current || !GameClient::Current->Leaderboard) return;
    GameClient::Current->Leaderboard->GetSubseasonLeaderboardData(
        LeaderboardType::LEADERBOARD_WEEKDAY_CHAMPION_WEEK, LeaderboardType::LEADERBOARD_WEEKDAY_CHAMPION_DAY, season,
        subseason, length, Answer(this, callback), Failure(this, callback), force);
}

// These four getters give none in two cases: no day is stored, or the stored window lacks that
// bound.
std::optional<DateTime> WeekdayChampionController::SubEventStartTime() const {
    return SubEventDateRange ? SubEventDateRange->start : std::nullopt;
}
std::optional<DateTime> WeekdayChampionController::SubEventOpenTime() const {
    return SubEventDateRange ? SubEventDateRange->open : std::nullopt;
}
std::optional<DateTime> WeekdayChampionController::SubEventCloseTime() const {
    return SubEventDateRange ? SubEventDateRange->close : std::nullopt;
}
std::optional<DateTime> WeekdayChampionController::SubEventEndTime() const {
    return SubEventDateRange ? SubEventDateRange->end : std::nullopt;
}

// Not const, since it runs Setup when no day is stored, which can also raise OnUpdated.
DateTime WeekdayChampionController::GetNextSubseasonOpenTime() {
    if (!SubEventDateRange) Setup();
    const auto day = DayEvent();
    const auto end = SubEventEndTime();
    if (!day || !end) return EventEndTime;
    // Searching from the stored day's end instead of the present moment gives the following day
    // even while the current one is running.
    const auto next = day->GetNextEventDateRange(*end);
    return next && next->open ? *next->open : EventEndTime;
}

// Walks window by window from the stored day, as the windows carry no day numbers here. If the
// current day is 4 and day 2 is wanted, it takes two steps back; for day 6 it takes two steps
// forward, and for day 4 it returns the stored open time.
DateTime WeekdayChampionController::GetSubseasonOpenTime(int subseason) const {
    const int wanted = std::max(subseason, 1);
    const auto day = DayEvent();
    if (!SubEventDateRange || !day) return EventOpenTime;
    DateTime open = SubEventDateRange->open.value_or(EventOpenTime);
    if (wanted < CurrentSubseasonNum) {
        auto from = SubEventDateRange->start.value_or(open);
        for (int step = 0; step < CurrentSubseasonNum - wanted; ++step) {
            const auto past = day->GetPastVisibleEventDateRange(from);
            // When the earlier windows run out, the result is the open time of the oldest one
            // reached.
            if (!past || !past->start) break;
            open = past->open.value_or(open);
            from = *past->start;
        }
    } else if (wanted > CurrentSubseasonNum) {
        auto from = SubEventDateRange->end.value_or(open);
        for (int step = 0; step < wanted - CurrentSubseasonNum; ++step) {
            const auto next = day->GetNextEventDateRange(from);
            if (!next || !next->end) {
                Log::Error("WeekdayChampionController: no day window after {}", JsonUtil::ToJson(*day->eventDates));
                continue;
            }
            open = next->open.value_or(open);
            // The next search starts at this window's end, so each step moves on by one day.
            from = *next->end;
        }
    }
    return open;
}

Ref<Template> WeekdayChampionController::EventModeButton() const { return EventButtonOf(AssetConfig); }

void WeekdayChampionController::UpdateAssetConfig() {
    const auto week = WeekEvent();
    if (!week) return;
    const bool themed = std::find(week->eventThemedSeasons.begin(), week->eventThemedSeasons.end(), CurrentSeasonNum) !=
                        week->eventThemedSeasons.end();
    // The lambda's parameter config is the loaded asset and hides the member of the same name,
    // which is the game configuration.
    RequestEventAssetConfig(this, week->eventType, themed, [this](const Ref<Kestova::AssetConfig>& config) {
        // Assigned before the button is provided, so that a listener of onAssetLoadedEvent which
        // calls EventModeButton gets the new look.
        AssetConfig = config;
        ProvideEventButton(this, config, onAssetLoadedEvent);
    });
}

}  // namespace Vantrel::Kestova
