/*
 * Holds the parts of the requests that are more than a plain one-field constructor: a version
 * lookup, a factory that parses an enum name, and the longer constructors. The constructors only
 * move or copy their arguments into the request's fields and check nothing. The shorter
 * RequestLeaderboard constructors hand over to the fullest one, which is the only one that sets
 * the fields.
 */
#include "core/model/requests.h"

#include "core/model/login.h"

namespace Vantrel::model {

// Find gives a pointer that is null when the platform has no entry. That case ends in a
// default-constructed WireString and not in an error, so the caller has to handle it.
WireString ConfigServerStatus::MinVersion(std::string_view platform) const {
    const std::string* version = configMinClientVersions.Find(platform);
    return version ? WireString(*version) : WireString();
}

// The last seven arguments go to RequestLogin by way of Named, and only the first two are stored
// here. All nine have the same type, so two swapped arguments would compile without a warning.
RequestBindLogin::RequestBindLogin(WireString existingPlatform, WireString existingUserID, WireString loginPlatform,
                                   WireString loginUserID, WireString loginAccessToken, WireString devicePlatform,
                                   WireString deviceID, WireString installerName, WireString loginData)
    : Named<RequestBindLogin, RequestLogin>(loginPlatform, loginUserID, loginAccessToken, devicePlatform, deviceID,
                                            installerName, loginData),
      requestExistingPlatform(std::move(existingPlatform)),
      requestExistingUserID(std::move(existingUserID)) {}

// The name is parsed before anything is allocated. Callers must test the pointer before they use
// the request.
std::shared_ptr<RequestClaimAchievementReward> RequestClaimAchievementReward::Create(std::string_view achievementType) {
    const auto type = ParseEnum<Achievement::AchievementType>(achievementType);
    return type ? std::make_shared<RequestClaimAchievementReward>(*type) : nullptr;
}

RequestCreatePrivateRoom::RequestCreatePrivateRoom(const CreateRoomOptions& options)
    : requestLobbyNum(options.lobbyNum),
      requestRounds(options.rounds),
      requestTileSwaps(options.tileSwaps),
      requestBombs(options.bombs),
      requestCountdownTime(options.countdownTime),
      requestJokers(options.jokers),
      requestJokerPenalty(options.jokerPenalty),
      requestBaseBet(options.baseBet),
      requestVoiceChat(options.voiceChat) {}

// An empty meldCriteria is passed on as empty. The strings and the cards are taken by value and
// moved, so a caller that passes temporaries pays for no extra copy.
RequestMatchAction::RequestMatchAction(WireString matchID, WireString promptID, Match::Action action,
                                       std::optional<Match::MeldCriteria> meldCriteria, int meldIndex, CardList cards)
    : requestMatchID(std::move(matchID)),
      requestPromptID(std::move(promptID)),
      requestActionAction(action),
      requestActionMeldIndex(meldIndex),
      requestActionMeldCriteria(meldCriteria),
      requestActionCards(std::move(cards)) {}

// Fills in 0 for the nearby length: (type, 50, true, false, true, false) becomes (type, 50, 0,
// true, false, true, false).
RequestLeaderboard::RequestLeaderboard(RummyLeaderboard::LeaderboardType type, int length, bool friends,
                                       bool playerScore, bool playerRank, bool nextRankScore)
    : RequestLeaderboard(type, length, 0, friends, playerScore, playerRank, nextRankScore) {}

// Passes nullopt as the seasons, so the request names none.
RequestLeaderboard::RequestLeaderboard(RummyLeaderboard::LeaderboardType type, int length, int nearbyLength,
                                       bool friends, bool playerScore, bool playerRank, bool nextRankScore)
    : RequestLeaderboard(type, length, nearbyLength, friends, std::nullopt, playerScore, playerRank, nextRankScore) {}

// The parameters come in another order than the fields: nearbyLength is the third parameter but is
// stored in the sixth field.
RequestLeaderboard::RequestLeaderboard(RummyLeaderboard::LeaderboardType type, int length, int nearbyLength,
                                       bool friends, WireList<int> seasons, bool playerScore, bool playerRank,
                                       bool nextRankScore)
    : requestLeaderboardType(type),
      requestLeaderboardLength(length),
      requestPlayerScore(playerScore),
      requestPlayerRank(playerRank),
      requestNextRankScore(nextRankScore),
      requestNearbyLeaderboardLength(nearbyLength),
      requestFriendsLeaderboard(friends),
      requestSeasonAndSubseasons(std::move(seasons)) {}

}  // namespace Vantrel::model
