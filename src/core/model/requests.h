// Every request of the game; those about tables and matches are in match_requests.h, which this includes.
#pragma once

#include "core/model/inbox.h"
#include "core/model/leaderboard.h"
#include "core/model/match_requests.h"

namespace Vantrel::model {

// A request without fields of its own. It adds no Describe and uses the one it inherits; the type
// alone tells the server's side what is asked.
struct RequestGameConfig : Request<RequestGameConfig> {};

// The pattern of most requests here: public fields, a default constructor, a constructor that
// fills the fields, and a Describe that has to cover them. Passing the struct to Request as a
// template argument lets the base know the concrete type.
struct RequestSetName : Request<RequestSetName> {
    WireString requestPlayerName;

    // Declaring the other constructor removes the implicit default one, so it is asked for again
    // here. A request made this way holds default values until its fields are set.
    RequestSetName() = default;
    // Explicit, so that a bare WireString is never turned into a request by accident. The argument
    // is taken by value and then moved into the field.
    explicit RequestSetName(WireString playerName) : requestPlayerName(std::move(playerName)) {}
    void Describe(WireFields& f) override;
};

struct RequestSetAvatar : Request<RequestSetAvatar> {
    WireString requestPlayerAvatar;

    RequestSetAvatar() = default;
    explicit RequestSetAvatar(WireString playerAvatar) : requestPlayerAvatar(std::move(playerAvatar)) {}
    void Describe(WireFields& f) override;
};

struct RequestSetCardDisplay : Request<RequestSetCardDisplay> {
    WireString requestPlayerCardDisplay;

    RequestSetCardDisplay() = default;
    explicit RequestSetCardDisplay(WireString playerCardDisplay)
        : requestPlayerCardDisplay(std::move(playerCardDisplay)) {}
    void Describe(WireFields& f) override;
};

struct RequestSetFCMToken : Request<RequestSetFCMToken> {
    WireString requestPlayerFCMToken;

    RequestSetFCMToken() = default;
    explicit RequestSetFCMToken(WireString playerFCMToken) : requestPlayerFCMToken(std::move(playerFCMToken)) {}
    void Describe(WireFields& f) override;
};

// Has the same shape as the other one-string requests. Only its type keeps it apart from them,
// which is why each setting has a struct of its own and not a shared one with a key.
struct RequestSetSecret : Request<RequestSetSecret> {
    WireString requestPlayerSecret;

    RequestSetSecret() = default;
    explicit RequestSetSecret(WireString playerSecret) : requestPlayerSecret(std::move(playerSecret)) {}
    void Describe(WireFields& f) override;
};

// The border is named by a string and not by an enum, so no value is rejected when the request is
// built.
struct RequestEquipBorder : Request<RequestEquipBorder> {
    WireString requestBorderType;

    RequestEquipBorder() = default;
    explicit RequestEquipBorder(WireString borderType) : requestBorderType(std::move(borderType)) {}
    void Describe(WireFields& f) override;
};

struct RequestEquipSparkle : Request<RequestEquipSparkle> {
    WireString requestSparkleType;

    RequestEquipSparkle() = default;
    explicit RequestEquipSparkle(WireString sparkleType) : requestSparkleType(std::move(sparkleType)) {}
    void Describe(WireFields& f) override;
};

// Has no fields, so it reports that something happened but not with what outcome.
struct RequestAdsTrackingPrompted : Request<RequestAdsTrackingPrompted> {};
struct RequestPlayerCurrencyExchanges : Request<RequestPlayerCurrencyExchanges> {};

// Names the exchange and carries a receipt next to it. Both are strings, so their order in the
// constructor call matters and the compiler cannot check it.
struct RequestExchangeCurrency : Request<RequestExchangeCurrency> {
    WireString requestExchangeID;
    WireString requestIAPReceipt;

    RequestExchangeCurrency() = default;
    RequestExchangeCurrency(WireString exchangeID, WireString iapReceipt)
        : requestExchangeID(std::move(exchangeID)), requestIAPReceipt(std::move(iapReceipt)) {}
    void Describe(WireFields& f) override;
};

// Shares the field name requestExchangeID with RequestExchangeCurrency but carries no receipt.
struct RequestShowPopupPack : Request<RequestShowPopupPack> {
    WireString requestExchangeID;

    RequestShowPopupPack() = default;
    explicit RequestShowPopupPack(WireString exchangeID) : requestExchangeID(std::move(exchangeID)) {}
    void Describe(WireFields& f) override;
};

struct RequestRedemption : Request<RequestRedemption> {
    WireString requestRedemptionCode;

    RequestRedemption() = default;
    explicit RequestRedemption(WireString redemptionCode) : requestRedemptionCode(std::move(redemptionCode)) {}
    void Describe(WireFields& f) override;
};

struct RequestSpinSmallMary : Request<RequestSpinSmallMary> {};
struct RequestBuyBaWangToken : Request<RequestBuyBaWangToken> {};

// There are two ways to make one with a type: the constructor for a caller that already has the
// enum value, and Create for one that has only its name as text.
struct RequestClaimAchievementReward : Request<RequestClaimAchievementReward> {
    // The braces set the enum to its zero value, where it would otherwise be indeterminate after
    // default construction.
    Achievement::AchievementType requestAchievementType{};

    RequestClaimAchievementReward() = default;
    explicit RequestClaimAchievementReward(Achievement::AchievementType achievementType)
        : requestAchievementType(achievementType) {}
    /// Null for a name that is no achievement type.
    [[nodiscard]] static std::shared_ptr<RequestClaimAchievementReward> Create(std::string_view achievementType);
    void Describe(WireFields& f) override;
};

// Names no boss, unlike the other reward claims near it that carry an ID or a type.
struct RequestClaimBossReward : Request<RequestClaimBossReward> {};

struct RequestClaimLoginReward : Request<RequestClaimLoginReward> {
    WireString requestLoginRewardGroupID;

    RequestClaimLoginReward() = default;
    explicit RequestClaimLoginReward(WireString loginRewardGroupID)
        : requestLoginRewardGroupID(std::move(loginRewardGroupID)) {}
    void Describe(WireFields& f) override;
};

struct RequestClaimMail : Request<RequestClaimMail> {
    WireString requestMailID;

    RequestClaimMail() = default;
    explicit RequestClaimMail(WireString mailID) : requestMailID(std::move(mailID)) {}
    void Describe(WireFields& f) override;
};

// A quest is addressed by two IDs, its group first and then the quest itself.
// RequestClaimLoginReward, by contrast, sends only a group ID.
struct RequestClaimQuestReward : Request<RequestClaimQuestReward> {
    WireString requestQuestGroupID;
    WireString requestQuestID;

    RequestClaimQuestReward() = default;
    RequestClaimQuestReward(WireString questGroupID, WireString questID)
        : requestQuestGroupID(std::move(questGroupID)), requestQuestID(std::move(questID)) {}
    void Describe(WireFields& f) override;
};

// One request covers the top list, the entries nearby and the player's own standing; the lengths
// and flags say which parts are wanted. With the default constructor all lengths are 0 and all
// flags are false, so each part has to be asked for.
struct RequestLeaderboard : Request<RequestLeaderboard> {
    RummyLeaderboard::LeaderboardType requestLeaderboardType{};
    int requestLeaderboardLength = 0;
    bool requestPlayerScore = false;
    bool requestPlayerRank = false;
    bool requestNextRankScore = false;
    // Stays 0 when the constructor without a nearbyLength is used.
    int requestNearbyLeaderboardLength = 0;
    bool requestFriendsLeaderboard = false;
    // Only the longest constructor takes a value for this; the shorter ones give it nullopt.
    WireList<int> requestSeasonAndSubseasons;

    RequestLeaderboard() = default;
    // The three constructors take six, seven and eight arguments, and the count is what selects
    // one. Since int and bool convert into each other, a forgotten argument can quietly pick a
    // shorter overload with the rest shifted by one place.
    RequestLeaderboard(RummyLeaderboard::LeaderboardType type, int length, bool friends, bool playerScore,
                       bool playerRank, bool nextRankScore);
    RequestLeaderboard(RummyLeaderboard::LeaderboardType type, int length, int nearbyLength, bool friends,
                       bool playerScore, bool playerRank, bool nextRankScore);
    RequestLeaderboard(RummyLeaderboard::LeaderboardType type, int length, int nearbyLength, bool friends,
                       WireList<int> seasons, bool playerScore, bool playerRank, bool nextRankScore);
    void Describe(WireFields& f) override;
};

struct RequestHallOfChampion : Request<RequestHallOfChampion> {};
struct RequestHallOfFame : Request<RequestHallOfFame> {};

// One class serves the whole life of a friendship, from sending a request to removing a friend;
// requestType says which step is meant.
struct RequestFriendRequest : Request<RequestFriendRequest> {
    // The enum is nested, so its short names such as SEND and REMOVE do not clash with others in
    // the namespace.
    NESTED_ENUM(FriendRequestType, SEND, CANCEL, ACCEPT, REJECT, REMOVE);

    FriendRequestType requestType{};
    WireString requestFriendID;
    // False unless the constructor is told otherwise. It is independent of requestType, and no
    // check ties the two together.
    bool requestReferral = false;

    RequestFriendRequest() = default;
    RequestFriendRequest(FriendRequestType type, WireString friendID, bool referral)
        : requestType(type), requestFriendID(std::move(friendID)), requestReferral(referral) {}
    void Describe(WireFields& f) override;
};

struct RequestGetFriends : Request<RequestGetFriends> {};
// Names no friend, so the choice of who gets a gift is not part of this message.
struct RequestSendFriendGift : Request<RequestSendFriendGift> {};
struct RequestClaimFriendGiftReward : Request<RequestClaimFriendGiftReward> {};

}  // namespace Vantrel::model
