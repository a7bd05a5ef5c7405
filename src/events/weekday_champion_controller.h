// The weekday championship: a week of daily rounds, each with scored attempts in several lobby types.
#pragma once

#include "client/feature_controller.h"
#include "core/model/event.h"
#include "events/event_phase.h"
#include "events/rank_rewards.h"

namespace Vantrel {
class Template;
}

namespace Vantrel::model {
struct GameConfig;
struct ResponseLeaderboard;
}  // namespace Vantrel::model

namespace Vantrel::Kestova {

class AssetConfig;
class IPlayerController;
namespace Logic {
class EventModeController;
}

/// The week and the day move through the same phases as every event.
using WeekdayEventState = EventState;

/// Today's standing in one lobby type.
struct WeekdayChampionLobbyInfo {
    std::string lobbyType;
    int lobbyId = 1;  ///< the highest lobby of the type that the player's chips reach
    int64_t lobbyBestScore = 0;
    int lobbyDailyAttempts = 0;
    int64_t lobbyCurrentAttemptCost = 0;  ///< in gems
    int64_t lobbyResetCount = 0;          ///< entries in the type's table of attempt costs
};

/// On a node "Weekday Champion Controller" below the game client's; worked out again after every player update and
/// configuration. Main thread only.
class WeekdayChampionController final : public FeatureController {
public:
    using LeaderboardCallback = std::function<void(const std::shared_ptr<model::ResponseLeaderboard>&)>;

    WeekdayChampionController();
    ~WeekdayChampionController() override;

    static Ref<WeekdayChampionController> Create(const std::shared_ptr<model::GameConfig>& config,
                                                 const Ref<IPlayerController>& player);
    /// Works everything out, and raises `OnUpdated` unless the week is unavailable.
    void Setup();
    /// For the weekday screens' poll.
    void CheckForUpdates();
    /// Asks for a new configuration while the week has not ended.
    void RequestUpdatedWeekdayData();
    /// The callback gets none on a failure.
    void RequestWeekdayChampWeekLeaderboardData(int length, bool force, LeaderboardCallback callback);
    void RequestWeekdayChampDayLeaderboardData(int season, int subseason, int length, bool force,
                                               LeaderboardCallback callback);
    /// The open time of the day after the current one; the week's end when there is none.
    [[nodiscard]] DateTime GetNextSubseasonOpenTime();
    /// The open time of a day of this week, counted from the current one; 0 counts as day 1.
    [[nodiscard]] DateTime GetSubseasonOpenTime(int subseason) const;
    void UpdateAssetConfig();

    [[nodiscard]] std::optional<DateTime> SubEventStartTime() const;
    [[nodiscard]] std::optional<DateTime> SubEventOpenTime() const;
    [[nodiscard]] std::optional<DateTime> SubEventCloseTime() const;
    [[nodiscard]] std::optional<DateTime> SubEventEndTime() const;
    [[nodiscard]] Ref<Template> EventModeButton() const;

    int64_t CurrentSeasonTotalScore = 0;
    int64_t CurrentSubSeasonTotalScore = 0;
    int64_t EventMinLevel = 0;
    bool HasStartedPlaying = false;
    int64_t TotalSubseasons = 0;

    const std::string WEEKDAY_EVENT_TYPE = "WEEKDAY_CHAMPION_WEEK";
    WeekdayEventState EventState = WeekdayEventState::UNAVAILABLE;
    RankRewards EventRewardsConfig;
    int CurrentSeasonNum = 0;
    DateTime EventStartTime, EventOpenTime, EventCloseTime, EventEndTime, EventVisibleTime;
    Ref<Kestova::AssetConfig> AssetConfig;

    const std::string WEEKDAY_EVENT_SUB_TYPE = "WEEKDAY_CHAMPION_DAY";
    WeekdayEventState SubEventState = WeekdayEventState::UNAVAILABLE;
    RankRewards SubEventRewardsConfig;
    int CurrentSubseasonNum = 0;
    bool IsOpen = false;
    bool IsInteractable = false;
    std::optional<model::EventDateRange> SubEventDateRange;

    OrderedMap<std::string, WeekdayChampionLobbyInfo> WeekdayChampLobbies;
    /// The week's event mode, set by the game client.
    Ref<Logic::EventModeController> EventModeController;

    Signal<const Ref<Template>&> onAssetLoadedEvent;
    Signal<> OnUpdated;

private:
    /// Set up, then the look.
    void OnInitialize() override;
    void OnPlayerUpdate() override { Setup(); }
    void OnConfigurationUpdate() override { Setup(); }

    [[nodiscard]] std::shared_ptr<model::Event> WeekEvent() const;
    [[nodiscard]] std::shared_ptr<model::Event> DayEvent() const;
    [[nodiscard]] WeekdayEventState ExtractEventState(DateTime now);
    [[nodiscard]] WeekdayEventState GetWeekdaySubEventState(DateTime now);
    void RebuildLobbies();
};

}  // namespace Vantrel::Kestova
