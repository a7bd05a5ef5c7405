// The server's answers and pushed messages. The match action and the tile swap are in match.h.
#pragma once

#include "core/model/config_economy.h"
#include "core/model/leaderboard.h"
#include "core/model/match.h"
#include "core/model/table.h"

namespace Vantrel::model {

/// The base of every response that carries the player's record. It is no class of the wire's.
struct PlayerResponse : ResponseMessage {
    // Null until it is filled, as with the other shared pointers in these responses, so a reader
    // has to test it first.
    std::shared_ptr<Player> responsePlayer;

    // Overrides that derive from this struct must call it, or responsePlayer is lost from their
    // field list.
    void Describe(WireFields& f) override;
};

// Puts PlayerResponse between the concrete class and ResponseMessage, while Self gives the class
// its own identity. Use it for an answer that brings the player along, and Response for one that
// does not.
template <class Self>
using ResponseWithPlayer = Named<Self, PlayerResponse>;

/// Without a match the player is queued; with one it has begun.
struct ResponseJoinTable : ResponseWithPlayer<ResponseJoinTable> {
    std::shared_ptr<Table> responseTable;
    // The null test on this pointer is what separates the two cases above.
    std::shared_ptr<Match> responseMatch;

    void Describe(WireFields& f) override;
};

struct ResponseLeaveTable : ResponseWithPlayer<ResponseLeaveTable> {
    std::shared_ptr<Table> responseTable;

    void Describe(WireFields& f) override;
};

// Has the same two fields as ResponseJoinTable but is a type of its own, so a handler can tell the
// two answers apart.
struct ResponsePlayerGameData : ResponseWithPlayer<ResponsePlayerGameData> {
    std::shared_ptr<Table> responseTable;
    std::shared_ptr<Match> responseMatch;

    void Describe(WireFields& f) override;
};

// Carries the table without the player's record. Code that needs the player has to take it from
// another response.
struct ResponseTableUpdate : Response<ResponseTableUpdate> {
    std::shared_ptr<Table> responseTable;

    void Describe(WireFields& f) override;
};

struct ResponseMatchActionHistory : Response<ResponseMatchActionHistory> {
    // The elements are complete ResponseMatchAction messages, the same type that ResponseMatchEnd
    // carries for the last action.
    WireList<std::shared_ptr<ResponseMatchAction>> responseMatchActions;
    std::shared_ptr<Match> responseEndedMatch;  ///< only once the match is over

    void Describe(WireFields& f) override;
};

struct ResponseMatchCancelTimedout : Response<ResponseMatchCancelTimedout> {
    // Starts at -1, which differs from 0, so an answer that never set the seat is not mistaken for
    // one that names seat 0.
    int responsePlayerSeat = -1;

    void Describe(WireFields& f) override;
};

struct ResponseMatchEmote : Response<ResponseMatchEmote> {
    // Uses -1 as its unset value too; test it before using it as an index.
    int responseSeat = -1;
    WireString responseEmote;

    void Describe(WireFields& f) override;
};

/// Carries the last action, which is not sent by itself.
struct ResponseMatchEnd : ResponseWithPlayer<ResponseMatchEnd> {
    // Either of these two pointers may be null, so each has to be tested by itself before its move
    // is applied.
    std::shared_ptr<ResponseTileSwap> responseTileSwap;
    std::shared_ptr<ResponseMatchAction> responseMatchAction;
    std::shared_ptr<Table> responseTable;
    std::shared_ptr<Match> responseMatch;
    // Stays 0 when no version was set.
    int responseConfigVersion = 0;

    void Describe(WireFields& f) override;
};

struct ResponseCreatePrivateRoom : ResponseWithPlayer<ResponseCreatePrivateRoom> {
    std::shared_ptr<Table> responseTable;

    void Describe(WireFields& f) override;
};

// Holds a list of tables, where the other room responses hold one. The elements are pointers and
// can be null one by one.
struct ResponseGetPrivateRooms : ResponseWithPlayer<ResponseGetPrivateRooms> {
    WireList<std::shared_ptr<Table>> responseTables;

    void Describe(WireFields& f) override;
};

struct ResponseListenPrivateRoom : Response<ResponseListenPrivateRoom> {
    std::shared_ptr<Table> responseTable;

    void Describe(WireFields& f) override;
};

struct ResponseCancelPrivateRoom : ResponseWithPlayer<ResponseCancelPrivateRoom> {
    std::shared_ptr<Table> responseTable;

    void Describe(WireFields& f) override;
};

// The configuration is held by shared pointer, so it can outlive the response it came in.
struct ResponseGameConfig : Response<ResponseGameConfig> {
    std::shared_ptr<GameConfig> responseGameConfig;

    void Describe(WireFields& f) override;
};

// This struct and the nine after it add no fields and inherit Describe from PlayerResponse. What
// changed is to be read from responsePlayer. They are separate types because each is registered
// under its own name.
struct ResponseSetName : ResponseWithPlayer<ResponseSetName> {};
struct ResponseSetAvatar : ResponseWithPlayer<ResponseSetAvatar> {};
struct ResponseSetCardDisplay : ResponseWithPlayer<ResponseSetCardDisplay> {};
struct ResponseSetFCMToken : ResponseWithPlayer<ResponseSetFCMToken> {};
struct ResponseSetSecret : ResponseWithPlayer<ResponseSetSecret> {};
struct ResponseEquipBorder : ResponseWithPlayer<ResponseEquipBorder> {};
struct ResponseEquipSparkle : ResponseWithPlayer<ResponseEquipSparkle> {};
struct ResponseShowPopupPack : ResponseWithPlayer<ResponseShowPopupPack> {};
struct ResponseBuyBaWangToken : ResponseWithPlayer<ResponseBuyBaWangToken> {};
struct ResponseClaimBossReward : ResponseWithPlayer<ResponseClaimBossReward> {};

// Splits the offers into two lists of one element type, so the same code can read both.
struct ResponsePlayerCurrencyExchanges : ResponseWithPlayer<ResponsePlayerCurrencyExchanges> {
    /// One offer as this player sees it.
    struct PlayerExchange {
        // The offer itself, as the economy configuration describes it. The fields below hold what
        // is particular to this player.
        std::shared_ptr<ConfigCurrency::Exchange> exchange;
        // Starts at 0, so 0 alone does not show whether the value was sent.
        int purchaseRemaining = 0;
        // An empty optional means that no time was given. That is different from a time already
        // past, so test it before comparing; the same goes for the two below.
        std::optional<DateTime> popupExpiry;
        int popupPriority = 0;
        std::optional<DateTime> expiry;
        std::optional<DateTime> cooldown;

        // Not virtual, and without override, since this struct has no base.
        void Describe(WireFields& f);
    };

    WireList<std::shared_ptr<PlayerExchange>> responsePlayerExchanges;
    // Kept apart from the list above, so a reader need not work out from cooldown which list an
    // offer belongs to.
    WireList<std::shared_ptr<PlayerExchange>> responsePlayerExchangesOnCooldown;

    void Describe(WireFields& f) override;
};

// Reports what was obtained next to the player's record, so the gain can be shown without
// comparing two records.
struct ResponseExchangeCurrency : ResponseWithPlayer<ResponseExchangeCurrency> {
    CurrencyList responseObtainedCurrencies;

    void Describe(WireFields& f) override;
};

struct ResponseRedemption : ResponseWithPlayer<ResponseRedemption> {
    CurrencyList responseObtainedCurrencies;

    void Describe(WireFields& f) override;
};

struct ResponseSpinSmallMary : ResponseWithPlayer<ResponseSpinSmallMary> {
    // The default 0 cannot be told from a slot 0 that was sent.
    int responseSlot = 0;
    CurrencyList responseObtainedCurrencies;

    void Describe(WireFields& f) override;
};

// The four claim responses from here on have the same field but stay separate types, because the
// name on the wire is derived from the type.
struct ResponseClaimAchievementReward : ResponseWithPlayer<ResponseClaimAchievementReward> {
    CurrencyList responseClaimedRewards;

    void Describe(WireFields& f) override;
};

struct ResponseClaimLoginReward : ResponseWithPlayer<ResponseClaimLoginReward> {
    CurrencyList responseClaimedRewards;

    void Describe(WireFields& f) override;
};

struct ResponseClaimMail : ResponseWithPlayer<ResponseClaimMail> {
    CurrencyList responseClaimedRewards;

    void Describe(WireFields& f) override;
};

struct ResponseClaimQuestReward : ResponseWithPlayer<ResponseClaimQuestReward> {
    CurrencyList responseClaimedRewards;

    void Describe(WireFields& f) override;
};

// Answers RequestLeaderboard, whose lengths and flags ask for the parts separately; a reader
// should expect empty lists or a null player.
struct ResponseLeaderboard : Response<ResponseLeaderboard> {
    WireList<std::shared_ptr<LeaderboardPlayer>> responseLeaderboard;
    WireList<std::shared_ptr<LeaderboardPlayer>> responseNearbyLeaderboard;
    std::shared_ptr<LeaderboardPlayer> responseLeaderboardPlayer;

    void Describe(WireFields& f) override;
};

struct ResponseHallOfChampion : Response<ResponseHallOfChampion> {
    WireList<std::shared_ptr<HallOfChampion>> responseHallOfChampion;

    void Describe(WireFields& f) override;
};

struct ResponseHallOfFame : Response<ResponseHallOfFame> {
    WireList<std::shared_ptr<HallOfFame>> responseHallOfFame;

    void Describe(WireFields& f) override;
};

// All three lists hold Player objects, so only the field tells a friend from someone who was asked
// or who is asking.
struct ResponseGetFriends : Response<ResponseGetFriends> {
    WireList<std::shared_ptr<Player>> responseFriends;
    WireList<std::shared_ptr<Player>> responseFriendRequestsSent;
    WireList<std::shared_ptr<Player>> responseFriendRequestsReceived;

    void Describe(WireFields& f) override;
};

// Has no field for the kind of request that was made; a caller that needs to know it has to
// remember what it sent.
struct ResponseFriendRequest : ResponseWithPlayer<ResponseFriendRequest> {};
struct ResponseSendFriendGift : ResponseWithPlayer<ResponseSendFriendGift> {};

struct ResponseClaimFriendGiftReward : ResponseWithPlayer<ResponseClaimFriendGiftReward> {
    // A plain count that starts at 0; the rewards themselves are in the list below.
    int responseFriendGiftsReceived = 0;
    CurrencyList responseClaimedRewards;

    void Describe(WireFields& f) override;
};

}  // namespace Vantrel::model
