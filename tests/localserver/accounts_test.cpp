/*
 * Tests the local server's accounts through a connected client: logins, saves, purchases, rewards,
 * stamina, leaderboards and the web pages on the same port. A test sends requests and reads the
 * status, the client's copy of the player, the server's world or the files in the profile. Control
 * changes a player's fields, the configuration or the clock, and Restart shows what was really
 * saved. A FolderLock makes saves fail for as long as it lives, so its block marks where refusals
 * are expected.
 */
#include <array>
#include <filesystem>

#include "core/codec/json_util.h"
#include "localserver/limits.h"
#include "localserver/web.h"
#include "localserver/world.h"
#include "platform/base/digest.h"
#include "platform/device/files.h"
#include "platform/device/profile.h"
#include "platform/device/settings.h"
#include "platform/net/http.h"
#include "profile_files.h"
#include "server_test.h"

namespace Vantrel::Kestova::LocalServer {
namespace {

using namespace model;
using LocalAccounts = ServerTest;

// Asks to add the FB login 42 to a guest login. The token is the one that the login and the
// unbinding below use, so that they mean the same login.
RequestBindLogin BindFacebook(const std::string& guest) {
    return {"GUEST", guest, "FB", "42", "test-token-42", {}, {}, {}, {}};
}

/// As the test store signs it; the key is the setting's unless another is named.
std::string Receipt(const std::string& product, const std::string& transaction, std::string key = {},
                    const std::string& namedTransaction = {}) {
    // The purchase is JSON text inside the payload's JSON text, which is again text inside the
    // receipt. The signature covers the innermost text as written, so that text is made once and
    // used for both.
    const auto object = [](const OrderedMap<std::string, std::string>& members) { return JsonUtil::ToJson(members); };
    // The key is read when the receipt is made, so a receipt keeps its old signature when the
    // setting changes later.
    if (key.empty()) key = Settings::Text("standIns.billing.receiptKey");
    const std::string purchase = object({{"orderId", transaction}, {"productId", product}});
    const std::string signature = Digest::KeyedHex(Digest::Kind::Sha256, key, purchase);
    // The outer transaction can be named differently from the signed one, to build a receipt that
    // contradicts itself.
    return object({{"TransactionID", namedTransaction.empty() ? transaction : namedTransaction},
                   {"Payload", object({{"json", purchase}, {"signature", signature}})}});
}

/// Tells whether an account's save and its copy were written since `Age` made them old.
class SaveWatch {
public:
    explicit SaveWatch(const std::string& playerID)
        : file_(Profile::Path("accounts/" + Files::SafeName(playerID) + ".json")) {}
    // Gives both files a time an hour before the watch was made. Call it before each stretch to be
    // watched, since Written compares with exactly this time.
    void Age() const {
        for (const auto& each : Both()) std::filesystem::last_write_time(each, longAgo_);
    }
    // True when both files have another time than the one Age gave them, and so also when Age was
    // not called.
    [[nodiscard]] bool Written() const {
        return std::ranges::all_of(
            Both(), [&](const auto& each) { return std::filesystem::last_write_time(each) != longAgo_; });
    }
    [[nodiscard]] const std::string& File() const { return file_; }

private:
    [[nodiscard]] std::array<std::string, 2> Both() const { return {file_, file_ + std::string(Profile::kCopySuffix)}; }

    std::string file_;
    // Fixed when the watch is made, so that Age and Written use the same value however much later
    // they run.
    std::filesystem::file_time_type longAgo_ = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
};

// Records are written to text with no tree between: each as its tree is written, the tag of a tagged one first.
TEST_F(LocalAccounts, RecordsAreWrittenAsTheirTreesAre) {
    // A seat at a table fills the match and the reply's table, so that the comparison has nested
    // records to go through.
    ASSERT_EQ(StatusOf(RequestJoinTable(Lobby::LobbyType::NORMAL_4P, 1, 0, false, false)), "SUCCESS");
    ASSERT_TRUE(RunUntil([this] { return ann->match != nullptr; }, 5));
    Account& account = *server->GetWorld().accounts.Find(ann->player->_id);
    const auto reply = ann->Ask<ResponsePlayerGameData>(RequestPlayerGameData());
    // Writes the value once directly and once by way of a tree; the two texts must agree to the
    // byte.
    const auto same = [](const auto& value) { EXPECT_EQ(JsonUtil::ToJson(value), JsonUtil::ToTree(value).ToJson()); };
    same(server->GetWorld().config);
    same(account);
    same(*reply);
    // Through the base type the text must still be that of the derived record, which the tag at
    // the end of the test confirms.
    same(static_cast<const ResponseMessage&>(*reply));
    same(reply->responseTable);
    same(ann->player->playerMails);
    same(ann->match->matchPlayers);
    same(std::optional<DateTime>());
    EXPECT_TRUE(JsonUtil::ToJson(static_cast<const ResponseMessage&>(*reply))
                    .starts_with(R"({"_class":"com.zdn.rummy.game.model.response.ResponsePlayerGameData",)"));
}

TEST_F(LocalAccounts, ANewPlayerCanPlayAndSeesEveryEvent) {
    const auto stone = ann->config->configLobby->GetLobby(Lobby::LobbyType::NORMAL_4P, 1);
    EXPECT_EQ(stone->lobbyDisplayID, "Stone");
    EXPECT_EQ(stone->lobbyChipBoostGemCosts.at(30), 0);
    EXPECT_EQ(ann->player->playerChipBoostToken, 0);
    EXPECT_GE(ann->player->playerStamina, 15);
    EXPECT_EQ(ann->player->playerLoginRewards.size(), ann->config->configLoginReward->configLoginRewardGroups.size());
    for (const auto& [type, event] : ann->config->configEvent->configEvents) {
        // The windows must recur: even from 2090 on, a next one has to be found for each event.
        EXPECT_TRUE(event->GetNextEventDateRange(DateTime(2090, 1, 1))) << type;
    }
    const auto day = ann->config->seasonCounter->seasons.getCurrentSubseasonDetail(
        {"WEEKDAY_CHAMPION_WEEK", "WEEKDAY_CHAMPION_DAY"});
    EXPECT_EQ(day->item1.season, 1) << "tests start on a Monday";
}

TEST_F(LocalAccounts, StrangersForgersAndGarbageAreRefused) {
    TestClient eve(server->Address());
    EXPECT_EQ(eve.Ask<ResponseSetName>(RequestSetName("Eve"))->responseStatus, "ERR_UNAUTHORIZED");
    // The guest is known, but the secret is not hers. This fails as a login, while the requests
    // around it fail for want of one.
    EXPECT_EQ(eve.Ask(RequestLogin("GUEST", "ann", "guess", {}, {}, {}, {}))->responseStatus,
              "ERR_AUTHENTICATION_FAILED");
    EXPECT_EQ(eve.Ask(BindFacebook("ann"))->responseStatus, "ERR_UNAUTHORIZED");

    ann->heard.clear();
    // The packet names another socket than the one it comes through and must not take effect, as
    // the name shows at the end.
    ann->socket.Emit("requestMessage", RequestPacket("another socket", RequestSetName("Forged")).ToData());
    // One packet with the wrong socket and five unreadable texts make the six replies expected
    // below: even garbage is answered.
    for (const char* garbage : {"", "{", "\"AAAA\"", "\"!\"", "[1]"}) ann->socket.Emit("requestMessage", garbage);
    Step(4);
    ASSERT_EQ(ann->heard.size(), 6);
    for (const auto& reply : ann->heard) EXPECT_FALSE(reply->isResponseSuccess());
    EXPECT_NE(Refreshed().playerName, "Forged");
}

TEST_F(LocalAccounts, EveryRequestIsAnsweredEvenWhenEmpty) {
    for (const std::string& name : RecordClasses().Names()) {
        // The registry also names records that are no requests; for those the cast gives null and
        // they are passed over. A newly registered request is covered without a change here.
        if (const auto request = As<RequestMessage>(RecordClasses().Create(name))) {
            // An answer carries the server's time, so a default time would mean that none was
            // filled in. The status does not matter here.
            EXPECT_NE(ann->Ask(*request)->responseServerTime, DateTime()) << name;
        }
    }
}

TEST_F(LocalAccounts, ABoundLoginReachesTheAccountUntilItIsUnbound) {
    const std::string id = ann->player->_id;
    EXPECT_EQ(StatusOf(BindFacebook("ann")), "SUCCESS");
    TestClient bob(server->Address());
    bob.LogIn("bob");
    // The login 42 already belongs to the first account, and one login leads to one account.
    EXPECT_EQ(bob.Ask(BindFacebook("bob"))->responseStatus, "ERR_PLATFORM_ALREADY_BOUND");

    const RequestLogin facebook("FB", "42", "test-token-42", {}, {}, {}, {});
    bob.Ask(facebook);
    EXPECT_EQ(bob.player->_id, id);
    EXPECT_TRUE(RunUntil([&] { return !ann->socket.IsOpen(); })) << "an account has one connection";
    // Sent on the second connection, which holds the first player's account since the login above.
    EXPECT_EQ(bob.Ask<ResponseUnbindLogin>(RequestUnbindLogin("FB", "42", "test-token-42"))->responseStatus, "SUCCESS");
    bob.Ask(facebook);
    // With the binding gone the same login is unknown again and gets an account of its own.
    EXPECT_NE(bob.player->_id, id);
}

TEST_F(LocalAccounts, WhatWasAcknowledgedSurvivesAKillAndADamagedSaveIsRecoveredOrKept) {
    // The spaces around the name are trimmed before it is saved.
    EXPECT_EQ(StatusOf(RequestSetName(" Ann ")), "SUCCESS");
    const std::string file = Profile::Path("accounts/" + Files::SafeName(ann->player->_id) + ".json");
    Restart();
    EXPECT_EQ(ann->player->playerName, "Ann");

    // A text that breaks off in the middle, as an interrupted write would leave it.
    ASSERT_TRUE(Files::WriteAtomically(file, "{\"player\": {\"_id"));
    Restart();
    EXPECT_EQ(ann->player->playerName, "Ann") << "from the last good copy";
    EXPECT_EQ(Files::Read(file + ".damaged"), "{\"player\": {\"_id");
    // After the recovery the save is written anew from the copy, so the two files agree again.
    EXPECT_EQ(Files::Read(file), Files::Read(file + ".good"));

    // With the copy spoilt too there is nothing to recover from: the login starts a new account,
    // and the damaged text is kept under the next free name, as .damaged is taken already.
    for (const std::string& damaged : {file, file + ".good"}) ASSERT_TRUE(Files::WriteAtomically(damaged, "[]"));
    Restart();
    EXPECT_NE(ann->player->playerName, "Ann");
    EXPECT_EQ(Files::Read(file + ".damaged2"), "[]");
}

TEST_F(LocalAccounts, WhatCannotBeSavedIsRefusedAndChangesNothing) {
    const std::string id = ann->player->_id;
    const std::string file = Profile::Path("accounts/" + Files::SafeName(id) + ".json");
    const auto saved = Files::Read(file);
    const int64_t gems = ann->player->playerGems, chips = ann->player->playerChips;
    {
        // Held to the end of this block; the checks after it need writing to work again.
        const Drive::FolderLock lock(Profile::Folder());
        EXPECT_EQ(StatusOf(RequestExchangeCurrency("GEMS_FOR_CHIPS_1", {})), "ERR_DB_UPDATE_FAILED");
        EXPECT_EQ(StatusOf(RequestExchangeCurrency("IAP_GEMS_1", Receipt("IAP_GEMS_1", "t1"))), "ERR_DB_UPDATE_FAILED");
        EXPECT_EQ(StatusOf(RequestSetName("Ann")), "ERR_DB_UPDATE_FAILED");
        EXPECT_EQ(StatusOf(RequestJoinTable(Lobby::LobbyType::NORMAL_4P, 1, 0, false, false)), "SUCCESS")
            << "a seat is kept in memory only";
        EXPECT_EQ(StatusOf(RequestLeaveTable("")), "SUCCESS");
        // A refused change must be undone in memory as well. If the transaction t1 stayed
        // recorded, the same receipt would later count as credited and the gems would be lost.
        const Player& held = *server->GetWorld().accounts.Find(id)->player;
        EXPECT_EQ(std::tuple(held.playerGems, held.playerChips, held.playerCashGems), std::tuple(gems, chips, 0));
        EXPECT_TRUE(server->GetWorld().accounts.Find(id)->transactions.empty());

        TestClient bob(server->Address());
        EXPECT_EQ(bob.LogIn("bob")->responseStatus, "ERR_DB_UPDATE_FAILED") << "an account that cannot be kept";
        // The second player's account is dropped again when it cannot be written, so one remains.
        EXPECT_EQ(server->GetWorld().accounts.All().size(), 1);
        TestClient again(server->Address());
        EXPECT_EQ(again.LogIn("ann")->responseStatus, "SUCCESS") << "the account as it was saved";
        EXPECT_EQ(again.player->playerGems, gems);
    }
    EXPECT_EQ(Files::Read(file), saved);
    Restart();
    EXPECT_EQ(std::tuple(ann->player->playerGems, ann->player->playerChips), std::tuple(gems, chips));
    // The same receipt as under the lock. It left no trace there, so it is now credited for the
    // first time.
    EXPECT_EQ(StatusOf(RequestExchangeCurrency("IAP_GEMS_1", Receipt("IAP_GEMS_1", "t1"))), "SUCCESS");
    EXPECT_EQ(ann->player->playerGems, gems + 80) << "the refused purchase is credited when it can be saved";
}

// The switches that the client's ads follow: a banner from level 3, an interstitial from level 5, neither in the
// week after a purchase, and neither before the configuration's start.
TEST_F(LocalAccounts, TheAdvertisementsThatAPlayerGetsFollowTheLevelThePurchasesAndTheStartDates) {
    const auto shown = [this] {
        // Asks the server anew, because Control changes the server's player and not the client's
        // copy.
        const Player& player = Refreshed();
        return std::pair(player.playerShowBannerAds, player.playerShowInterstitialAds);
    };
    EXPECT_EQ(shown(), std::pair(false, false)) << "a new player";
    server->Control({"set", "playerLevel", "3"});
    EXPECT_EQ(shown(), std::pair(true, false));
    server->Control({"set", "playerLevel", "5"});
    EXPECT_EQ(shown(), std::pair(true, true));

    ASSERT_EQ(StatusOf(RequestExchangeCurrency("IAP_GEMS_1", Receipt("IAP_GEMS_1", "t1"))), "SUCCESS");
    // Read without a refresh, so the reply to the purchase itself must carry the switches.
    EXPECT_FALSE(ann->player->playerShowBannerAds || ann->player->playerShowInterstitialAds)
        << "in the purchase's reply";
    // The skew is the whole distance from the real start and not an addition to the last one. The
    // two values lie a minute before and a minute after seven days.
    server->Control({"skew", std::to_string(7 * 86400 - 60)});
    EXPECT_EQ(shown(), std::pair(false, false));
    server->Control({"skew", std::to_string(7 * 86400 + 60)});
    EXPECT_EQ(shown(), std::pair(true, true)) << "a week after the purchase";

    // Only the banner's start moves beyond the clock, so the interstitial stays on.
    server->Control(
        {"config", "configAdvertisement.configShowBannerAdsStartDate", R"({"$date": "2100-01-01T00:00:00Z"})"});
    EXPECT_EQ(shown(), std::pair(false, true));
    EXPECT_THROW(server->Control({"config", "configAdvertisement.noSuchField", "1"}), std::invalid_argument);
}

TEST_F(LocalAccounts, WhileASaveCannotBeReadNobodyIsEnrolledInItsPlace) {
    const std::string folder = Profile::Path("accounts");
    // A folder under a save's name is found by the listing but cannot be read as a file.
    ASSERT_TRUE(std::filesystem::create_directory(folder + "/unreadable.json"));
    Restart();
    TestClient bob(server->Address());
    EXPECT_EQ(bob.LogIn("bob")->responseStatus, "ERR_PROCESSING_ERROR") << "bob may be in the unreadable save";
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/unreadable.json")) << "neither set aside nor written over";
    EXPECT_EQ(ann->LogIn("ann")->responseStatus, "SUCCESS") << "a known login still reaches its account";

    std::filesystem::remove_all(folder);
    // A file where the folder should be makes the listing itself fail. The server then cannot tell
    // which accounts exist, and an unknown login is refused rather than enrolled.
    ASSERT_TRUE(Files::WriteAtomically(folder, ""));
    Restart();
    EXPECT_EQ(TestClient(server->Address()).LogIn("bob")->responseStatus, "ERR_PROCESSING_ERROR")
        << "nor while the folder cannot be listed";
}

TEST_F(LocalAccounts, OnlyTheFirstNameIsFreeAndOnlyOwnedLooksAreWorn) {
    const int64_t gems = ann->player->playerGems;
    EXPECT_EQ(StatusOf(RequestSetName("a!b!c")), "ERR_NAME_NOT_ALPHANUMERIC");
    EXPECT_EQ(StatusOf(RequestSetName("Ann")), "SUCCESS");
    EXPECT_EQ(StatusOf(RequestSetName("Anna")), "SUCCESS");
    // The first valid name was free and the second cost 20, so the refused one cost nothing and
    // did not use up the free change. What is left is too little for a third.
    EXPECT_EQ(ann->player->playerGems, gems - 20);
    EXPECT_EQ(StatusOf(RequestSetName("Annie")), "ERR_NOT_ENOUGH_GEMS");

    EXPECT_EQ(StatusOf(RequestSetAvatar("avatar_24")), "ERR_AVATAR_NOT_UNLOCKED");
    // A border that the player does not have is reported as not found, an avatar as not unlocked.
    // Once the border is granted, the same request succeeds.
    EXPECT_EQ(StatusOf(RequestEquipBorder("gold")), "ERR_BORDER_NOT_FOUND");
    server->Control({"set", "playerBorders", "{'gold': 2}"});
    EXPECT_EQ(StatusOf(RequestEquipBorder("gold")), "SUCCESS");
    // No border in the request takes off the one that is worn.
    EXPECT_EQ(StatusOf(RequestEquipBorder(std::nullopt)), "SUCCESS");
    EXPECT_TRUE(ann->player->playerEquippedBorder.IsNull());
}

TEST_F(LocalAccounts, APurchaseIsCreditedOnce) {
    const int64_t gems = ann->player->playerGems;
    // The receipt is signed properly, but for another product than the one asked for.
    EXPECT_EQ(StatusOf(RequestExchangeCurrency("IAP_GEMS_4", Receipt("IAP_GEMS_1", "t1"))),
              "ERR_EXCHANGE_INVALID_IAP_RECEIPT");
    // The second pass repeats the purchase after a restart. It succeeds and names the currency
    // again, but the gems stay at 80 more, so the transaction must have been in the save.
    for (int time = 0; time < 2; ++time) {
        const auto reply =
            ann->Ask<ResponseExchangeCurrency>(RequestExchangeCurrency("IAP_GEMS_1", Receipt("IAP_GEMS_1", "t1")));
        EXPECT_EQ(reply->responseObtainedCurrencies.size(), 1);
        EXPECT_EQ(ann->player->playerGems, gems + 80);
        Restart();
    }
}

TEST_F(LocalAccounts, OnlyReceiptsThatTheStoreSignedAreCreditedAndALimitHoldsForMoney) {
    const int64_t gems = ann->player->playerGems;
    // In turn: a payload without a signature, a wrong key, an outer transaction other than the
    // signed one, and a transaction without a name.
    for (const std::string& forged :
         {std::string(R"({"TransactionID": "t9", "Payload": "{}"})"), Receipt("IAP_GEMS_1", "t9", "a guessed key"),
          Receipt("IAP_GEMS_1", "t9", {}, "t10"), Receipt("IAP_GEMS_1", "")}) {
        EXPECT_EQ(StatusOf(RequestExchangeCurrency("IAP_GEMS_1", forged)), "ERR_EXCHANGE_INVALID_IAP_RECEIPT")
            << forged;
    }
    const std::string signedBefore = Receipt("IAP_GEMS_1", "t9");
    // The server follows the new key without a restart. The refusals above did not use up t9, so a
    // receipt with the new key is credited.
    Settings::Set("standIns.billing.receiptKey", "another key");
    EXPECT_EQ(StatusOf(RequestExchangeCurrency("IAP_GEMS_1", signedBefore)), "ERR_EXCHANGE_INVALID_IAP_RECEIPT");
    EXPECT_EQ(StatusOf(RequestExchangeCurrency("IAP_GEMS_1", Receipt("IAP_GEMS_1", "t9"))), "SUCCESS");
    EXPECT_EQ(ann->player->playerGems, gems + 80);

    const auto pack = [](const std::string& transaction) {
        return RequestExchangeCurrency("IAP_STARTER_PACK", Receipt("IAP_STARTER_PACK", transaction));
    };
    EXPECT_EQ(StatusOf(pack("p1")), "SUCCESS");
    const int64_t chips = ann->player->playerChips;
    EXPECT_EQ(StatusOf(pack("p2")), "ERR_EXCHANGE_SOLD_OUT");
    // The replay has to be recognised before the limit is checked, or p1 would now be sold out
    // like p2. The chips are compared to show that nothing is paid twice.
    EXPECT_EQ(StatusOf(pack("p1")), "SUCCESS") << "a replay only finishes the purchase";
    EXPECT_EQ(ann->player->playerChips, chips);
}

TEST_F(LocalAccounts, PopUpOffersCarryTheirPriorityUntilTheyAreSoldOut) {
    const auto priorities = [this] {
        std::map<std::string, int> found;
        const auto reply = ann->Ask<ResponsePlayerCurrencyExchanges>(RequestPlayerCurrencyExchanges());
        for (const auto& offer : reply->responsePlayerExchanges) {
            // Offers without a priority do not pop up and are left out, so the maps below hold the
            // pop-up offers alone.
            if (offer->popupPriority > 0) found[offer->exchange->exchangeID] = offer->popupPriority;
        }
        return found;
    };
    EXPECT_EQ(priorities(), (std::map<std::string, int>{{"GEMS_FOR_CHIPS_2", 2}, {"IAP_STARTER_PACK", 5}}));
    EXPECT_EQ(StatusOf(RequestExchangeCurrency("IAP_STARTER_PACK", Receipt("IAP_STARTER_PACK", "t2"))), "SUCCESS");
    EXPECT_EQ(priorities(), (std::map<std::string, int>{{"GEMS_FOR_CHIPS_2", 2}}));
}

TEST_F(LocalAccounts, OffersHaveTheirLimitsAndABrokePlayerGetsBackIn) {
    const RequestExchangeCurrency gift("WATCH_AD_FOR_REWARDS", {}), relief("WATCH_AD_FOR_CHIPS", {});
    // A second claim at once comes too soon. The skew then grows by 301 seconds a pass, to 1505
    // after the fifth, which is enough for the next claim. After five claims the limit answers
    // instead of the wait.
    for (int time = 1; time <= 5; ++time) {
        EXPECT_EQ(StatusOf(gift), "SUCCESS");
        EXPECT_EQ(StatusOf(gift), "ERR_EXCHANGE_NOT_QUALIFIED");
        server->Control({"skew", std::to_string(time * 301)});
    }
    EXPECT_EQ(StatusOf(gift), "ERR_EXCHANGE_SOLD_OUT");
    // A day after the start the count of five begins anew.
    server->Control({"skew", "86400"});
    EXPECT_EQ(StatusOf(gift), "SUCCESS");

    // The relief is refused while the player has chips enough, and at 0 chips it pays 5000.
    EXPECT_EQ(StatusOf(relief), "ERR_EXCHANGE_NOT_QUALIFIED");
    server->Control({"set", "playerChips", "0"});
    EXPECT_EQ(StatusOf(relief), "SUCCESS");
    EXPECT_EQ(ann->player->playerChips, 5000);
}

TEST_F(LocalAccounts, EachRewardIsClaimedOnce) {
    // Brings the quest to its goal, so that its reward can be claimed below.
    server->Control({"set", "playerQuestGroups.DAILY_QUESTS.quests.DAILY_WIN.questProgress", "2"});
    // Picks an avatar that is not worn yet, since setting the present one again might not count as
    // a change for the achievement.
    StatusOf(RequestSetAvatar(ann->player->playerAvatar == "avatar_1" ? "avatar_2" : "avatar_1"));
    // The end of the test reaches the quest and the login reward as claims[1] and claims[3], so
    // new claims belong after these.
    const std::shared_ptr<RequestMessage> claims[] = {
        std::make_shared<RequestClaimMail>("welcome"),
        std::make_shared<RequestClaimQuestReward>("DAILY_QUESTS", "DAILY_WIN"),
        RequestClaimAchievementReward::Create("CHANGE_BORDER_OR_AVATAR"),
        std::make_shared<RequestClaimLoginReward>("WEEKLY_LOGIN"), std::make_shared<RequestRedemption>("kestova")};
    // Chips and gems are added up, because a reward may pay in either; a gain in one of them is
    // enough.
    const auto wealth = [this] { return Refreshed().playerChips + ann->player->playerGems; };
    for (const auto& claim : claims) {
        const int64_t before = wealth();
        EXPECT_EQ(StatusOf(*claim), "SUCCESS") << claim->_class;
        const int64_t after = wealth();
        EXPECT_GT(after, before) << claim->_class;
        // The same request again must be refused, and the wealth must stay as the first claim left
        // it.
        EXPECT_NE(StatusOf(*claim), "SUCCESS") << claim->_class;
        EXPECT_EQ(wealth(), after) << claim->_class;
    }
    EXPECT_EQ(ann->Ask<ResponseClaimMail>(RequestClaimMail("ALL"))->responseClaimedRewards.size(), 3);

    server->Control({"skew", std::to_string(7 * 86400)});
    // The progress set at the start belonged to the old day, so the quest is there again but not
    // completed.
    EXPECT_EQ(StatusOf(*claims[1]), "ERR_QUEST_NOT_COMPLETED") << "a new day has new quests";
    EXPECT_EQ(StatusOf(*claims[3]), "SUCCESS") << "a new week has a new card";
}

TEST_F(LocalAccounts, StaminaComesBackWithTime) {
    server->Control({"set", "playerStamina", "3"});
    // A point takes 300 seconds. After 750 there are two and a half, which makes 5 from 3, and at
    // 900 the third is full. If the half were dropped at 750, the next point would come at 1050.
    server->Control({"skew", "750"});
    EXPECT_EQ(Refreshed().playerStamina, 5);
    server->Control({"skew", "900"});
    EXPECT_EQ(Refreshed().playerStamina, 6) << "the half point was kept";
}

TEST_F(LocalAccounts, OnlyChangesAreWrittenAndARefillIsWorkedOutAgainFromTheSave) {
    const SaveWatch save(ann->player->_id);

    save.Age();
    // Time passes while the stamina is full. The refill time moves along with it, but this alone
    // must not cause a write.
    server->Control({"skew", "600"});
    EXPECT_EQ(StatusOf(RequestPlayerGameData()), "SUCCESS");
    server->Control({"skew", "900"});
    EXPECT_EQ(StatusOf(RequestPlayerGameData()), "SUCCESS");
    EXPECT_FALSE(save.Written()) << "a full stamina moves its refill time to every request's";

    server->Control({"set", "playerStamina", "3"});
    EXPECT_TRUE(save.Written());
    save.Age();
    // The stamina was set at a skew of 900, so 750 seconds have passed and two points are back.
    // They follow from the saved value and its time, which is why no write is needed.
    server->Control({"skew", "1650"});
    EXPECT_EQ(Refreshed().playerStamina, 5);
    EXPECT_FALSE(save.Written()) << "two points came back with the time alone";
    Restart();
    // The same skew is given again, so the result can be compared with the one before the restart.
    server->Control({"skew", "1650"});
    EXPECT_EQ(Refreshed().playerStamina, 5) << "worked out again from the save";
    server->Control({"skew", "1800"});
    EXPECT_EQ(Refreshed().playerStamina, 6) << "the half point was kept";

    EXPECT_EQ(StatusOf(RequestSetName("Ann")), "SUCCESS");
    EXPECT_TRUE(save.Written());
    save.Age();
    {
        const Drive::FolderLock lock(Profile::Folder());
        // 2400 is 1500 seconds after the stamina was set at 900: five points on top of 3.
        server->Control({"skew", "2400"});
        EXPECT_EQ(Refreshed().playerStamina, 8);
        EXPECT_FALSE(server->GetWorld().accounts.Failing()) << "a read tried no write";
        EXPECT_EQ(StatusOf(RequestExchangeCurrency("GEMS_FOR_CHIPS_1", {})), "ERR_DB_UPDATE_FAILED");
    }
    EXPECT_FALSE(save.Written());
    Restart();
    EXPECT_EQ(ann->player->playerName, "Ann");
    server->Control({"skew", "2400"});
    EXPECT_EQ(Refreshed().playerStamina, 8) << "the refill of the read under the lock is worked out again too";
}

TEST_F(LocalAccounts, BeyondTheCeilingNoAccountIsMadeButEveryOneThatThereIsLogsIn) {
    Accounts& accounts = server->GetWorld().accounts;
    // The first player and the next one fill the ceiling of two.
    accounts.bounds.accounts = 2;
    TestClient bob(server->Address());
    ASSERT_EQ(bob.LogIn("bob")->responseStatus, "SUCCESS");
    TestClient carol(server->Address());
    EXPECT_EQ(carol.LogIn("carol")->responseStatus, "ERR_NO_PERMISSION");
    EXPECT_EQ(carol.LogIn("carol")->responseStatus, "ERR_NO_PERMISSION") << "nor when she tries again";
    EXPECT_EQ(accounts.All().size(), 2);
    // A refused login leaves the connection without an account, so its requests are refused too.
    EXPECT_EQ(carol.Ask(RequestPlayerGameData())->responseStatus, "ERR_UNAUTHORIZED");

    EXPECT_EQ(carol.LogIn("ann")->responseStatus, "SUCCESS") << "a known guest on another connection";
    EXPECT_EQ(carol.player->_id, ann->player->_id);
    EXPECT_EQ(bob.Ask(BindFacebook("bob"))->responseStatus, "SUCCESS") << "a bind adds a login, not an account";
    Restart();
    // The bound is set again after the restart, and on a fresh look-up rather than through the
    // reference taken above.
    server->GetWorld().accounts.bounds.accounts = 2;
    EXPECT_EQ(TestClient(server->Address()).LogIn("bob")->responseStatus, "SUCCESS") << "the saves count alike";
    EXPECT_EQ(TestClient(server->Address()).LogIn("carol")->responseStatus, "ERR_NO_PERMISSION");
}

// The text of the save and the reply's record are kept for the accounts in use only: one that was let go is compared
// with a digest of its save, and its record written again. A save that fails puts such an account back as the disk
// holds it, from the save's last good copy when the save was spoilt since.
TEST_F(LocalAccounts, OnlyAccountsInUseKeepTheirSaveAndRecordAndAFailedSavePutsBackWhatTheDiskHolds) {
    Accounts& accounts = server->GetWorld().accounts;
    const SaveWatch save(ann->player->_id);
    // Held counts the accounts whose save text and record are in memory.
    EXPECT_EQ(accounts.Held(), 1);
    {
        TestClient bob(server->Address());
        ASSERT_EQ(bob.LogIn("bob")->responseStatus, "SUCCESS");
        EXPECT_EQ(accounts.Held(), 2);
        // A closed connection without a seat lets the account go. The end of the test shows the
        // opposite case, a closed connection with a seat.
        bob.socket.Close();
        ASSERT_TRUE(RunUntil([&] { return accounts.Held() == 1; })) << "bob is gone and seated nowhere";
    }
    // With room for one, the login that follows pushes out the first player's text, although that
    // player is still connected.
    accounts.bounds.held = 1;
    TestClient carol(server->Address());
    ASSERT_EQ(carol.LogIn("carol")->responseStatus, "SUCCESS");
    EXPECT_EQ(accounts.Held(), 1) << "only the latest used";
    save.Age();
    server->Control({"skew", "600"});
    EXPECT_EQ(StatusOf(RequestPlayerGameData()), "SUCCESS");
    EXPECT_FALSE(save.Written()) << "unchanged, by the digest of its save";
    server->Control({"set", "playerChips", "1234"});
    EXPECT_TRUE(save.Written());
    EXPECT_EQ(Refreshed().playerChips, 1234);
    // This request brings the other account into use and lets the first go again, so the next
    // refresh cannot rely on a kept record.
    EXPECT_EQ(carol.Ask<PlayerResponse>(RequestPlayerGameData())->responsePlayer->playerChips, 1234);
    EXPECT_EQ(Refreshed().playerChips, 1234) << "the record written again";
    // Back to the usual bound, so that the count of held accounts at the end is not cut down to
    // one.
    accounts.bounds.held = kHeldAccounts;

    SitDown(Lobby::LobbyType::NORMAL_4P);
    const int64_t gems = ann->player->playerGems;
    // Spoils the save but not its copy. LetGo then removes the text from memory, so the copy is
    // the one source left when the exchange below fails.
    ASSERT_TRUE(Files::WriteAtomically(save.File(), "[]"));
    {
        const Drive::FolderLock lock(Profile::Folder());
        accounts.LetGo(ann->player->_id);
        EXPECT_EQ(StatusOf(RequestExchangeCurrency("GEMS_FOR_CHIPS_1", {})), "ERR_DB_UPDATE_FAILED");
        const Player& held = *accounts.Find(ann->player->_id)->player;
        // The seat is not taken from the save: the table has to be carried over from the account
        // in memory, or the player would lose the running match.
        EXPECT_EQ(std::tuple(held.playerGems, held.playerChips, held.playerTableID),
                  std::tuple(gems, 1234, ann->match->matchTableID))
            << "put back as the good copy has it, and still seated";
    }
    EXPECT_EQ(Refreshed().playerChips, 1234);
    const size_t held = accounts.Held();
    ann->socket.Close();
    RunFor(1);
    EXPECT_EQ(accounts.Held(), held) << "a seated player's are kept";
}

TEST_F(LocalAccounts, ALeaderboardHasOnlyWhatWasAskedFor) {
    constexpr auto kChips = RummyLeaderboard::LeaderboardType::LEADERBOARD_PLAYER_CHIPS;
    const auto top = ann->Ask<ResponseLeaderboard>(RequestLeaderboard(kChips, 3, false, false, false, false));
    // Three rows were asked for, and neither neighbours nor the player's own entry, so those two
    // parts must be missing and not merely empty.
    EXPECT_EQ(top->responseLeaderboard.size(), 3);
    EXPECT_TRUE(top->responseNearbyLeaderboard.IsNull() && !top->responseLeaderboardPlayer);

    const auto around = ann->Ask<ResponseLeaderboard>(RequestLeaderboard(kChips, 3, 5, false, true, true, false));
    // Of five neighbours the player is the third, with two places on either side.
    EXPECT_EQ(around->responseNearbyLeaderboard.at(2)->_id, ann->player->_id);
    EXPECT_EQ(around->responseLeaderboardPlayer->leaderboardScore, ann->player->playerChips);
}

TEST_F(LocalAccounts, TheSamePortServesDiscoveryNewsAndFeedback) {
    const auto fetch = [this](const HttpRequest& request) {
        std::optional<HttpResponse> answer;
        // The answer arrives while RunUntil runs, and the callback writes to a local variable, so
        // fetch must not return before that. If none comes, the check fails and an empty response
        // is returned.
        HttpCall::Send(&scope, request, [&](const HttpResponse& response) { answer = response; });
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        return answer.value_or(HttpResponse());
    };
    const std::string root = server->Address();
    // Discovery names the very address that it was asked at, so a client goes on to the same
    // server.
    EXPECT_EQ(WireValue::Parse(fetch({root + "/discover?location=TH"}).body).Find("serverIp")->Text(), root);
    EXPECT_TRUE(fetch({root, HttpMethod::Head}).Ok());
    EXPECT_TRUE(fetch({root + "/feedback", HttpMethod::Post, "entry=fine"}).Ok());
    // One byte above the longest feedback taken, to meet the limit exactly.
    EXPECT_EQ(fetch({root + "/feedback", HttpMethod::Post, std::string(kLongestFeedback + 1, 'x')}).status, 413);
    // The path climbs out of the news folder, and the answer must not reveal a file there.
    EXPECT_EQ(fetch({root + "/news/../../house.yaml"}).status, 404);
    for (const auto& news : ann->config->announcements) {
        EXPECT_TRUE(news->IsValidAnnouncement());
        const std::string picture = fetch({news->announcementLocBanner.at("loc_th")}).body;
        // The bytes with which a PNG file begins.
        EXPECT_TRUE(picture.starts_with("\x89PNG"));
        // Drawn once, and served as drawn.
        for (int again = 0; again < 3; ++again)
            EXPECT_EQ(fetch({news->announcementLocBanner.at("loc_th")}).body, picture);
    }
    // Four fetches of each picture, but one drawing: the count grows with the announcements and
    // not with the requests.
    EXPECT_EQ(server->GetWebSite().PicturesDrawn(), ann->config->announcements.size());
}

TEST_F(LocalAccounts, OnARealSocketTheNewsPicturesAreDrawnAsideAndServedTheSame) {
    const std::string address = ann->config->announcements.front()->announcementLocBanner.at("loc_th");
    std::optional<HttpResponse> inMemory;
    // The picture from the in-memory server is kept first, as the measure for the one that comes
    // through a real socket.
    HttpCall::Send(&scope, {address}, [&](const HttpResponse& response) { inMemory = response; });
    ASSERT_TRUE(RunUntil([&] { return inMemory.has_value(); }));

    Server real(7);
    ASSERT_TRUE(real.ListenOnLoopback());
    const auto& news = real.GetWorld().content.config.announcements;
    // Sized before the first request, since the callbacks write to their places by index. Each
    // callback holds its own copy of the index, because the loop has moved on by the time it runs.
    std::vector<std::optional<HttpResponse>> answers(news.size());
    for (size_t each = 0; each < news.size(); ++each) {
        HttpCall::Send(&scope, {news[each]->announcementLocBanner.at("loc_th")},
                       [&answers, each](const HttpResponse& response) { answers[each] = response; });
    }
    ASSERT_TRUE(
        RunLiveUntil([&] { return std::ranges::all_of(answers, [](auto& answer) { return answer.has_value(); }); }));
    EXPECT_EQ(answers.front()->body, inMemory->body);
    EXPECT_TRUE(std::ranges::all_of(answers, [](auto& answer) { return answer->body.starts_with("\x89PNG"); }));
    // The requests are all under way together, and still one drawing for each announcement has to
    // be enough.
    EXPECT_EQ(real.GetWebSite().PicturesDrawn(), news.size());
}

}  // namespace
}  // namespace Vantrel::Kestova::LocalServer
