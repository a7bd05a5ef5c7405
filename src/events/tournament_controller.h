// The older tournament state: one chosen tournament, its presentation asset, reminders and post-match changes.
#pragma once

#include "core/model/event.h"
#include "core/model/leaderboard.h"
#include "events/event_mode_controller.h"
#include "platform/scene/component.h"

namespace Vantrel::Kestova {

class GameClient;
class TournamentScriptable;

/// The same record as the event modes'.
using PostTournamentChangesStruct = Logic::PostEventMatchChangesStruct;

/// On a node "Tournament Controller" below the game client's. The login does not make one.
class TournamentController final : public Component {
public:
    using Milestones = WireMap<int64_t, model::CurrencyList>;

    static Ref<TournamentController> Create(const Ref<GameClient>& client);
    void Initialize(const Ref<GameClient>& client);

    /// The variant asked for, then once more the default one.
    void SetTournamentConfig(const std::string& tournamentType, bool themed);
    void SetFramePrefix(int season, const model::Event& event);
    /// Plans a reminder for each dated notification of `tournamentConfig`.
    void LoadAnnouncements();
    void RequestTournamentLeaderboard(model::RummyLeaderboard::LeaderboardType type, int count, bool force,
                                      Logic::EventModeController::LeaderboardCallback callback);
    [[nodiscard]] const Milestones* GetMilestoneRewardList();
    /// Never called back on a failure.
    void GetPostTournamentChanges(std::function<void(const PostTournamentChangesStruct&)> callback);
    /// An all-zero record while none is stored.
    [[nodiscard]] PostTournamentChangesStruct GetCachedPostTournamentChanges() const;

    bool Initialized = false;
    std::string TournamentID;
    Ref<TournamentScriptable> tournamentConfig;
    std::string framePrefix;
    std::shared_ptr<model::LeaderboardPlayer> TournamentPlayer;
    std::shared_ptr<model::Event> ServerTournamentConfig;
    std::optional<Milestones> milestones;
    std::optional<PostTournamentChangesStruct> cachedPostTournamentChanges;
    int loop = 0;
};

}  // namespace Vantrel::Kestova
