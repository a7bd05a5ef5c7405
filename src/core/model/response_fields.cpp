// The field lists of the responses.
#include "core/codec/wire_fields.h"
#include "core/model/game_config.h"
#include "core/model/responses.h"

namespace Vantrel::model {

// The link that all responses with a player share. It adds responsePlayer and then lets
// ResponseMessage add its own fields. The string is the key of the field and is separate from the
// member's name, so renaming the member leaves the key as it was.
void PlayerResponse::Describe(WireFields& f) {
    f("responsePlayer", responsePlayer);
    ResponseMessage::Describe(f);
}

// Each Describe hands over its own fields first and then calls its base. Here the order is
// responseTable, responseMatch, responsePlayer and then the fields of ResponseMessage.
void ResponseJoinTable::Describe(WireFields& f) {
    f("responseTable", responseTable);
    f("responseMatch", responseMatch);
    // The call is qualified on purpose: an unqualified Describe would be dispatched to this same
    // override and never end. Calling ResponseMessage::Describe here would compile too, but
    // responsePlayer would be left out.
    PlayerResponse::Describe(f);
}

void ResponseLeaveTable::Describe(WireFields& f) {
    f("responseTable", responseTable);
    PlayerResponse::Describe(f);
}

void ResponsePlayerGameData::Describe(WireFields& f) {
    f("responseTable", responseTable);
    f("responseMatch", responseMatch);
    PlayerResponse::Describe(f);
}

// Derives from Response and not from ResponseWithPlayer, so it goes straight to ResponseMessage
// and has no responsePlayer.
void ResponseTableUpdate::Describe(WireFields& f) {
    f("responseTable", responseTable);
    ResponseMessage::Describe(f);
}

void ResponseMatchActionHistory::Describe(WireFields& f) {
    f("responseMatchActions", responseMatchActions);
    f("responseEndedMatch", responseEndedMatch);
    ResponseMessage::Describe(f);
}

// The key is responsePlayerSeat here, while ResponseMatchEmote uses responseSeat. The two must not
// be made alike, since each is its own key.
void ResponseMatchCancelTimedout::Describe(WireFields& f) {
    f("responsePlayerSeat", responsePlayerSeat);
    ResponseMessage::Describe(f);
}

void ResponseMatchEmote::Describe(WireFields& f) {
    f("responseSeat", responseSeat);
    f("responseEmote", responseEmote);
    ResponseMessage::Describe(f);
}

// Bundles the closing move with the final state. The tile swap and the action are whole responses
// nested as fields, so their own Describe lists what is in them.
void ResponseMatchEnd::Describe(WireFields& f) {
    f("responseTileSwap", responseTileSwap);
    f("responseMatchAction", responseMatchAction);
    f("responseTable", responseTable);
    f("responseMatch", responseMatch);
    f("responseConfigVersion", responseConfigVersion);
    PlayerResponse::Describe(f);
}

void ResponseCreatePrivateRoom::Describe(WireFields& f) {
    f("responseTable", responseTable);
    PlayerResponse::Describe(f);
}

void ResponseGetPrivateRooms::Describe(WireFields& f) {
    f("responseTables", responseTables);
    PlayerResponse::Describe(f);
}

void ResponseListenPrivateRoom::Describe(WireFields& f) {
    f("responseTable", responseTable);
    ResponseMessage::Describe(f);
}

void ResponseCancelPrivateRoom::Describe(WireFields& f) {
    f("responseTable", responseTable);
    PlayerResponse::Describe(f);
}

void ResponseGameConfig::Describe(WireFields& f) {
    f("responseGameConfig", responseGameConfig);
    ResponseMessage::Describe(f);
}

// PlayerExchange has no base class, so nothing is called after its own fields. Its keys also lack
// the response prefix that the messages use.
void ResponsePlayerCurrencyExchanges::PlayerExchange::Describe(WireFields& f) {
    f("exchange", exchange);
    f("purchaseRemaining", purchaseRemaining);
    f("popupExpiry", popupExpiry);
    f("popupPriority", popupPriority);
    f("expiry", expiry);
    f("cooldown", cooldown);
}

// Both lists hold PlayerExchange objects, so a field added to PlayerExchange::Describe takes
// effect in the two of them.
void ResponsePlayerCurrencyExchanges::Describe(WireFields& f) {
    f("responsePlayerExchanges", responsePlayerExchanges);
    f("responsePlayerExchangesOnCooldown", responsePlayerExchangesOnCooldown);
    PlayerResponse::Describe(f);
}

void ResponseExchangeCurrency::Describe(WireFields& f) {
    f("responseObtainedCurrencies", responseObtainedCurrencies);
    PlayerResponse::Describe(f);
}

void ResponseRedemption::Describe(WireFields& f) {
    f("responseObtainedCurrencies", responseObtainedCurrencies);
    PlayerResponse::Describe(f);
}

// Adds the slot to the same responseObtainedCurrencies key that the exchange and the redemption
// use.
void ResponseSpinSmallMary::Describe(WireFields& f) {
    f("responseSlot", responseSlot);
    f("responseObtainedCurrencies", responseObtainedCurrencies);
    PlayerResponse::Describe(f);
}

// The claims use responseClaimedRewards, where purchases and spins use responseObtainedCurrencies.
// Both are a CurrencyList, so a mixed-up key would not show at compile time.
void ResponseClaimAchievementReward::Describe(WireFields& f) {
    f("responseClaimedRewards", responseClaimedRewards);
    PlayerResponse::Describe(f);
}

void ResponseClaimLoginReward::Describe(WireFields& f) {
    f("responseClaimedRewards", responseClaimedRewards);
    PlayerResponse::Describe(f);
}

void ResponseClaimMail::Describe(WireFields& f) {
    f("responseClaimedRewards", responseClaimedRewards);
    PlayerResponse::Describe(f);
}

void ResponseClaimQuestReward::Describe(WireFields& f) {
    f("responseClaimedRewards", responseClaimedRewards);
    PlayerResponse::Describe(f);
}

// Three separate fields: the main list, the list of those nearby and the single entry of the
// player. No player record goes with them, as the base is ResponseMessage.
void ResponseLeaderboard::Describe(WireFields& f) {
    f("responseLeaderboard", responseLeaderboard);
    f("responseNearbyLeaderboard", responseNearbyLeaderboard);
    f("responseLeaderboardPlayer", responseLeaderboardPlayer);
    ResponseMessage::Describe(f);
}

void ResponseHallOfChampion::Describe(WireFields& f) {
    f("responseHallOfChampion", responseHallOfChampion);
    ResponseMessage::Describe(f);
}

void ResponseHallOfFame::Describe(WireFields& f) {
    f("responseHallOfFame", responseHallOfFame);
    ResponseMessage::Describe(f);
}

// Friends and the open requests in each direction are three lists of the same type, told apart by
// key alone.
void ResponseGetFriends::Describe(WireFields& f) {
    f("responseFriends", responseFriends);
    f("responseFriendRequestsSent", responseFriendRequestsSent);
    f("responseFriendRequestsReceived", responseFriendRequestsReceived);
    ResponseMessage::Describe(f);
}

// The count of gifts comes in addition to the rewards; the player record follows through
// PlayerResponse.
void ResponseClaimFriendGiftReward::Describe(WireFields& f) {
    f("responseFriendGiftsReceived", responseFriendGiftsReceived);
    f("responseClaimedRewards", responseClaimedRewards);
    PlayerResponse::Describe(f);
}

}  // namespace Vantrel::model
