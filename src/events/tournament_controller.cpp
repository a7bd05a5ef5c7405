/*
 * Picks one tournament from the game configuration by server time and keeps what depends on that
 * choice: a presentation library, a frame prefix, reminders, milestone rewards and the changes
 * after a match. Initialize makes the choice and starts loading the library, whose callback then
 * plans the reminders. Milestones are looked up on first use under a key derived from
 * TournamentID, so Initialize has to run before them. For the changes after a match, the old
 * standing is read before a forced leaderboard request and the new one in its reply.
 */
#include "events/tournament_controller.h"

#include "client/controller_node.h"
#include "client/game_client.h"
#include "core/model/game_config.h"
#include "core/model/login.h"
#include "core/model/responses.h"
#include "core/net/game_socket.h"
#include "events/leaderboard_controller.h"
#include "events/tournament_assets.h"
#include "platform/base/log.h"
#include "platform/scene/node.h"
#include "platform/vendors/notifications.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Kestova {
namespace {

using LeaderboardType = model::RummyLeaderboard::LeaderboardType;

// Gives null both without a running client and for a client that has no configuration, so callers
// need a single test.
std::shared_ptr<model::GameConfig> Config() { return GameClient::Current ? GameClient::Current->GameConfig : nullptr; }

}  // namespace

Ref<TournamentController> TournamentController::Create(const Ref<GameClient>& client) {
    return CreateControllerNode<TournamentController>("Tournament Controller", client);
}

// Without a client, Initialized keeps its value. With one it ends true even if no tournament was
// found, and TournamentID is then left as it was.
void TournamentController::Initialize(const Ref<GameClient>& client) {
    if (!client) return Log::Warning("GameClient should not be null");
    const auto config = client->GameConfig;
    const DateTime now = GameSocket::ServerTime();
    std::shared_ptr<model::Event> pick, fallback;
    std::optional<model::EventDateRange> pickWindow;
    if (config && config->configEvent) {
        for (const auto& [key, event] : config->configEvent->configEvents) {
            if (key.find("TOURNAMENT") == std::string::npos) continue;
            // An event with a next window beats one that is past but still visible, and among the
            // former the earliest start wins. With starts on the 5th, the 3rd and the 9th, the
            // second replaces the first and the third changes nothing. If either start is missing,
            // the pick made so far stays.
            if (const auto window = event->GetNextEventDateRange(now)) {
                const bool earlier = pick && window->start && pickWindow->start && *window->start < *pickWindow->start;
                if (!pick || earlier) {
                    pick = event;
                    pickWindow = window;
                }
            } else if (event->GetPastVisibleEventDateRange(now)) {
                // Later matches overwrite earlier ones, so the last past event in map order
                // becomes the fallback.
                fallback = event;
            }
        }
    }
    // A chosen event can only come out of the loop above, so config is known to be non-null inside
    // this block.
    if (const auto chosen = pick ? pick : fallback) {
        TournamentID = chosen->eventType;
        ServerTournamentConfig = chosen;
        const auto* seasons = config->seasonCounter ? &config->seasonCounter->seasons : nullptr;
        const int season = seasons ? seasons->getLatestSeason(TournamentID) : 0;
        const auto& themedSeasons = chosen->eventThemedSeasons;
        const bool themed = std::find(themedSeasons.begin(), themedSeasons.end(), season) != themedSeasons.end();
        SetTournamentConfig(TournamentID, themed);
        SetFramePrefix(season, *chosen);
    }
    Initialized = true;
}

void TournamentController::SetTournamentConfig(const std::string& tournamentType, bool themed) {
    if (loop > 0) return Log::Error("UNABLE TO FIND DEFAULT TOURNAMENT");
    if (tournamentType.empty()) return;
    // The type and the flag are captured by value because the answer may arrive after this call
    // has returned.
    TournamentScriptable::GetLibrary(
        tournamentType, themed, Guard(this, [this, tournamentType, themed](const Ref<TournamentScriptable>& library) {
            if (library) {
                tournamentConfig = library;
                // Has to follow the assignment, since LoadAnnouncements reads tournamentConfig and
                // returns at once while it is null.
                LoadAnnouncements();
            } else {
                Log::Warning("{} Tournament Config {} is not found", tournamentType, themed);
            }
            if (!tournamentConfig) {
                Log::Info("Default tournament will be used.");
                SetTournamentConfig(tournamentType, false);
                ++loop;
            }
        }));
}

// A prefix configured for this exact season wins; the fixed names cover seasons without an entry,
// chosen by event type.
void TournamentController::SetFramePrefix(int season, const model::Event& event) {
    if (const auto* prefix = event.eventSeasonFramePrefixes.Find(season)) {
        framePrefix = *prefix;
        Log::Info("Tournament Borders Prefix set to {} ", framePrefix);
    } else if (event.eventType == "TOURNAMENT_TILESWAP") {
        framePrefix = "tileswap";
    } else if (event.eventType == "TOURNAMENT_BOMB") {
        framePrefix = "bomb";
    } else {
        framePrefix = "generic";
    }
}

void TournamentController::LoadAnnouncements() {
    if (!tournamentConfig) return;
    auto& notifications = Vendors::Notifications::Current();
    const bool chinese = Localizable::Language() == Localizables::kSimplifiedChinese;
    const int offset = GameClient::Current && GameClient::Current->CacheConfigServerStatusResponse
                           ? GameClient::Current->CacheConfigServerStatusResponse->configServerTimezoneOffset
                           : 0;
    for (const auto& entry : tournamentConfig->tournamentNotifications) {
        // Both languages must have a message, even though one is shown, so a half-translated entry
        // is skipped for every player.
        if (entry.messageEn.empty() || entry.messageCn.empty()) continue;
        const std::string& title = chinese ? entry.titleCn : entry.titleEn;
        const std::string& message = chinese ? entry.messageCn : entry.messageEn;
        DateTime target(entry.Year, entry.Month, entry.Day, entry.Hour, entry.Minute, entry.Second);
        // The offset is in milliseconds and is subtracted from the written time: with 28800000,
        // which is eight hours, an entry for 20:00 becomes 12:00. Without a server status response
        // the offset is 0 and the time is used as written.
        if (entry.UseServerTime) target = target - TimeSpan::FromMilliseconds(offset);
        // Rounded to whole seconds before the test for past entries, so one that is 0.4 seconds
        // late becomes 0 and is still scheduled, while one 2 seconds late is dropped.
        const int64_t delay = std::llrint((target - GameSocket::ServerTime()).TotalSeconds());
        if (delay < 0 || !notifications.IsInitialized()) continue;
        notifications.Schedule(delay, {entry.NotificationID, title, message});
        Log::Info("Schedule Tournament notification {} after {} seconds", title, delay);
    }
}

void TournamentController::RequestTournamentLeaderboard(LeaderboardType type, int count, bool force,
                                                        Logic::EventModeController::LeaderboardCallback callback) {
    LeaderboardController::RequestKeepingPlayer(this, TournamentPlayer, type, 3, count, false, force,
                                                std::move(callback));
}

// The first successful lookup is copied into milestones and reused, whereas a failed one is not
// remembered and is tried again on the next call. The returned pointer leads into that member, so
// it must not outlive this controller.
const TournamentController::Milestones* TournamentController::GetMilestoneRewardList() {
    if (!milestones) {
        const auto config = Config();
        if (!config || !config->configLeaderboard) return nullptr;
        const char* key = TournamentID == "TOURNAMENT_TILESWAP" ? "LEADERBOARD_TOURNAMENT_TILESWAP"
                          : TournamentID == "TOURNAMENT_BOMB"   ? "LEADERBOARD_TOURNAMENT_BOMB"
                                                                : "LEADERBOARD_TOURNAMENT_18JOKERS";
        const auto* found = config->configLeaderboard->configLeaderboardScoreRewards.Find(key);
        if (!found) return nullptr;
        milestones = *found;
    }
    return &*milestones;
}

void TournamentController::GetPostTournamentChanges(std::function<void(const PostTournamentChangesStruct&)> callback) {
    PostTournamentChangesStruct changes;
    // Read before the request below, because the reply handler takes the current values from the
    // same TournamentPlayer.
    if (TournamentPlayer) {
        changes.PlayerPreviousWinnings = TournamentPlayer->leaderboardScore;
        changes.PlayerPreviousRanking = TournamentPlayer->leaderboardRank;
    }
    if (const auto* map = GetMilestoneRewardList()) {
        const int64_t previous = changes.PlayerPreviousWinnings;
        std::optional<int64_t> upper, lower;
        // Finds the nearest milestones around the old score. With milestones 100, 500 and 1000, a
        // score of 300 gives 500 above and 100 below, and a score of exactly 500 gives 500 for
        // both.
        for (const auto& [score, rewards] : *map) {
            if (score >= previous && (!upper || score < *upper)) upper = score;
            if (score <= previous && (!lower || score > *lower)) lower = score;
        }
        // Beyond the top milestone there is nothing above, so the top one serves as both limits:
        // 1200 gives 1000 and 1000. Below the first, 50 gives 100 above and a lower limit of 0.
        if (!upper) upper = lower;
        if (upper) {
            changes.Rewards = map->at(*upper);
            changes.UpperLimit = *upper;
        }
        changes.LowerLimit = lower.value_or(0);
    }
    const auto type = TournamentID == "TOURNAMENT_18JOKERS" ? LeaderboardType::LEADERBOARD_TOURNAMENT_18JOKERS
                      : TournamentID == "TOURNAMENT_BOMB"   ? LeaderboardType::LEADERBOARD_TOURNAMENT_BOMB
                                                            : LeaderboardType::LEADERBOARD_TOURNAMENT_TILESWAP;
    // The lambda carries its own copy of changes with the old standing filled in, and is mutable
    // because the reply completes that copy.
    RequestTournamentLeaderboard(
        type, 7, true, [this, changes, callback = std::move(callback)](const auto& reply) mutable {
            if (TournamentPlayer) {
                changes.PlayerCurrentWinnings = TournamentPlayer->leaderboardScore;
                changes.PlayerCurrentRanking = TournamentPlayer->leaderboardRank;
            }
            changes.nextPlayer =
                reply ? Logic::EventModeController::RowToOvertake(reply->responseNearbyLeaderboard) : nullptr;
            // Stored before the callback runs, so a callback that asks for the cached changes gets
            // this record.
            cachedPostTournamentChanges = changes;
            if (callback) callback(changes);
        });
}

PostTournamentChangesStruct TournamentController::GetCachedPostTournamentChanges() const {
    return cachedPostTournamentChanges.value_or(PostTournamentChangesStruct());
}

}  // namespace Vantrel::Kestova
