/*
 * Runs the client side of timed events: one registered controller per event type or lobby type,
 * which turns the configuration and the server clock into a phase, a season and a look. The
 * `Create` and `Get` functions search the registry first and construct only when nothing is found;
 * construction runs `Initialize`, which links a sub-event, then settles the phase, then asks for
 * the assets. Later `CheckForConfigUpdates` either evaluates the phase again or asks for a new
 * configuration. After a match, the row kept in `player_` supplies the old score and rank, and the
 * leaderboard's reply the new ones.
 */
#include "events/event_mode_controller.h"

#include "client/game_client.h"
#include "client/player_controller.h"
#include "core/codec/json_util.h"
#include "core/model/game_config.h"
#include "core/model/responses.h"
#include "core/net/game_socket.h"
#include "events/event_assets.h"
#include "events/leaderboard_controller.h"
#include "platform/base/engine_local.h"
#include "platform/base/log.h"

namespace Vantrel::Kestova::Logic {
namespace {

std::shared_ptr<model::GameConfig> Config() { return GameClient::Current ? GameClient::Current->GameConfig : nullptr; }

// The pointer is borrowed from the configuration the client holds at this moment. Use it at once
// and do not store it, since a new configuration may replace the one it points into.
const model::SeasonCounter::SeasonNames* Seasons() {
    const auto config = Config();
    return config && config->seasonCounter ? &config->seasonCounter->seasons : nullptr;
}

std::shared_ptr<model::Event> ConfiguredEvent(std::string_view eventType) {
    const auto config = Config();
    auto event = config && config->configEvent ? config->configEvent->GetEvent(eventType) : nullptr;
    if (!event) Log::Warning("Unable to find any Event of type: {}", eventType);
    return event;
}

/// Lobby 1 of the first lobby type whose lobby 1 belongs to the event.
std::shared_ptr<model::Lobby> LobbyOfEvent(const std::string& eventType) {
    const auto config = Config();
    if (!config || !config->configLobby) return nullptr;
    for (const auto& [type, lobbies] : config->configLobby->configLobbyMap) {
        if (lobbies.empty()) continue;
        const auto first = lobbies.ValueOr(1);
        if (first && first->lobbyEventType == eventType) return first;
    }
    return nullptr;
}

EngineLocal<EventModeController::Registry> registry;

// The controller is fully constructed before the registry is touched, so a sub-event made inside
// its constructor is registered ahead of it. Assigning to an occupied key would destroy the
// controller there and leave references to it without a target, which is why callers look the key
// up first.
Ref<EventModeController> Register(const std::string& key, std::unique_ptr<EventModeController> controller) {
    auto& entry = (*registry)[key];
    entry = std::move(controller);
    return entry.get();
}

Ref<EventModeController> Registered(std::string_view key) {
    const auto* entry = registry->Find(key);
    return entry ? Ref<EventModeController>(entry->get()) : nullptr;
}

}  // namespace

EventModeController::Registry& EventModeController::EventModeControllers() { return *registry; }

Ref<EventModeController> EventModeController::Get(std::string_view eventType) {
    if (auto existing = Registered(eventType)) return existing;
    // When the configuration lacks the event, this leaves a warning and then an error in the log,
    // and returns null.
    return Create(ConfiguredEvent(eventType));
}

Ref<EventModeController> EventModeController::Create(const std::shared_ptr<model::Event>& event) {
    if (!event) {
        Log::Error("Event should not be null");
        return nullptr;
    }
    if (auto existing = Registered(event->eventType)) return existing;
    return Register(event->eventType, std::make_unique<EventModeController>(FromEvent{}, event));
}

Ref<EventModeController> EventModeController::Create(const std::shared_ptr<model::Lobby>& lobby) {
    if (!lobby) {
        Log::Error("Lobby data should not be null");
        return nullptr;
    }
    // Without an event type the lobby type is the key, and a controller found under it keeps the
    // lobby it was made with. In the event case below, the newer lobby replaces the old one.
    if (lobby->lobbyEventType.empty()) {
        const std::string key(lobby->lobbyType ? NameOf(*lobby->lobbyType) : std::string_view());
        if (auto existing = Registered(key)) return existing;
        return Register(key, std::make_unique<EventModeController>(FromLobby{}, lobby));
    }
    if (auto existing = Registered(lobby->lobbyEventType)) {
        existing->lobby_ = lobby;
        return existing;
    }
    return Register(lobby->lobbyEventType, std::make_unique<EventModeController>(FromLobby{}, lobby));
}

EventModeController::EventModeController(FromEvent, std::shared_ptr<model::Event> event)
    : lobby_(LobbyOfEvent(event->eventType)) {
    // Assigned in the body, not in the initialiser list: `event_` is declared before `lobby_`, so
    // moving the event there would empty the parameter before `LobbyOfEvent` reads its type.
    event_ = std::move(event);
    Initialize();
}

EventModeController::EventModeController(FromLobby, std::shared_ptr<model::Lobby> lobby) : lobby_(std::move(lobby)) {
    // A lobby without an event has no schedule, so it is opened here and `UpdateEventState` leaves
    // it that way. With an event type that the configuration lacks, the state stays at its
    // default, UNAVAILABLE.
    if (lobby_->lobbyEventType.empty()) {
        state_ = EventState::OPEN;
        isOpen_ = true;
        interactable_ = true;
    } else {
        event_ = ConfiguredEvent(lobby_->lobbyEventType);
    }
    Initialize();
}

EventModeController::~EventModeController() = default;

// The order matters: `UpdateEventState` sets the season, and `UpdateAssetConfig` picks the themed
// or default look by it. `event_` must be set beforehand, because a sub-event linked here reads
// its parent's event straight away.
void EventModeController::Initialize() {
    if (event_) {
        const auto* seasons = Seasons();
        Log::Warning("EventMode Initialize seasons: {}", seasons ? JsonUtil::ToJson(*seasons) : std::string("null"));
        if (seasons && seasons->getSeasonNums(event_->eventType)) {
            const int latest = seasons->getLatestSeason(event_->eventType);
            const auto detail = latest > 0 ? seasons->getSeasonDetail(event_->eventType, latest) : nullptr;
            if (detail && detail->subseasons && !detail->subseasons->empty()) {
                // The sub-event is the first subseason listed under the latest season. Being told
                // its parent makes it work out its season again, now from the parent's.
                subevent_ = Get(detail->subseasons->front().first);
                if (subevent_) subevent_->SetParentEventMode(this);
            }
        }
    }
    UpdateEventState();
    UpdateAssetConfig();
}

void EventModeController::UpdateController(const std::shared_ptr<model::Event>& event) {
    if (!event) return;
    event_ = event;
    Initialize();
}

void EventModeController::SetParentEventMode(const Ref<EventModeController>& parent) {
    parent_ = parent;
    UpdateSeasonInfo();
}

void EventModeController::UpdateSeasonInfo() {
    if (!event_) return;
    const auto* seasons = Seasons();
    if (parent_ && parent_->event_) {
        const auto detail = seasons
                                ? seasons->getCurrentSubseasonDetail({parent_->event_->eventType, event_->eventType})
                                : std::nullopt;
        // A sub-event takes its season from the parent's current subseason, capped at the parent's
        // `eventSubseasons`: season 5 with a cap of 3 gives 3. With no current subseason it is 0.
        season_ = detail ? std::min(detail->item1.season, parent_->event_->eventSubseasons) : 0;
    } else if (seasons && seasons->getSeasonNums(event_->eventType)) {
        season_ = seasons->getCurrentSeason(event_->eventType);
    }
    Log::Info("EventModeController: Current event - {}_{}", std::string(event_->eventType), season_);
}

void EventModeController::UpdateEventState() {
    if (!event_) {
        // Without an event there is no phase to evaluate and no signal is raised; a lobby keeps
        // the state its constructor gave it.
        if (!lobby_) state_ = EventState::UNAVAILABLE;
        return;
    }
    UpdateSeasonInfo();
    // The clock is read once, so that the phase and the next date range refer to the same moment.
    const DateTime now = GameSocket::ServerTime();
    const EventPhase phase = EvaluateEventPhase(*event_, now);
    const auto next = event_->GetNextEventDateRange(now);
    Log::Info("#### Event Name: {}, Event State: {}, NextEventDateRange: {}", std::string(event_->eventType),
              NameOf(state_), next ? JsonUtil::ToJson(*next) : std::string("null"));

    state_ = phase.state;
    nextUpdate_ = phase.nextUpdate;
    interactable_ = state_ != EventState::UNAVAILABLE;
    isOpen_ = state_ == EventState::OPEN;
    // A bound that the range leaves out, or a missing range, keeps the time recorded earlier.
    if (const auto& range = phase.range) {
        startTime_ = range->start.value_or(startTime_);
        openTime_ = range->open.value_or(openTime_);
        closeTime_ = range->close.value_or(closeTime_);
        endTime_ = range->end.value_or(endTime_);
        notVisibleTime_ = range->endVisible.value_or(notVisibleTime_);
    }
    // Raised last, so that listeners find the state, the flags and the times already in agreement.
    OnEventStateUpdate.Raise();
}

void EventModeController::CheckForConfigUpdates() {
    // Set while a configuration request is under way, so that repeated calls do not start another;
    // success and failure both clear it.
    if (checkingConfig_) return;
    if (parent_ && event_) {
        const auto next = event_->GetNextEventDateRange(GameSocket::ServerTime());
        // Say the recorded start is Monday and the next range starts on Thursday: the times held
        // are out of date, so a configuration is requested and the phase is left alone. With equal
        // starts, or no next range, the phase is simply evaluated again.
        if (next && (!next->start || *next->start != startTime_)) {
            if (!GameClient::Current) return;
            checkingConfig_ = true;
            GameClient::Current->DoRequestGameConfig(
                Guard(this, [this](const GameClient::GameConfigReply&) { checkingConfig_ = false; }),
                Guard(this, [this](const std::string&) { checkingConfig_ = false; }));
            return;
        }
    }
    UpdateEventState();
}

const std::string& EventModeController::LeaderboardKey() {
    // Built on first use and then kept: "BOSS" gives "LEADERBOARD_BOSS". Without an event it stays
    // empty, and the next call tries again.
    if (leaderboardKey_.empty() && event_) leaderboardKey_ = "LEADERBOARD_" + std::string(event_->eventType);
    return leaderboardKey_;
}

void PostEventMatchChangesStruct::Describe(WireFields& f) {
    f("PlayerPreviousRanking", PlayerPreviousRanking);
    f("PlayerCurrentRanking", PlayerCurrentRanking);
    f("PlayerPreviousWinnings", PlayerPreviousWinnings);
    f("PlayerCurrentWinnings", PlayerCurrentWinnings);
    f("Rewards", Rewards);
    f("UpperLimit", UpperLimit);
    f("LowerLimit", LowerLimit);
    f("nextPlayer", nextPlayer);
}

void EventModeController::RequestLeaderboardData(model::RummyLeaderboard::LeaderboardType type, int count, bool force,
                                                 LeaderboardCallback callback, std::function<void()> onFailure) {
    // `player_` is handed over to be refreshed by the reply; nothing else in this class assigns
    // it. The wrapper below drops the error text and allows for an absent `onFailure`.
    LeaderboardController::RequestKeepingPlayer(this, player_, type, 3, count, false, force, std::move(callback),
                                                [onFailure = std::move(onFailure)](const std::string&) {
                                                    if (onFailure) onFailure();
                                                });
}

const EventModeController::Milestones* EventModeController::GetMilestoneRewardList() {
    if (!milestones_) {
        const auto config = Config();
        if (!config || !config->configLeaderboard) return nullptr;
        const auto* found = config->configLeaderboard->configLeaderboardScoreRewards.Find(LeaderboardKey());
        if (!found) return nullptr;
        // A copy, so the pointer returned stays valid when the client's configuration is replaced.
        // A failed search stores nothing and is repeated on the next call.
        milestones_ = *found;
    }
    return &*milestones_;
}

std::optional<model::RummyLeaderboard::LeaderboardType> EventModeController::LeaderboardType() {
    return ParseEnum<model::RummyLeaderboard::LeaderboardType>(LeaderboardKey());
}

void EventModeController::GetPostEventMatchChanges(std::function<void(const PostEventMatchChangesStruct&)> callback,
                                                   std::function<void()> onFailure) {
    PostEventMatchChangesStruct changes;
    // Read before the request goes out, because the reply overwrites `player_`. Without an earlier
    // row both values stay 0.
    if (player_) {
        changes.PlayerPreviousWinnings = player_->leaderboardScore;
        changes.PlayerPreviousRanking = player_->leaderboardRank;
    }
    if (const auto* milestones = GetMilestoneRewardList()) {
        int64_t previousKey = 0;
        for (const auto& [score, rewards] : *milestones) {
            // The bracket is the first milestone at or above the score before the match, which
            // relies on ascending scores. With milestones 100, 500 and 1000 and a score of 300,
            // the upper limit is 500, the lower 100, and the rewards are those of 500. A score of
            // exactly 500 gives the same bracket; above 1000 both limits stay 0.
            if (score >= changes.PlayerPreviousWinnings) {
                changes.Rewards = rewards;
                changes.UpperLimit = score;
                changes.LowerLimit = previousKey;
                break;
            }
            previousKey = score;
        }
    }
    auto type = LeaderboardType();
    // An event type with no leaderboard type of its own falls back on the chips-won board, so the
    // request is still made.
    if (!type) {
        Log::Warning("Unable to parse tournament leaderboad with {}, exception: {}", LeaderboardKey(),
                     "no such leaderboard type");
        type = model::RummyLeaderboard::LeaderboardType::LEADERBOARD_CHIPS_WON;
    }
    RequestLeaderboardData(
        *type, 3, true,
        [this, changes, callback = std::move(callback)](const auto& reply) mutable {
            // By now `player_` holds the row from this reply, so the same fields give the values
            // after the match.
            if (player_) {
                changes.PlayerCurrentWinnings = player_->leaderboardScore;
                changes.PlayerCurrentRanking = player_->leaderboardRank;
            }
            changes.nextPlayer = reply ? RowToOvertake(reply->responseNearbyLeaderboard) : nullptr;
            // Counted across every controller, so that one made again after a new login starts no number anew.
            static uint64_t made = 0;
            // Stored before the callback runs, so that the callback can already read the cached
            // record and its number. Numbers start at 1, which leaves 0 to mean no record.
            cachedChanges_ = changes;
            cachedChangesNumber_ = ++made;
            callback(changes);
        },
        std::move(onFailure));
}

std::shared_ptr<model::LeaderboardPlayer> EventModeController::RowToOvertake(
    const WireList<std::shared_ptr<model::LeaderboardPlayer>>& nearby) {
    const auto me = GameClient::CurrentPlayer();
    if (nearby.IsNull() || !me) return nullptr;
    const auto own = std::find_if(nearby.begin(), nearby.end(), [&](const auto& row) { return row->_id == me->Id(); });
    if (own == nearby.end()) return nullptr;
    // With ranks 4, 5 and 6 around a player ranked 5, the answer is the row ranked 4. The leader
    // has nobody ahead and gets the row behind. A player who heads the list without being ranked
    // first gets none.
    if ((*own)->leaderboardRank == 1) return std::next(own) == nearby.end() ? nullptr : *std::next(own);
    return own == nearby.begin() ? nullptr : *std::prev(own);
}

Ref<AssetConfig> EventModeController::EventAssetConfig() const { return assetConfig_; }

Ref<Template> EventModeController::EventModeButton() const { return EventButtonOf(assetConfig_); }

void EventModeController::UpdateAssetConfig() {
    std::string prefix;
    if (event_) {
        prefix = event_->eventType;
    } else if (lobby_ && lobby_->lobbyType) {
        prefix = NameOf(*lobby_->lobbyType);
    }
    // With neither an event nor a lobby type there is nothing to ask for, and the present look
    // stays.
    if (prefix.empty()) return;
    const auto& themedSeasons = event_ ? event_->eventThemedSeasons : WireList<int>();
    // Themed when the current season is on the event's list: seasons 2 and 4 listed and season 4
    // running gives the themed variant. Without an event the list is empty, so the default is
    // asked for.
    const bool themed = std::find(themedSeasons.begin(), themedSeasons.end(), season_) != themedSeasons.end();
    RequestEventAssetConfig(this, prefix, themed, [this](const Ref<AssetConfig>& config) { OnAssetConfig(config); });
}

void EventModeController::OnAssetConfig(const Ref<AssetConfig>& config) {
    // Stored first, because `ProvideEventButton` raises the signal at once when the template is
    // already loaded, and a listener may then read the configuration from here.
    assetConfig_ = config;
    ProvideEventButton(this, config, onAssetLoadedEvent);
}

void EventModeController::Dispose() {
    // With the event gone, later updates evaluate no phase or season. Lookups still find this
    // controller under its key, so `disposed_` is what tells it from a live one.
    event_ = nullptr;
    assetConfig_ = nullptr;
    disposed_ = true;
}

}  // namespace Vantrel::Kestova::Logic
