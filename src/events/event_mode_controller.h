// The client's view of one timed event: its phase on the server clock, its season, its look and the player's row.
#pragma once

#include "core/model/event.h"
#include "core/model/leaderboard.h"
#include "core/model/lobby.h"
#include "events/event_phase.h"
#include "events/rank_rewards.h"
#include "platform/base/signal.h"

namespace Vantrel {
class Template;
}

namespace Vantrel::model {
struct ResponseLeaderboard;
}

namespace Vantrel::Kestova {
class AssetConfig;
}

namespace Vantrel::Kestova::Logic {

/// What the post-match event screens show: the score and rank before and after, the milestone bracket, and the row
/// to overtake.
struct PostEventMatchChangesStruct {
    int64_t PlayerPreviousRanking = 0;
    int64_t PlayerCurrentRanking = 0;
    int64_t PlayerPreviousWinnings = 0;
    int64_t PlayerCurrentWinnings = 0;
    model::CurrencyList Rewards;
    int64_t UpperLimit = 0;
    int64_t LowerLimit = 0;
    std::shared_ptr<model::LeaderboardPlayer> nextPlayer;

    void Describe(WireFields& f);
};

/// The read-only face of an event mode.
class IEventMode {
public:
    virtual ~IEventMode() = default;
    [[nodiscard]] virtual const std::shared_ptr<model::Event>& Event() const = 0;
    [[nodiscard]] virtual Ref<AssetConfig> EventAssetConfig() const = 0;
    [[nodiscard]] virtual int CurrentEventSeason() const = 0;
    [[nodiscard]] virtual EventState CurrentEventState() const = 0;
    [[nodiscard]] virtual bool IsOpen() const = 0;
    [[nodiscard]] virtual bool IsEventInteractable() const = 0;
    [[nodiscard]] virtual DateTime EventStartTime() const = 0;
    [[nodiscard]] virtual DateTime EventOpenTime() const = 0;
    [[nodiscard]] virtual DateTime EventCloseTime() const = 0;
    [[nodiscard]] virtual DateTime EventEndTime() const = 0;
    [[nodiscard]] virtual DateTime EventNotVisibleTime() const = 0;
    [[nodiscard]] virtual std::optional<DateTime> NextEventUpdateTime() const = 0;
};

/// One per event type (or lobby type, for a lobby without an event) for the life of the engine; main thread only.
class EventModeController final : public Object, public IEventMode {
public:
    using Registry = OrderedMap<std::string, std::unique_ptr<EventModeController>>;
    using LeaderboardCallback = std::function<void(const std::shared_ptr<model::ResponseLeaderboard>&)>;
    using Milestones = WireMap<int64_t, model::CurrencyList>;

    /// The registry, by event type name; entries are never removed.
    [[nodiscard]] static Registry& EventModeControllers();

    /// The registered controller, or one made from the configuration's event of that type (none without it).
    static Ref<EventModeController> Get(std::string_view eventType);
    /// A registered controller is returned as it is: the event it holds is not replaced.
    static Ref<EventModeController> Create(const std::shared_ptr<model::Event>& event);
    /// For a lobby with an event type, the controller of that event, which takes the lobby as its `LobbyData`.
    static Ref<EventModeController> Create(const std::shared_ptr<model::Lobby>& lobby);

    /// Use `Create`; public for the registry.
    struct FromEvent {};
    struct FromLobby {};
    EventModeController(FromEvent, std::shared_ptr<model::Event> event);
    EventModeController(FromLobby, std::shared_ptr<model::Lobby> lobby);
    ~EventModeController() override;

    [[nodiscard]] const std::shared_ptr<model::Event>& Event() const override { return event_; }
    [[nodiscard]] Ref<AssetConfig> EventAssetConfig() const override;
    [[nodiscard]] int CurrentEventSeason() const override { return season_; }
    [[nodiscard]] EventState CurrentEventState() const override { return state_; }
    [[nodiscard]] bool IsOpen() const override { return isOpen_; }
    [[nodiscard]] bool IsEventInteractable() const override { return interactable_; }
    [[nodiscard]] DateTime EventStartTime() const override { return startTime_; }
    [[nodiscard]] DateTime EventOpenTime() const override { return openTime_; }
    [[nodiscard]] DateTime EventCloseTime() const override { return closeTime_; }
    [[nodiscard]] DateTime EventEndTime() const override { return endTime_; }
    [[nodiscard]] DateTime EventNotVisibleTime() const override { return notVisibleTime_; }
    [[nodiscard]] std::optional<DateTime> NextEventUpdateTime() const override { return nextUpdate_; }

    [[nodiscard]] const Ref<EventModeController>& ParentEventMode() const { return parent_; }
    [[nodiscard]] const Ref<EventModeController>& SubeventMode() const { return subevent_; }
    [[nodiscard]] bool Disposed() const { return disposed_; }
    [[nodiscard]] const std::optional<PostEventMatchChangesStruct>& CachedPostTournamentChanges() const {
        return cachedChanges_;
    }
    /// Tells the cached record from any other: a number that no record made before it in this run has had, even when
    /// two matches left the same changes; 0 without one.
    [[nodiscard]] uint64_t CachedPostTournamentChangesNumber() const { return cachedChangesNumber_; }
    [[nodiscard]] const std::shared_ptr<model::LeaderboardPlayer>& TournamentPlayer() const { return player_; }
    [[nodiscard]] const std::shared_ptr<model::Lobby>& LobbyData() const { return lobby_; }
    /// "LEADERBOARD_" and the event type.
    [[nodiscard]] const std::string& LeaderboardKey();
    /// The event button's template, once it has been loaded.
    [[nodiscard]] Ref<Template> EventModeButton() const;

    /// A present event replaces the one held, and everything is worked out again.
    void UpdateController(const std::shared_ptr<model::Event>& event);
    void SetParentEventMode(const Ref<EventModeController>& parent);
    void UpdateEventState();
    /// For the event buttons, once the server time has reached `NextEventUpdateTime`. A sub-event whose next window
    /// starts at another time than the one recorded asks for a new configuration instead.
    void CheckForConfigUpdates();
    /// Top 3 and `count` rows around the player. A failure is logged, and the callback is not called.
    void RequestLeaderboardData(model::RummyLeaderboard::LeaderboardType type, int count, bool force,
                                LeaderboardCallback callback, std::function<void()> onFailure = nullptr);
    /// Milestone scores to rewards, in stored order; none until the configuration has them.
    [[nodiscard]] const Milestones* GetMilestoneRewardList();
    /// Stored in `CachedPostTournamentChanges` and handed on once the board has answered; a failure calls only
    /// `onFailure`.
    void GetPostEventMatchChanges(std::function<void(const PostEventMatchChangesStruct&)> callback,
                                  std::function<void()> onFailure = nullptr);
    [[nodiscard]] static const model::CurrencyList* GetRewardsFromConfig(const RankRewards& rewards, int rank) {
        return Kestova::GetRewardsFromConfig(rewards, rank);
    }
    /// The row to overtake: after the player's own when it is first, else the one before it; none without either.
    [[nodiscard]] static std::shared_ptr<model::LeaderboardPlayer> RowToOvertake(
        const WireList<std::shared_ptr<model::LeaderboardPlayer>>& nearby);
    /// Leaves an inert controller; the registry keeps it.
    void Dispose();

    Signal<> OnEventStateUpdate;
    Signal<const Ref<Template>&> onAssetLoadedEvent;

private:
    void Initialize();
    void UpdateSeasonInfo();
    void UpdateAssetConfig();
    void OnAssetConfig(const Ref<AssetConfig>& config);
    [[nodiscard]] std::optional<model::RummyLeaderboard::LeaderboardType> LeaderboardType();

    std::shared_ptr<model::Event> event_;
    Ref<AssetConfig> assetConfig_;
    int season_ = 0;
    EventState state_ = EventState::UNAVAILABLE;
    bool isOpen_ = false;
    bool interactable_ = false;
    DateTime startTime_, openTime_, closeTime_, endTime_, notVisibleTime_;
    std::optional<DateTime> nextUpdate_;
    Ref<EventModeController> parent_;
    Ref<EventModeController> subevent_;
    bool disposed_ = false;
    std::optional<PostEventMatchChangesStruct> cachedChanges_;
    uint64_t cachedChangesNumber_ = 0;
    std::string leaderboardKey_;
    std::shared_ptr<model::LeaderboardPlayer> player_;
    std::optional<Milestones> milestones_;
    std::shared_ptr<model::Lobby> lobby_;
    bool checkingConfig_ = false;
};

}  // namespace Vantrel::Kestova::Logic
