// The field lists of the envelope, the login and the requests.
#include "core/codec/wire_fields.h"
#include "core/model/login.h"
#include "core/model/match_requests.h"
#include "core/model/message.h"
#include "core/model/requests.h"

namespace Vantrel::model {

// Each request below except `RequestPacket` reaches this list, `RequestBindLogin` by way of
// `RequestLogin`. A key added here therefore turns up in all of them at once. A request that used
// one of these five names for a field of its own would hand `f` the same key twice.
void RequestMessage::Describe(WireFields& f) {
    f("_class", _class);
    f("requestID", requestID);
    f("requestSchedule", requestSchedule);
    f("requestScheduledDelay", requestScheduledDelay);
    f("requestScheduledTime", requestScheduledTime);
}

// The base list of the two replies below, `ResponseServerStatus` and `ResponseLogin`. It holds two
// IDs: `responseID` for the reply itself and `requestID` to match it to a request.
void ResponseMessage::Describe(WireFields& f) {
    f("_class", _class);
    f("responseID", responseID);
    f("requestID", requestID);
    f("responseStatus", responseStatus);
    f("responseServerTime", responseServerTime);
}

void Config::Describe(WireFields& f) { f("_id", _id); }

// Stands apart from `RequestMessage`: it calls no base list, so it has no `_class` or schedule
// keys, and its `requestID` is a separate field from the one a request message lists.
void RequestPacket::Describe(WireFields& f) {
    f("requestID", requestID);
    f("requestMessageData", requestMessageData);
    f("requestSignature", requestSignature);
}

// Not symmetrical with `RequestPacket`: a reply has neither ID nor signature at this level. The
// IDs of a reply are in the `ResponseMessage` list.
void ResponsePacket::Describe(WireFields& f) { f("responseMessageData", responseMessageData); }

// The base call adds `_id` as the fifth and last key. It has to name `Config`, because a bare
// `Describe(f)` would call this same function again without end.
void ConfigServerStatus::Describe(WireFields& f) {
    f("configServerTimezoneOffset", configServerTimezoneOffset);
    f("configMinClientVersions", configMinClientVersions);
    f("configLocMaintenanceMessage", configLocMaintenanceMessage);
    f("configMaintenanceEndDate", configMaintenanceEndDate);
    Config::Describe(f);
}

// The two own keys come first and the five of `ResponseMessage` after them, the order kept by each
// derived list here.
void ResponseServerStatus::Describe(WireFields& f) {
    f("responseServerMaintenance", responseServerMaintenance);
    f("responseConfigServerStatus", responseConfigServerStatus);
    ResponseMessage::Describe(f);
}

// Seven keys of its own and five from the base, twelve in all. A key added here also reaches
// `RequestBindLogin`, but not `RequestUnbindLogin`.
void RequestLogin::Describe(WireFields& f) {
    f("requestLoginPlatform", requestLoginPlatform);
    f("requestLoginUserID", requestLoginUserID);
    f("requestLoginAccessToken", requestLoginAccessToken);
    f("requestDevicePlatform", requestDevicePlatform);
    f("requestDeviceID", requestDeviceID);
    f("requestInstallerName", requestInstallerName);
    f("requestLoginData", requestLoginData);
    RequestMessage::Describe(f);
}

// Chains through two levels: 2 keys here, 7 from `RequestLogin` and 5 from `RequestMessage` make
// 14. Calling `RequestMessage::Describe` here as well would list its five keys twice.
void RequestBindLogin::Describe(WireFields& f) {
    f("requestExistingPlatform", requestExistingPlatform);
    f("requestExistingUserID", requestExistingUserID);
    RequestLogin::Describe(f);
}

// Goes straight to `RequestMessage`, so the device, installer and login data keys of
// `RequestLogin` are left out. The three keys it has in common with that class are spelled out
// again, and a renamed key has to be changed in both lists.
void RequestUnbindLogin::Describe(WireFields& f) {
    f("requestLoginPlatform", requestLoginPlatform);
    f("requestLoginUserID", requestLoginUserID);
    f("requestLoginAccessToken", requestLoginAccessToken);
    RequestMessage::Describe(f);
}

// Ends in the `RequestMessage` list like any request, so it has envelope keys of its own, apart
// from those of a `RequestLogin`.
void RequestLoginData::Describe(WireFields& f) {
    f("requestPlayerLocalTime", requestPlayerLocalTime);
    f("requestClientVersion", requestClientVersion);
    f("requestLanguage", requestLanguage);
    f("requestEmailAddress", requestEmailAddress);
    f("requestAdsTrackingStatus", requestAdsTrackingStatus);
    RequestMessage::Describe(f);
}

// The table and the match to reconnect to are two separate keys, next to the player and the game
// config.
void ResponseLogin::Describe(WireFields& f) {
    f("responsePlayerData", responsePlayerData);
    f("responseGameConfigData", responseGameConfigData);
    f("responseReconnectTableData", responseReconnectTableData);
    f("responseReconnectMatchData", responseReconnectMatchData);
    ResponseMessage::Describe(f);
}

// Names a lobby by type and number and holds no table ID. The table requests that follow identify
// the table by `requestTableID` instead.
void RequestJoinTable::Describe(WireFields& f) {
    f("requestLobbyType", requestLobbyType);
    f("requestLobbyNum", requestLobbyNum);
    f("requestChipBoost", requestChipBoost);
    f("requestAttemptWeekdayChampion", requestAttemptWeekdayChampion);
    f("requestAttemptBaWang", requestAttemptBaWang);
    RequestMessage::Describe(f);
}

// Has the same six keys as `RequestLeavePrivateRoom` and `RequestCancelPrivateRoom`, so the key
// names alone do not tell these three requests apart.
void RequestLeaveTable::Describe(WireFields& f) {
    f("requestTableID", requestTableID);
    RequestMessage::Describe(f);
}

// Repeats the boost and the two attempt keys of `RequestJoinTable`. The lists are not linked, so
// an option added to joining appears here only if it is added by hand.
void RequestSetTablePlayerReady::Describe(WireFields& f) {
    f("requestTableID", requestTableID);
    f("requestChipBoost", requestChipBoost);
    f("requestAttemptWeekdayChampion", requestAttemptWeekdayChampion);
    f("requestAttemptBaWang", requestAttemptBaWang);
    RequestMessage::Describe(f);
}

// Holds a prompt ID besides the match ID, as `RequestTileSwap` does; the other match requests name
// only the match. With the envelope this makes twelve keys.
void RequestMatchAction::Describe(WireFields& f) {
    f("requestTimeoutAction", requestTimeoutAction);
    f("requestMatchID", requestMatchID);
    f("requestPromptID", requestPromptID);
    f("requestActionAction", requestActionAction);
    f("requestActionMeldIndex", requestActionMeldIndex);
    f("requestActionMeldCriteria", requestActionMeldCriteria);
    f("requestActionCards", requestActionCards);
    RequestMessage::Describe(f);
}

// Besides the match it holds only the last sequence, with no upper bound and no count.
void RequestMatchActionHistory::Describe(WireFields& f) {
    f("requestMatchID", requestMatchID);
    f("requestLastSequence", requestLastSequence);
    RequestMessage::Describe(f);
}

void RequestMatchCancelTimedout::Describe(WireFields& f) {
    f("requestMatchID", requestMatchID);
    RequestMessage::Describe(f);
}

void RequestMatchEmote::Describe(WireFields& f) {
    f("requestMatchID", requestMatchID);
    f("requestEmote", requestEmote);
    RequestMessage::Describe(f);
}

void RequestTileSwap::Describe(WireFields& f) {
    f("requestMatchID", requestMatchID);
    f("requestPromptID", requestPromptID);
    f("requestTileSwapCards", requestTileSwapCards);
    RequestMessage::Describe(f);
}

// Nine settings and the five envelope keys. It has a lobby number but no lobby type, unlike
// `RequestJoinTable`, and neither a room code nor a table ID.
void RequestCreatePrivateRoom::Describe(WireFields& f) {
    f("requestLobbyNum", requestLobbyNum);
    f("requestRounds", requestRounds);
    f("requestTileSwaps", requestTileSwaps);
    f("requestBombs", requestBombs);
    f("requestCountdownTime", requestCountdownTime);
    f("requestJokers", requestJokers);
    f("requestJokerPenalty", requestJokerPenalty);
    f("requestBaseBet", requestBaseBet);
    f("requestVoiceChat", requestVoiceChat);
    RequestMessage::Describe(f);
}

// The one private room request that goes by room code. Leaving, listening, cancelling, ready and
// abandon go by `requestTableID`.
void RequestJoinPrivateRoom::Describe(WireFields& f) {
    f("requestRoomCode", requestRoomCode);
    RequestMessage::Describe(f);
}

void RequestLeavePrivateRoom::Describe(WireFields& f) {
    f("requestTableID", requestTableID);
    RequestMessage::Describe(f);
}

// The state travels as a value next to the table ID, as it does for ready and abandon below, so
// the class alone does not say which state is meant.
void RequestListenPrivateRoom::Describe(WireFields& f) {
    f("requestTableID", requestTableID);
    f("requestListen", requestListen);
    RequestMessage::Describe(f);
}

void RequestCancelPrivateRoom::Describe(WireFields& f) {
    f("requestTableID", requestTableID);
    RequestMessage::Describe(f);
}

// Differs from `RequestSetTablePlayerReady`, which has no key for the ready state itself.
void RequestSetPrivateRoomReady::Describe(WireFields& f) {
    f("requestTableID", requestTableID);
    f("requestReady", requestReady);
    RequestMessage::Describe(f);
}

void RequestSetPrivateRoomAbandon::Describe(WireFields& f) {
    f("requestTableID", requestTableID);
    f("requestAbandon", requestAbandon);
    RequestMessage::Describe(f);
}

void RequestSetName::Describe(WireFields& f) {
    f("requestPlayerName", requestPlayerName);
    RequestMessage::Describe(f);
}

void RequestSetAvatar::Describe(WireFields& f) {
    f("requestPlayerAvatar", requestPlayerAvatar);
    RequestMessage::Describe(f);
}

void RequestSetCardDisplay::Describe(WireFields& f) {
    f("requestPlayerCardDisplay", requestPlayerCardDisplay);
    RequestMessage::Describe(f);
}

void RequestSetFCMToken::Describe(WireFields& f) {
    f("requestPlayerFCMToken", requestPlayerFCMToken);
    RequestMessage::Describe(f);
}

void RequestSetSecret::Describe(WireFields& f) {
    f("requestPlayerSecret", requestPlayerSecret);
    RequestMessage::Describe(f);
}

void RequestEquipBorder::Describe(WireFields& f) {
    f("requestBorderType", requestBorderType);
    RequestMessage::Describe(f);
}

void RequestEquipSparkle::Describe(WireFields& f) {
    f("requestSparkleType", requestSparkleType);
    RequestMessage::Describe(f);
}

// The exchange ID is also what `RequestShowPopupPack` sends; the receipt key is what this list has
// in addition.
void RequestExchangeCurrency::Describe(WireFields& f) {
    f("requestExchangeID", requestExchangeID);
    f("requestIAPReceipt", requestIAPReceipt);
    RequestMessage::Describe(f);
}

void RequestShowPopupPack::Describe(WireFields& f) {
    f("requestExchangeID", requestExchangeID);
    RequestMessage::Describe(f);
}

void RequestRedemption::Describe(WireFields& f) {
    f("requestRedemptionCode", requestRedemptionCode);
    RequestMessage::Describe(f);
}

void RequestClaimAchievementReward::Describe(WireFields& f) {
    f("requestAchievementType", requestAchievementType);
    RequestMessage::Describe(f);
}

// Names the reward group only; no day or step within it is listed.
void RequestClaimLoginReward::Describe(WireFields& f) {
    f("requestLoginRewardGroupID", requestLoginRewardGroupID);
    RequestMessage::Describe(f);
}

void RequestClaimMail::Describe(WireFields& f) {
    f("requestMailID", requestMailID);
    RequestMessage::Describe(f);
}

// Needs both IDs because quests are nested: the player holds groups, and each `QuestGroup` lists
// its own `quests`.
void RequestClaimQuestReward::Describe(WireFields& f) {
    f("requestQuestGroupID", requestQuestGroupID);
    f("requestQuestID", requestQuestID);
    RequestMessage::Describe(f);
}

// The player's score and rank are listed next to the two length settings, eight keys before the
// envelope's five.
void RequestLeaderboard::Describe(WireFields& f) {
    f("requestLeaderboardType", requestLeaderboardType);
    f("requestLeaderboardLength", requestLeaderboardLength);
    f("requestPlayerScore", requestPlayerScore);
    f("requestPlayerRank", requestPlayerRank);
    f("requestNextRankScore", requestNextRankScore);
    f("requestNearbyLeaderboardLength", requestNearbyLeaderboardLength);
    f("requestFriendsLeaderboard", requestFriendsLeaderboard);
    f("requestSeasonAndSubseasons", requestSeasonAndSubseasons);
    RequestMessage::Describe(f);
}

void RequestFriendRequest::Describe(WireFields& f) {
    f("requestType", requestType);
    f("requestFriendID", requestFriendID);
    f("requestReferral", requestReferral);
    RequestMessage::Describe(f);
}

}  // namespace Vantrel::model
