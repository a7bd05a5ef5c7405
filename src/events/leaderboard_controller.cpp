/*
 * Answers requests for leaderboards from a board's last reply or from the server, and lets callers
 * who ask while a request is out share its answer. The public calls find or make a board by type;
 * the board queues the callbacks, sends, and empties its queues on a reply, a refusal or a failed
 * send. Plain and season boards live in separate maps, and sub-season boards hang below their
 * season board. Initialize must come first with a client, since until then requests are refused or
 * dropped.
 */
#include "events/leaderboard_controller.h"

#include "client/controller_node.h"
#include "client/game_client.h"
#include "core/model/requests.h"
#include "core/model/responses.h"
#include "core/net/request.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"

namespace Vantrel::Kestova {

/// One board: its last good reply, and the callers who wait for the request that is out.
class LeaderboardController::SingleLeaderboardController {
public:
    SingleLeaderboardController(LeaderboardController& owner, LeaderboardType type)
        : leaderboardType(type), owner_(owner) {}

    struct Ask {
        int length = 0;
        int nearbyLength = 0;
        // Season first, then sub-season, as {4, 2}; left empty for the other boards.
        WireList<int> seasonPath;
        bool playerScore = false;
        bool playerRank = false;
        bool nextRankScore = false;
    };

    // Testing data first makes a board without a good reply stale whatever the clock says. A reply
    // exactly 120 seconds old still serves, one of 120.5 does not.
    [[nodiscard]] bool IsFresh() const { return data && Time::RealNow() - lastUpdated <= CACHE_AGE_THRESHOLD; }

    void Fetch(const Ask& ask, SuccessCallback onSuccess, ErrorHandler onFailure) {
        // Queued before the check for a request that is out, so a caller who joins is answered
        // with the others. The joiner's own ask is not sent: the reply follows the lengths and
        // flags of the first.
        if (onSuccess) successCallbacks.push_back(std::move(onSuccess));
        if (onFailure) failureCallbacks.push_back(std::move(onFailure));
        if (requesting) return;

        const auto request = std::make_shared<model::RequestLeaderboard>(leaderboardType, ask.length, ask.nearbyLength,
                                                                         false, ask.seasonPath, ask.playerScore,
                                                                         ask.playerRank, ask.nextRankScore);
        requesting = true;
        // The handlers hold a bare `this`, so the board must stay alive and at its address until
        // the reply or failure comes.
        const bool sent = SendRequest(
            &owner_, request, [this](const ResponsePtr& message) { OnReply(message); },
            [this](const std::string& status) { Fail(status); });
        if (!sent) {
            // Cleared before the callers are told, so that one of them may try again from its
            // callback.
            requesting = false;
            Answer(nullptr, kCannotSend);
        }
    }

    LeaderboardType leaderboardType;
    Reply data;
    double lastUpdated = 0;
    bool requesting = false;
    std::vector<SuccessCallback> successCallbacks;
    std::vector<ErrorHandler> failureCallbacks;
    /// Its callers are being answered, one of whom may ask for another board.
    bool answering = false;

private:
    void OnReply(const ResponsePtr& message) {
        auto reply = model::As<model::ResponseLeaderboard>(message);
        // A message of another class counts as a failure, like an unsuccessful status. Fail leaves
        // data and lastUpdated alone, so an earlier reply can still serve until its age runs out.
        if (!reply || !reply->isResponseSuccess()) return Fail(FailureStatus(*message));
        // The flag, the reply and its time are all set before the callbacks run: one that asks for
        // this board again then meets a fresh reply instead of joining a request that is already
        // over.
        requesting = false;
        data = std::move(reply);
        lastUpdated = Time::RealNow();
        Answer(data, {});
    }

    void Fail(const std::string& status) {
        requesting = false;
        Log::Warning("Failed to request leaderboard type {} due to {}", NameOf(leaderboardType), status);
        Answer(nullptr, status);
    }

    /// The lists are taken out first, so that a callback may ask for this board again.
    void Answer(const Reply& reply, const std::string& failure) {
        const auto successes = std::exchange(successCallbacks, {});
        const auto failures = std::exchange(failureCallbacks, {});
        answering = true;
        // One list is called and the other is dropped with its local copy, so no callback stays
        // behind to hear the outcome of a later request.
        if (reply) {
            for (const auto& callback : successes) callback(reply);
        } else {
            for (const auto& callback : failures) callback(failure);
        }
        answering = false;
    }

    LeaderboardController& owner_;
};

/// A season board, and the boards of its sub-seasons, each of which is asked for once. A sub-season board serves no
/// one after its answer, so those that have answered are let go when the next is made: otherwise every day's board
/// that a screen asks for would keep its reply for the life of the process.
class LeaderboardController::SeasonLeaderboardController {
public:
    SeasonLeaderboardController(LeaderboardController& owner, LeaderboardType seasonType, LeaderboardType subseasonType)
        : seasonLeaderboardType(seasonType),
          subseasonLeaderboardType(subseasonType),
          season_(owner, seasonType),
          owner_(owner) {}

    void Fetch(int length, SuccessCallback onSuccess, ErrorHandler onFailure) {
        season_.Fetch({.length = length, .playerScore = true, .playerRank = true}, std::move(onSuccess),
                      std::move(onFailure));
    }

    void FetchSubseason(int season, int subseason, int length, SuccessCallback onSuccess, ErrorHandler onFailure) {
        // One whose request is out is kept for its reply or failure, and one that is answering for the rest of it.
        std::erase_if(subseasonLeaderboards, [](const auto& board) { return !board->requesting && !board->answering; });
        // Held by pointer, because growth of the vector would otherwise move a board whose request
        // handlers point to it. The reference itself must not be used after Fetch: a callback
        // answered at once may add another board and move the vector's elements.
        auto& board = subseasonLeaderboards.emplace_back(
            std::make_unique<SingleLeaderboardController>(owner_, subseasonLeaderboardType));
        board->Fetch(
            {.length = length, .seasonPath = WireList<int>{season, subseason}, .playerScore = true, .playerRank = true},
            std::move(onSuccess), std::move(onFailure));
    }

    [[nodiscard]] const SingleLeaderboardController& Board() const { return season_; }

    LeaderboardType seasonLeaderboardType;
    LeaderboardType subseasonLeaderboardType;
    std::vector<std::unique_ptr<SingleLeaderboardController>> subseasonLeaderboards;

private:
    SingleLeaderboardController season_;
    LeaderboardController& owner_;
};

// Defined here, where the two nested classes are complete, because destroying the maps' unique_ptr
// members needs their full definitions.
LeaderboardController::LeaderboardController() = default;
LeaderboardController::~LeaderboardController() = default;

Ref<LeaderboardController> LeaderboardController::Create(const Ref<GameClient>& client) {
    return CreateControllerNode<LeaderboardController>("Leaderboard Controller", client);
}

void LeaderboardController::Initialize(const Ref<GameClient>& client) {
    // A null client leaves the controller uninitialised, so later requests are still turned away.
    if (!client) return Log::Warning("GameClient should not be null");
    client_ = client;
    initialized_ = true;
}

void LeaderboardController::RequestKeepingPlayer(const Object* owner, std::shared_ptr<model::LeaderboardPlayer>& player,
                                                 LeaderboardType type, int length, int nearbyLength, bool nextRankScore,
                                                 bool force, SuccessCallback onSuccess, ErrorHandler onFailure) {
    if (!GameClient::Current || !GameClient::Current->Leaderboard) return;
    GameClient::Current->Leaderboard->GetLeaderboardData(
        type, length, nearbyLength,
        Guard(owner,
              [&player, onSuccess = std::move(onSuccess)](const Reply& reply) {
                  player = reply ? reply->responseLeaderboardPlayer : nullptr;
                  if (onSuccess) onSuccess(reply);
              }),
        Guard(owner,
              [onFailure = std::move(onFailure)](const std::string& error) {
                  // The caller's `player` is not touched on failure and keeps the row from an
                  // earlier reply.
                  Log::Warning("Unable to call leaderboard");
                  if (onFailure) onFailure(error);
              }),
        true, true, nextRankScore, force);
}

void LeaderboardController::GetLeaderboardData(LeaderboardType type, int length, int nearbyLength,
                                               SuccessCallback onSuccess, ErrorHandler onFailure, bool playerScore,
                                               bool playerRank, bool nextRankScore, bool force) {
    if (!initialized_) {
        if (onFailure) onFailure(kNotInitialized);
        return;
    }
    const SingleLeaderboardController::Ask ask{.length = length,
                                               .nearbyLength = nearbyLength,
                                               .playerScore = playerScore,
                                               .playerRank = playerRank,
                                               .nextRankScore = nextRankScore};
    auto* board = leaderboards.Find(type);
    if (!board) {
        auto& created = leaderboards[type];
        // A new board has no reply to serve, so it goes straight to Fetch.
        created = std::make_unique<SingleLeaderboardController>(*this, type);
        return created->Fetch(ask, std::move(onSuccess), std::move(onFailure));
    }
    const auto& data = (*board)->data;
    // IsFresh stands before the two tests that read `data`, since it also proves that there is a
    // reply. For example, a reply 30 seconds old without nearby rows serves a call with
    // nearbyLength 0, while one with nearbyLength 5 goes to the server.
    const bool serves = !force && (*board)->IsFresh() && (!playerScore || data->responseLeaderboardPlayer) &&
                        (nearbyLength < 1 || data->responseNearbyLeaderboard.HasValue());
    if (serves) {
        // The callback runs inside this call, so callers must be ready for an answer before the
        // function returns.
        if (onSuccess) onSuccess(data);
        return;
    }
    (*board)->Fetch(ask, std::move(onSuccess), std::move(onFailure));
}

void LeaderboardController::GetSeasonLeaderboardData(LeaderboardType seasonType, LeaderboardType subseasonType,
                                                     int length, SuccessCallback onSuccess, ErrorHandler onFailure,
                                                     bool force) {
    if (!initialized_) return;
    auto& board = SeasonBoard(seasonType, subseasonType, length);
    // On first use SeasonBoard has just asked for the board without callbacks. It is not fresh
    // yet, and the Fetch below joins that request if it is out, rather than sending a second.
    if (!force && board.Board().IsFresh()) {
        if (onSuccess) onSuccess(board.Board().data);
        return;
    }
    board.Fetch(length, std::move(onSuccess), std::move(onFailure));
}

void LeaderboardController::GetSubseasonLeaderboardData(LeaderboardType seasonType, LeaderboardType subseasonType,
                                                        int season, int subseason, int length,
                                                        SuccessCallback onSuccess, ErrorHandler onFailure, bool) {
    // The unnamed last flag is not read: no sub-season reply is served twice, so there is nothing
    // to force.
    if (subseason < 1 || season < 1 || !initialized_) return;
    SeasonBoard(seasonType, subseasonType, length)
        .FetchSubseason(season, subseason, length, std::move(onSuccess), std::move(onFailure));
}

LeaderboardController::SeasonLeaderboardController& LeaderboardController::SeasonBoard(LeaderboardType seasonType,
                                                                                       LeaderboardType subseasonType,
                                                                                       int length) {
    // Boards are found by season type alone; the sub-season type and the length count only when
    // the board is made.
    if (auto* board = seasonLeaderboards.Find(seasonType)) return **board;
    auto& board = seasonLeaderboards[seasonType];
    board = std::make_unique<SeasonLeaderboardController>(*this, seasonType, subseasonType);
    board->Fetch(length, nullptr, nullptr);
    return *board;
}

void LeaderboardController::GetTopRichestPlayers(PlayersCallback onSuccess, ErrorHandler onFailure) {
    const auto succeeded = [this, onSuccess = std::move(onSuccess)](const Reply& reply) {
        if (!reply || reply->responseLeaderboard.empty()) return;
        RichestPlayerIdCache = reply->responseLeaderboard.front()->_id;
        if (onSuccess) onSuccess(reply->responseLeaderboard);
    };
    const auto failed = [this, onFailure = std::move(onFailure)](const std::string& status) {
        RichestPlayerIdCache.clear();
        if (onFailure) onFailure(status);
    };
    // Asks for neither the player's row nor nearby rows, so a fresh reply of the chips board
    // serves whatever else it lacks.
    GetLeaderboardData(LeaderboardType::LEADERBOARD_PLAYER_CHIPS, 3, 0, succeeded, failed, false, false, false, false);
}

}  // namespace Vantrel::Kestova
