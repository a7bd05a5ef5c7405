// The classes that the wire names, by the package that the server keeps them in.
#include "core/codec/record_registry.h"
#include "core/model/game_config.h"
#include "core/model/login.h"
#include "core/model/requests.h"
#include "core/model/responses.h"
#include "platform/base/type_name.h"

namespace Vantrel::model {
namespace {

// The fold over the comma operator adds one entry for each class of the pack, from left to right.
// The key is the package, a dot and what TypeName makes of the type: if that is RequestLogin, the
// package com.zdn.game.model.request gives com.zdn.game.model.request.RequestLogin. The C++ name
// is therefore part of the key, and renaming a class changes the name it is registered under.
template <class... Records>
void AddAll(RecordRegistry& classes, const std::string& package) {
    (classes.Add<Records>(package + "." + TypeName(typeid(Records))), ...);
}

// Builds the whole table in one go and returns it by value. A new record class has to be added to
// one of these lists, under its proper package, to get an entry here.
RecordRegistry GameClasses() {
    RecordRegistry classes;
    // Requests are split over two packages, one with rummy in its path and one without. A class
    // put in the wrong call still compiles but is registered under another full name.
    AddAll<RequestMessage, RequestServerStatus, RequestLogin, RequestBindLogin, RequestUnbindLogin>(
        classes, "com.zdn.game.model.request");
    AddAll<RequestLoginData, RequestJoinTable, RequestLeaveTable, RequestSetTablePlayerReady, RequestPlayerGameData,
           RequestMatchAction, RequestMatchActionHistory, RequestMatchCancelTimedout, RequestMatchEmote,
           RequestTileSwap, RequestCreatePrivateRoom, RequestGetPrivateRooms, RequestJoinPrivateRoom,
           RequestLeavePrivateRoom, RequestListenPrivateRoom, RequestCancelPrivateRoom, RequestSetPrivateRoomReady,
           RequestSetPrivateRoomAbandon, RequestGameConfig, RequestSetName, RequestSetAvatar, RequestSetCardDisplay,
           RequestSetFCMToken, RequestSetSecret, RequestEquipBorder, RequestEquipSparkle, RequestAdsTrackingPrompted,
           RequestPlayerCurrencyExchanges, RequestExchangeCurrency, RequestShowPopupPack, RequestRedemption,
           RequestSpinSmallMary, RequestBuyBaWangToken, RequestClaimAchievementReward, RequestClaimBossReward,
           RequestClaimLoginReward, RequestClaimMail, RequestClaimQuestReward, RequestLeaderboard,
           RequestHallOfChampion, RequestHallOfFame, RequestFriendRequest, RequestGetFriends, RequestSendFriendGift,
           RequestClaimFriendGiftReward>(classes, "com.zdn.rummy.game.model.request");

    // Requests and responses do not pair one to one: ResponseUnauthorized and ResponseTableUpdate
    // have no request of the matching name, and RequestAdsTrackingPrompted has no such response.
    AddAll<ResponseMessage, ResponseServerStatus, ResponseLogin, ResponseUnbindLogin, ResponseUnauthorized>(
        classes, "com.zdn.game.model.response");
    AddAll<ResponseMatchAction, ResponseTileSwap, ResponseJoinTable, ResponseLeaveTable, ResponsePlayerGameData,
           ResponseTableUpdate, ResponseMatchActionHistory, ResponseMatchCancelTimedout, ResponseMatchEmote,
           ResponseMatchEnd, ResponseCreatePrivateRoom, ResponseGetPrivateRooms, ResponseListenPrivateRoom,
           ResponseCancelPrivateRoom, ResponseGameConfig, ResponseSetName, ResponseSetAvatar, ResponseSetCardDisplay,
           ResponseSetFCMToken, ResponseSetSecret, ResponseEquipBorder, ResponseEquipSparkle, ResponseShowPopupPack,
           ResponseBuyBaWangToken, ResponseClaimBossReward, ResponsePlayerCurrencyExchanges, ResponseExchangeCurrency,
           ResponseRedemption, ResponseSpinSmallMary, ResponseClaimAchievementReward, ResponseClaimLoginReward,
           ResponseClaimMail, ResponseClaimQuestReward, ResponseLeaderboard, ResponseHallOfChampion, ResponseHallOfFame,
           ResponseGetFriends, ResponseFriendRequest, ResponseSendFriendGift, ResponseClaimFriendGiftReward>(
        classes, "com.zdn.rummy.game.model.response");

    AddAll<Config, ConfigServerStatus, SeasonCounter>(classes, "com.zdn.game.model.config");
    AddAll<ConfigCurrency, ConfigLevel, ConfigRank, ConfigSmallMary, ConfigAdvertisement, ConfigQuest,
           ConfigAchievement, ConfigMail, ConfigLoginReward, ConfigFriends, ConfigAvatar, ConfigLobby, ConfigEvent,
           ConfigLeaderboard, ConfigTournament, ConfigBoss, ConfigMain>(classes, "com.zdn.rummy.game.model.config");

    return classes;
}

}  // namespace

// The local static is built on the first call, and the language guarantees that this happens once
// even with several threads. Building it on demand also lets initialisers in other source files
// call this without depending on their order. Every caller gets the same object.
RecordRegistry& RecordClasses() {
    static RecordRegistry classes = GameClasses();
    return classes;
}

// The reverse lookup, from a C++ type to its full name. It goes through RecordClasses, so the
// table is filled before NameOf reads it.
std::string FullNameOf(const std::type_info& type) { return RecordClasses().NameOf(type); }

}  // namespace Vantrel::model
