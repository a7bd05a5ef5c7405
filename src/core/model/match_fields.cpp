// The field lists of the lobby, table and match records.
#include "core/codec/wire_fields.h"
#include "core/model/card.h"
#include "core/model/lobby.h"
#include "core/model/match.h"
#include "core/model/table.h"

namespace Vantrel::model {

// In this and the lists below, the quoted text is the name on the wire and the second argument is
// the member. They are spelled alike, but nothing ties them together: renaming a member leaves the
// wire as it was, while changing the text breaks the exchange with a peer or stored data that uses
// the old name. A new member that is not listed does not travel.
void Card::Describe(WireFields& f) {
    f("cardID", cardID);
    f("cardSuit", cardSuit);
    f("jokerSuit", jokerSuit);
    f("cardNum", cardNum);
    f("jokerNum", jokerNum);
    f("bombMultiplier", bombMultiplier);
}

// There is no test of lobbyType, so the private room entries at the end are listed for every
// lobby, whatever its type.
void Lobby::Describe(WireFields& f) {
    f("lobbyID", lobbyID);
    f("lobbyType", lobbyType);
    f("lobbyNum", lobbyNum);
    f("lobbyPlayerCount", lobbyPlayerCount);
    f("lobbyDisplayID", lobbyDisplayID);
    f("lobbyChipCurrency", lobbyChipCurrency);
    f("lobbyChipRequirements", lobbyChipRequirements);
    f("lobbyDecks", lobbyDecks);
    f("lobbySuits", lobbySuits);
    f("lobbyJokers", lobbyJokers);
    f("lobbyPlayerCards", lobbyPlayerCards);
    f("lobbyTileSwaps", lobbyTileSwaps);
    f("lobbyInitialBombs", lobbyInitialBombs);
    f("lobbyInitialBombMultiplier", lobbyInitialBombMultiplier);
    f("lobbyMinMeldSize", lobbyMinMeldSize);
    f("lobbyJokerPenalty", lobbyJokerPenalty);
    f("lobbyMinZibRunSize", lobbyMinZibRunSize);
    f("lobbyMinZibSetSize", lobbyMinZibSetSize);
    f("lobbyMinZibJokers", lobbyMinZibJokers);
    f("lobbyBaseBet", lobbyBaseBet);
    f("lobbyWinModifiers", lobbyWinModifiers);
    f("lobbyExpGain", lobbyExpGain);
    f("lobbyStaminaCost", lobbyStaminaCost);
    f("lobbyChipBoostGemCosts", lobbyChipBoostGemCosts);
    f("lobbyFrenzyChipBoostGemCosts", lobbyFrenzyChipBoostGemCosts);
    f("lobbyTileSwapCountdownTime", lobbyTileSwapCountdownTime);
    f("lobbyPromptCountdownTime", lobbyPromptCountdownTime);
    f("lobbyMinPromptCountdownTime", lobbyMinPromptCountdownTime);
    f("lobbyFirstPromptCountdownTime", lobbyFirstPromptCountdownTime);
    f("lobbyTileSwapAnimationTime", lobbyTileSwapAnimationTime);
    f("lobbyBombAnimationTime", lobbyBombAnimationTime);
    f("lobbyDeadAnimationTime", lobbyDeadAnimationTime);
    f("lobbyCheckTablePlayersReadyTime", lobbyCheckTablePlayersReadyTime);
    f("lobbyQuestGroupsContributed", lobbyQuestGroupsContributed);
    f("lobbyCanCompleteAchievements", lobbyCanCompleteAchievements);
    f("lobbyEventType", lobbyEventType);
    // The one time in this list whose name states its unit. Check the unit of the other times and
    // countdowns before combining them with it.
    f("lobbyFrenzyMillisBeforeClose", lobbyFrenzyMillisBeforeClose);
    // Spelled with a small w, unlike the BaWang of the match and table records. JSON names are
    // case-sensitive, so keep the spelling as it is.
    f("lobbyCanAttemptBawang", lobbyCanAttemptBawang);
    f("lobbyMasked", lobbyMasked);
    f("lobbyJoinDelay", lobbyJoinDelay);
    // By name, these entries offer the choices that CreateRoomOptions and RequestCreatePrivateRoom
    // then carry: rounds, tile swaps, bombs, countdown, jokers, joker penalty, base bet and voice
    // chat. A new choice for private rooms has to be added to all three types and to their field
    // lists.
    f("privateRoomRounds", privateRoomRounds);
    f("privateRoomRoundsKeyCosts", privateRoomRoundsKeyCosts);
    f("privateRoomTileSwapsOptions", privateRoomTileSwapsOptions);
    f("privateRoomBombsOptions", privateRoomBombsOptions);
    f("privateRoomCountdownTimeOptions", privateRoomCountdownTimeOptions);
    f("privateRoomJokersOptions", privateRoomJokersOptions);
    f("privateRoomJokerPenaltyOptions", privateRoomJokerPenaltyOptions);
    f("privateRoomBaseBetOptions", privateRoomBaseBetOptions);
    f("privateRoomVoiceChat", privateRoomVoiceChat);
    f("privateRoomVoiceChatOptions", privateRoomVoiceChatOptions);
    f("privateRoomInvitationCountdown", privateRoomInvitationCountdown);
    f("privateRoomRoundsMatchesCountdown", privateRoomRoundsMatchesCountdown);
    f("privateRoomVisibleCountdown", privateRoomVisibleCountdown);
    f("privateRoomAbandonRequirement", privateRoomAbandonRequirement);
}

// The list knows nothing of who will receive the record: it names the deck, the seed and the
// players with their hands. Whatever a receiver must not see has to be emptied in the record
// before it is encoded, as is done for a hidden hand.
void Match::Describe(WireFields& f) {
    f("_id", _id);
    f("matchLobbyType", matchLobbyType);
    f("matchLobbyID", matchLobbyID);
    f("matchTableID", matchTableID);
    f("matchCreatedDate", matchCreatedDate);
    f("matchUpdatedDate", matchUpdatedDate);
    f("matchEndDate", matchEndDate);
    f("matchSequence", matchSequence);
    f("matchDeckCards", matchDeckCards);
    // The key of this map is also stored in each meld as meldIndex, and the two have to agree. The
    // same goes for matchPlayers and matchPlayerSeat.
    f("matchMelds", matchMelds);
    f("matchPlayerSeats", matchPlayerSeats);
    f("matchPlayers", matchPlayers);
    f("matchTileSwap", matchTileSwap);
    // Each entry is a complete ResponseMatchAction, envelope included. A history of 40 actions
    // therefore carries 40 response IDs and statuses as well as the moves.
    f("matchActions", matchActions);
    f("matchActionPrompt", matchActionPrompt);
    f("matchStartingSeat", matchStartingSeat);
    f("matchZibMultiplier", matchZibMultiplier);
    f("matchJokersPlayed", matchJokersPlayed);
    f("matchSeed", matchSeed);
    f("matchSeedModified", matchSeedModified);
    f("matchPreset", matchPreset);
    f("matchHasBoss", matchHasBoss);
    f("matchHasWeekdayChampionAttempt", matchHasWeekdayChampionAttempt);
    f("matchHasBaWangAttempt", matchHasBaWangAttempt);
}

// meldCriteria is optional, so a meld whose kind is not set differs from a RUN.
void MatchMeld::Describe(WireFields& f) {
    f("meldIndex", meldIndex);
    f("meldCriteria", meldCriteria);
    f("meldCards", meldCards);
    f("meldComplete", meldComplete);
}

// The totals are entries of their own and are not added up here from the maps of individual
// amounts. Code that changes a map must also update its total.
void MatchPlayerScore::Describe(WireFields& f) {
    f("matchPlayerRank", matchPlayerRank);
    f("matchPlayerWinModifier", matchPlayerWinModifier);
    f("matchPlayerPointDiff", matchPlayerPointDiff);
    f("matchPlayerIndividualWinnings", matchPlayerIndividualWinnings);
    f("matchPlayerTotalWinnings", matchPlayerTotalWinnings);
    f("matchPlayerModifiedWinnings", matchPlayerModifiedWinnings);
    f("matchPlayerChipBoostWinnings", matchPlayerChipBoostWinnings);
    f("matchPlayerIndividualRatingGains", matchPlayerIndividualRatingGains);
    f("matchPlayerTotalRatingGain", matchPlayerTotalRatingGain);
}

void MatchPlayer::Describe(WireFields& f) {
    f("matchPlayerID", matchPlayerID);
    f("matchPlayerSeat", matchPlayerSeat);
    f("matchPlayerChipBoost", matchPlayerChipBoost);
    f("matchPlayerAttemptingWeekdayChampion", matchPlayerAttemptingWeekdayChampion);
    f("matchPlayerAttemptingBaWang", matchPlayerAttemptingBaWang);
    f("matchPlayerBoss", matchPlayerBoss);
    f("matchPlayerName", matchPlayerName);
    f("matchPlayerAvatar", matchPlayerAvatar);
    f("matchPlayerChips", matchPlayerChips);
    f("matchPlayerLobbyChips", matchPlayerLobbyChips);
    f("matchPlayerLevel", matchPlayerLevel);
    f("matchPlayerRating", matchPlayerRating);
    // MatchPlayerScore uses the same wire name. The two do not collide, because the score is a
    // record of its own under matchPlayerScore.
    f("matchPlayerRank", matchPlayerRank);
    f("matchPlayerEquippedBorder", matchPlayerEquippedBorder);
    f("matchPlayerEquippedSparkle", matchPlayerEquippedSparkle);
    f("matchPlayerEquippedSparkleLevel", matchPlayerEquippedSparkleLevel);
    f("matchPlayerBorders", matchPlayerBorders);
    f("matchPlayerEquippedBorderLevel", matchPlayerEquippedBorderLevel);
    f("matchPlayerStaminaCapacity", matchPlayerStaminaCapacity);
    f("matchPlayerBossLevel", matchPlayerBossLevel);
    f("matchPlayerBossHP", matchPlayerBossHP);
    f("matchPlayerFrenzy", matchPlayerFrenzy);
    f("matchPlayerTimedout", matchPlayerTimedout);
    // The count does not come from the list below it, so code that deals, plays or swaps cards has
    // to change both.
    f("matchPlayerRemainingCards", matchPlayerRemainingCards);
    f("matchPlayerCards", matchPlayerCards);
    f("matchPlayerTileSwapDiscardCards", matchPlayerTileSwapDiscardCards);
    f("matchPlayerTileSwapObtainedCards", matchPlayerTileSwapObtainedCards);
    f("matchPlayerTileSwapAvailable", matchPlayerTileSwapAvailable);
    f("matchPlayerHasPassport", matchPlayerHasPassport);
    f("matchPlayerDead", matchPlayerDead);
    f("matchPlayerDeadSequence", matchPlayerDeadSequence);
    f("matchPlayerJokerPenalty", matchPlayerJokerPenalty);
    f("matchPlayerPoints", matchPlayerPoints);
    f("matchPlayerBombs", matchPlayerBombs);
    f("matchPlayerScore", matchPlayerScore);
    f("matchPlayerMelds", matchPlayerMelds);
    f("matchPlayerLayoffs", matchPlayerLayoffs);
    f("matchPlayerLongestRun", matchPlayerLongestRun);
    f("matchPlayerLongestSet", matchPlayerLongestSet);
    f("matchPlayerZibMultipliersMade", matchPlayerZibMultipliersMade);
    f("matchPlayerHighestZibPlayed", matchPlayerHighestZibPlayed);
    f("matchPlayerMostJokersInAMove", matchPlayerMostJokersInAMove);
    f("matchPlayerEmotesUsed", matchPlayerEmotesUsed);
}

// The player is named twice, by ID and by seat. The constructor takes both from one MatchPlayer,
// so code that points a prompt at another player must change them together.
void MatchActionPrompt::Describe(WireFields& f) {
    f("tileSwapPrompt", tileSwapPrompt);
    f("promptID", promptID);
    f("promptPlayerID", promptPlayerID);
    f("promptPlayerSeat", promptPlayerSeat);
    f("promptPlayerTimedout", promptPlayerTimedout);
    f("promptTimeoutDate", promptTimeoutDate);
}

// Lists the action's own fields first and the envelope last.
void ResponseMatchAction::Describe(WireFields& f) {
    f("responseSequence", responseSequence);
    f("responseTimeoutAction", responseTimeoutAction);
    f("responseActionPlayerSeat", responseActionPlayerSeat);
    f("responseActionAction", responseActionAction);
    f("responseActionMeldIndex", responseActionMeldIndex);
    f("responseActionMeldCriteria", responseActionMeldCriteria);
    f("responseActionLayoffRight", responseActionLayoffRight);
    f("responseActionCards", responseActionCards);
    f("responseActionMeldComplete", responseActionMeldComplete);
    f("responseBombPlayerSeat", responseBombPlayerSeat);
    f("responseBombCards", responseBombCards);
    f("responseBombPlayerPoints", responseBombPlayerPoints);
    f("responseBombPlayerBombs", responseBombPlayerBombs);
    // From here to responsePlayerBombs the values are totals after the move, not differences: a
    // receiver overwrites what it holds for the mover, and must not add them up.
    f("responsePlayerRemainingCards", responsePlayerRemainingCards);
    f("responsePlayerJokerPenalty", responsePlayerJokerPenalty);
    f("responsePlayerPoints", responsePlayerPoints);
    f("responsePlayerBombs", responsePlayerBombs);
    f("responseMatchZibMultiplier", responseMatchZibMultiplier);
    f("responseMatchJokersPlayed", responseMatchJokersPlayed);
    f("responseMatchDeadPlayerSeats", responseMatchDeadPlayerSeats);
    f("responseMatchActionPrompt", responseMatchActionPrompt);
    f("responseMatchPlayerScores", responseMatchPlayerScores);
    // Adds the envelope that all responses share. This override replaces the base's list, so
    // without the call the class tag, IDs, status and server time would be lost. The qualified
    // name is needed: a plain Describe(f) would call this method again without end.
    ResponseMessage::Describe(f);
}

// Short names without a prefix are enough here, since each of these records sits inside its own
// entry of responsePlayerTileSwaps. It is no response, so there is no envelope to add.
void ResponseTileSwap::PlayerTileSwap::Describe(WireFields& f) {
    f("discardedCards", discardedCards);
    f("obtainedCards", obtainedCards);
    f("bombCards", bombCards);
    f("dead", dead);
    f("jokerPenalty", jokerPenalty);
    f("points", points);
}

void ResponseTileSwap::Describe(WireFields& f) {
    f("responseTilesSwapped", responseTilesSwapped);
    f("responsePlayerTileSwaps", responsePlayerTileSwaps);
    f("responseMatchActionPrompt", responseMatchActionPrompt);
    // Needed for the same reason as in ResponseMatchAction. It also holds for the copy stored in
    // matchTileSwap, which goes through this method too.
    ResponseMessage::Describe(f);
}

void TablePlayer::Describe(WireFields& f) {
    // The profile goes as a single entry here, whereas MatchPlayer lists its copied profile values
    // one by one, as they stood when the match began.
    f("player", player);
    f("playerLobbyChips", playerLobbyChips);
    f("playerSeat", playerSeat);
    f("playerChipBoost", playerChipBoost);
    f("playerAttemptingWeekdayChampion", playerAttemptingWeekdayChampion);
    f("playerAttemptingBaWang", playerAttemptingBaWang);
    f("playerReady", playerReady);
    f("playerDisconnected", playerDisconnected);
    // Two flags, not one, so a player who has neither agreed nor declined can be told apart from
    // one who declined.
    f("playerAbandon", playerAbandon);
    f("playerDeclineAbandon", playerDeclineAbandon);
    f("tournamentRank", tournamentRank);
    f("tournamentScore", tournamentScore);
    f("playerFrenzy", playerFrenzy);
}

// Names no player or match: those follow from where the result sits in playerResults and from the
// matchID beside it.
void Table::PrivateRoomPlayerResult::Describe(WireFields& f) {
    f("burnt", burnt);
    f("winnings", winnings);
    f("scoreRank", scoreRank);
}

// Refers to the match by ID only, so a table's list of results does not carry whole matches.
void Table::PrivateRoomMatchResult::Describe(WireFields& f) {
    f("matchID", matchID);
    f("playerResults", playerResults);
}

void Table::Describe(WireFields& f) {
    f("_id", _id);
    f("tableLobby", tableLobby);
    // Table and match refer to each other by ID, here and through matchTableID in Match. Encoding
    // one therefore neither pulls in the other nor runs in a circle.
    f("tableMatchID", tableMatchID);
    f("tablePlayerSeats", tablePlayerSeats);
    f("tablePlayers", tablePlayers);
    f("tablePlayerCount", tablePlayerCount);
    f("tableOpen", tableOpen);
    f("tableEnded", tableEnded);
    f("tableCompletedMatches", tableCompletedMatches);
    f("tablePreviousMatchWinnerSeat", tablePreviousMatchWinnerSeat);
    f("tableCreatedDate", tableCreatedDate);
    f("tableLastMatchEndDate", tableLastMatchEndDate);
    f("tableUpdatedDate", tableUpdatedDate);
    f("tableJoinDelayDate", tableJoinDelayDate);
    // As in the lobby's list, the private room entries are listed for every table, with no test of
    // its kind.
    f("privateRoomCreator", privateRoomCreator);
    f("privateRoomCreatorListening", privateRoomCreatorListening);
    f("privateRoomCode", privateRoomCode);
    f("privateRoomMatchResults", privateRoomMatchResults);
    f("privateRoomAbandonInitiator", privateRoomAbandonInitiator);
    f("privateRoomVoiceChatHost", privateRoomVoiceChatHost);
    // By name, each of these three dates has a countdown in the lobby's list: the lobby holds the
    // length of time, the table the moment at which it runs out.
    f("privateRoomInvitationExpiryDate", privateRoomInvitationExpiryDate);
    f("privateRoomMatchesExpiryDate", privateRoomMatchesExpiryDate);
    f("privateRoomVisibleExpiryDate", privateRoomVisibleExpiryDate);
}

}  // namespace Vantrel::model
