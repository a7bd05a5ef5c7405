// The one way to ask for leaderboards: each board's last reply serves for two minutes, one request at a time.
#pragma once

#include "core/model/leaderboard.h"
#include "core/net/messages_fwd.h"
#include "platform/scene/component.h"

namespace Vantrel::model {
struct ResponseLeaderboard;
}

namespace Vantrel::Kestova {

class GameClient;

/// On a node "Leaderboard Controller" below the game client's. Main thread only; callbacks are optional everywhere.
class LeaderboardController final : public Component {
public:
    using LeaderboardType = model::RummyLeaderboard::LeaderboardType;
    using Reply = std::shared_ptr<model::ResponseLeaderboard>;
    /// Gets the reply; null when the server answered with a message of another class.
    using SuccessCallback = std::function<void(const Reply&)>;
    using PlayersCallback = std::function<void(const WireList<std::shared_ptr<model::LeaderboardPlayer>>&)>;

    /// Seconds of real time for which a reply serves.
    static constexpr double CACHE_AGE_THRESHOLD = 120.0;
    static constexpr const char* kNotInitialized = "LeaderboardController is not initialized";
    static constexpr const char* kCannotSend = "Failed to send leaderboard request to server";

    LeaderboardController();
    ~LeaderboardController() override;

    static Ref<LeaderboardController> Create(const Ref<GameClient>& client);
    void Initialize(const Ref<GameClient>& client);
    [[nodiscard]] bool Initialized() const { return initialized_; }

    /// Served from the last reply when it is younger than the threshold and holds the player's row and nearby rows
    /// that are asked for, whatever the lengths asked; else a request is sent, or joined if one is out.
    void GetLeaderboardData(LeaderboardType type, int length, int nearbyLength, SuccessCallback onSuccess,
                            ErrorHandler onFailure, bool playerScore, bool playerRank, bool nextRankScore, bool force);
    /// A season board, with the player's score and rank; silent when not initialised.
    void GetSeasonLeaderboardData(LeaderboardType seasonType, LeaderboardType subseasonType, int length,
                                  SuccessCallback onSuccess, ErrorHandler onFailure, bool force);
    /// One sub-season's board; every call sends its own request. Silent for a number below 1.
    void GetSubseasonLeaderboardData(LeaderboardType seasonType, LeaderboardType subseasonType, int season,
                                     int subseason, int length, SuccessCallback onSuccess, ErrorHandler onFailure,
                                     bool force);
    /// Asks the current game client's board for the player's score and rank as well, and keeps the player's row from
    /// each reply in `player` before `onSuccess` hears it; a failure is logged. Both answers die with `owner`, whose
    /// member `player` is. Silent without a game client or its leaderboards.
    static void RequestKeepingPlayer(const Object* owner, std::shared_ptr<model::LeaderboardPlayer>& player,
                                     LeaderboardType type, int length, int nearbyLength, bool nextRankScore, bool force,
                                     SuccessCallback onSuccess, ErrorHandler onFailure = nullptr);
    /// The top three of the chips board; the first becomes `RichestPlayerIdCache`.
    void GetTopRichestPlayers(PlayersCallback onSuccess, ErrorHandler onFailure);

    /// The id of the richest player, for the badges; empty after a failed fetch.
    std::string RichestPlayerIdCache;

    class SingleLeaderboardController;
    class SeasonLeaderboardController;

private:
    /// Made, and asked for at once, on first use.
    SeasonLeaderboardController& SeasonBoard(LeaderboardType seasonType, LeaderboardType subseasonType, int length);

    Ref<GameClient> client_;
    bool initialized_ = false;
    OrderedMap<LeaderboardType, std::unique_ptr<SingleLeaderboardController>> leaderboards;
    OrderedMap<LeaderboardType, std::unique_ptr<SeasonLeaderboardController>> seasonLeaderboards;
};

}  // namespace Vantrel::Kestova
