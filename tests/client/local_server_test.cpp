// The client's road from a cold start to a table, with no screen, against the local server.
#include "client/game_client.h"
#include "client/mail_controller.h"
#include "client/player_controller.h"
#include "client/quest_controllers.h"
#include "client/register.h"
#include "client/shop_controller.h"
#include "core/net/game_socket.h"
#include "localserver/server.h"
#include "match/match_controller.h"
#include "platform/device/settings.h"
#include "platform/graph/helpers.h"
#include "platform/graph/register.h"
#include "platform/net/memory_network.h"
#include "platform/vendors/notifications.h"
#include "support/client/game_start.h"
#include "support/engine_test.h"
#include "support/flow/test_flow.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Kestova {
namespace {

// The road from discovery to play, as a state machine whose events name the next state. A lost
// connection leads from Playing through Reconnect and LogInAgain back to Playing, and the device
// id kept in $id serves for both logins. Maintenance and Offline have no actions, so a session
// that gets there stays there. SLOW names no state: it is an event that tests look for to learn
// whether a second attempt was needed.
constexpr const char* kSession = R"(
variables: { discovery: string, server: string, id: string, message: string, until: string }
states:
  Discover:
    - GetSetting: { key: server.discoveryUrl, into: $discovery }
    - GetServerIPByPing: { requestURL: $discovery, serverIP: $server, onSuccess: to Connect, onError: to Offline }
  Connect:
    - CreateGameSocket: $server
    - ConnectToServer: { onConnected: to Status, onError: to Offline }
  Status:
    - CheckServerStatus:
        { trueEvent: to LogIn, falseEvent: to Maintenance, maintenanceMessage: $message, maintenanceEndDate: $until }
  LogIn:
    - GenerateDeviceLoginId: $id
    - RequestLogin: { loginToken: $id, loginVendor: guest, onSuccess: to Playing, onFail: to Offline }
  Playing:
    - WaitUntilNetworkDisconnected: { reconnectEvent: to Reconnect, finishEvent: to Offline }
  Reconnect:
    - AttemptReconnection: { onSuccess: to LogInAgain, onSecondAttempt: SLOW, onError: to Offline }
  LogInAgain:
    - AttemptReauthorization:
        { loginToken: $id, loginVendor: guest, OnReauthorisedEvent: to Playing, OnReauthoriseErrorEvent: to Offline }
  Maintenance: []
  Offline: []
)";

// Joins a real client to a local server over the in-memory network. The constructor starts the
// server but not the client, so that a test can first change settings or server data that the
// login is to bring along.
class AgainstLocalServer : public EngineTest {
protected:
    AgainstLocalServer() {
        // The actions are registered before a flow is built, since the flows name them in their
        // text.
        RegisterGraph(Registry::Current());
        RegisterClient(Registry::Current());
        MemoryNetwork::SetIsolated(true);
        StartServer();
    }

    void StartServer() {
        // emplace destroys the server that is there before it builds the next one, so calling this
        // again is a restart. The client is then pointed at the new server's address.
        server.emplace(7);
        server->ListenInMemory();
        LocalServer::PointClientAt(server->Address());
    }
    /// Starts the client afresh, and runs it up to that state.
    [[nodiscard]] bool Start(std::string_view state = "Playing") {
        // Session and client are both replaced here. References into the old client, such as its
        // Player, must not be used after a second Start().
        StartGameAfresh(session, client, kSession);
        return Reaches(state);
    }
    [[nodiscard]] bool Reaches(std::string_view state) {
        // The state is tested as it is now, so a state the session is already in counts as reached
        // at once.
        return RunUntil([&] { return session->State() == state; }, 40);
    }
    /// Runs an action that has `onSuccess: OK`, and gives its event and its `$error`.
    static std::string Outcome(const std::string& action) {
        // The event and the error are joined into one string. Success gives "OK" with an empty
        // error, while a refusal raises no named event and leaves the bare code, such as
        // "ERR_MAIL_NOT_FOUND".
        TestFlow flow(action, "error: string");
        RunFor(0.5);
        return flow.Events() + flow.Text("error");
    }

    // Members are destroyed in reverse order, so the client and the session go before the server
    // they talk to.
    std::optional<LocalServer::Server> server;
    std::optional<TestFlow> session;
    Ref<GameClient> client;
};

TEST_F(AgainstLocalServer, AGuestGetsAnAccountAndFindsItAgainAfterARestart) {
    ASSERT_TRUE(Start());
    const PlayerController& player = *client->Player;
    EXPECT_FALSE(player.Name().empty());
    EXPECT_TRUE(player.Level() > 0 && player.Chips() > 0 && player.Gems() > 0 && player.CurrentStamina() > 0);
    // The id is copied because the restart below replaces the client that player refers to.
    const std::string id = player.Id();
    StartServer();
    ASSERT_TRUE(Start());
    // Both the device login id and the server's account have to survive the restart for this to
    // match. The player is read through client again, not through the old reference.
    EXPECT_EQ(client->Player->Id(), id);
}

TEST_F(AgainstLocalServer, WithDiscoveryDownTheFallbackAddressIsUsed) {
    // The setting is changed before Start() because the flow reads it in its first state. In that
    // flow a failed ping goes to Offline, so reaching Playing means that the action itself found
    // another address.
    Settings::Set("server.discoveryUrl", "http://down.test/discover");
    EXPECT_TRUE(Start());
}

TEST_F(AgainstLocalServer, MaintenanceComesInThePlayersLanguageWithItsEnd) {
    server->Control({"maintenance", "on"});
    ASSERT_TRUE(Start("Maintenance"));
    // The text is copied, since the second Start() replaces the session that holds it.
    const std::string english = session->Text("message");
    Localizable::SetLanguage(Localizables::kThai);
    ASSERT_TRUE(Start("Maintenance"));
    EXPECT_FALSE(english.empty() || session->Text("message").empty());
    EXPECT_NE(session->Text("message"), english);
    // The end is compared with the server's clock, not the device's.
    EXPECT_GT(FlowActions::Helpers::StringToDateTime(session->Text("until")), GameSocket::ServerTime());
}

TEST_F(AgainstLocalServer, ADroppedConnectionComesBackLoggedInAndADeadServerIsGivenUp) {
    ASSERT_TRUE(Start());
    server->Control({"drop"});
    // Reconnect has to be awaited first. Right after the drop the session is still in Playing, and
    // waiting for that alone would succeed before anything had happened.
    ASSERT_TRUE(Reaches("Reconnect") && Reaches("Playing"));
    // No SLOW means that the first attempt succeeded. Reading the events also empties them, so a
    // SLOW found further down belongs to the second loss.
    EXPECT_EQ(session->Events().find("SLOW"), std::string::npos);
    EXPECT_EQ(Outcome("CheckAuthorized: { trueEvent: OK }"), "OK");

    server->Control({"stop"});
    // With the server stopped, the attempts go on past the second one, which raises SLOW, and then
    // end in Offline.
    EXPECT_TRUE(Reaches("Offline"));
    EXPECT_NE(session->Events().find("SLOW"), std::string::npos);
    EXPECT_FALSE(GameSocket::Current->Reconnecting());
}

TEST_F(AgainstLocalServer, AQueueIsRefusedCancelledAndAtLastSeated) {
    ASSERT_TRUE(Start());
    std::string refusal;
    client->OnJoinTableFailedEvent.Add(&scope, [&](const std::string& status) { refusal = status; });
    const auto queue = [&](int lobby) {
        // A true result tells that the request went out, not that the server accepted it: lobby 99
        // returns true as well and is refused afterwards. The steps let the answer arrive.
        EXPECT_TRUE(client->DoQueueMatch(lobby, model::Lobby::LobbyType::NORMAL_4P, 0, false, false));
        Step(5);
    };
    queue(99);
    EXPECT_EQ(refusal, "ERR_LOBBY_NOT_FOUND");
    queue(1);
    EXPECT_TRUE(client->DoCancelQueueMatch());
    // The long wait gives a seat that came in spite of the cancellation time to show up.
    RunFor(20, 0.25);
    EXPECT_FALSE(client->isQueueing || client->MatchController);
    queue(1);
    EXPECT_TRUE(RunUntil([&] { return client->MatchController && !client->MatchController->GameEnded(); }, 30));
}

TEST_F(AgainstLocalServer, MailsQuestsAchievementsAndTheLoginRewardAreClaimedAndARefusalIsTold) {
    // Progress is set before the login, so the player data that the client receives already holds
    // one quest and one achievement to claim.
    server->Control({"set", "playerQuestGroups.DAILY_QUESTS.quests.DAILY_WIN.questProgress", "2"});
    server->Control({"set", "playerAchievements.TOTAL_MATCHES_PLAYED.achievementProgress", "3"});
    ASSERT_TRUE(Start());
    const PlayerController& player = *client->Player;
    // The action text comes in with its brace still open, so that the events and the error output
    // can be added. The name of the error output is a parameter because the actions differ:
    // reasonFailed, error or errorReason.
    const auto claim = [](const std::string& action, const std::string& error) {
        return Outcome(action + ", onSuccess: OK, " + error + ": $error }");
    };
    ASSERT_EQ(player.Mails->NewMailCount(), 4) << "two with rewards, one about to expire, one without rewards";
    // Both amounts are taken before the first claim, so the sums further down cover everything
    // claimed since then.
    const int64_t chips = player.Chips(), gems = player.Gems();
    EXPECT_EQ(claim("RequestClaimSingleMail: { mailId: welcome", "reasonFailed"), "OK");
    EXPECT_EQ(player.Chips() - chips, 5000);
    EXPECT_EQ(player.Mails->NewMailCount(), 3);
    // Claiming the same mail again finds nothing, because a claimed mail is no longer in the box.
    EXPECT_EQ(claim("RequestClaimSingleMail: { mailId: welcome", "reasonFailed"), "ERR_MAIL_NOT_FOUND");
    EXPECT_EQ(claim("RequestClaimAllMail: { mailId: ALL", "reasonFailed"), "OK");
    EXPECT_EQ(player.Mails->NewMailCount(), 0);

    ASSERT_EQ(player.Quests->unclaimedTotalQuests(), 1);
    const std::string quest = "RequestClaimSingleQuest: { groupId: DAILY_QUESTS, questId: DAILY_WIN";
    EXPECT_EQ(claim(quest, "error"), "OK");
    EXPECT_EQ(player.Quests->unclaimedTotalQuests(), 0);
    EXPECT_EQ(claim(quest, "error"), "ERR_QUEST_REWARD_ALREADY_CLAIMED");
    ASSERT_EQ(player.Achievements->unclaimedAchievements(), 1);
    EXPECT_EQ(claim("RequestClaimAchievement: { achievementType: TOTAL_MATCHES_PLAYED", "error"), "OK");
    EXPECT_EQ(player.Achievements->unclaimedAchievements(), 0);
    // Gems are compared before the login reward is claimed, so the 30 come from the mails, the
    // quest and the achievement.
    EXPECT_EQ(player.Gems() - gems, 20 + 5 + 5);

    const std::string card = "RequestClaimForLoginReward: { loginRewardGroupId: WEEKLY_LOGIN";
    EXPECT_EQ(claim(card, "reasonFailed"), "OK");
    // The total since the start is 9500 chips, including the 5000 of the welcome mail that were
    // checked above.
    EXPECT_EQ(player.Chips() - chips, 5000 + 2500 + 2000);
    // The claim is recorded in the player's own data, and with one entry there the second try is
    // turned down.
    EXPECT_EQ(player.Model()->playerLoginRewards.at("WEEKLY_LOGIN")->loginRewardRecurrenceClaimed.size(), 1);
    EXPECT_EQ(claim(card, "reasonFailed"), "ERR_NOT_QUALIFIED");

    EXPECT_EQ(claim("RequestRedemption: { redemptionCode: kestova", "errorReason"), "OK");
    EXPECT_EQ(client->LastClaimedRedemptionRewards.size(), 3);
    // A used code and an unknown one are refused with different errors, so a player can be told
    // which it was.
    EXPECT_EQ(claim("RequestRedemption: { redemptionCode: kestova", "errorReason"), "ERR_REDEMPTION_PLAYER_CLAIMED");
    EXPECT_EQ(claim("RequestRedemption: { redemptionCode: NOPE", "errorReason"), "ERR_REDEMPTION_CODE_INVALID");
}

TEST_F(AgainstLocalServer, AMailReminderIsStillPlannedMinutesLater) {
    auto& notifications = Vendors::Notifications::Current();
    notifications.Initialize();
    // A fixed zone with no offset keeps the expiry written below from depending on the machine
    // that runs the test.
    TimeZone::SetFixed(TimeSpan::Zero());
    // The time is written in UTC and marked +0000. Five hours ahead leaves the mail unexpired,
    // with its reminder still to come, throughout the run.
    const std::string expiry = DateTime::UtcNow().AddHours(5).ToString("yyyy-MM-ddTHH:mm:ss.fff") + "+0000";
    server->Control({"set", "playerMails.welcome.mailExpiryDate", "{\"$date\": \"" + expiry + "\"}"});
    ASSERT_TRUE(Start());
    // Another part's notification, which the mailbox's rebuilds leave alone.
    notifications.Schedule(3600, {PlayerController::kStaminaNotificationId, "Max Stamina", "Full"});
    // Both notifications must be there: the mail reminder shows that rebuilding puts it back, the
    // stamina one that rebuilding clears no more than the mailbox's own.
    const auto planned = [&] {
        return notifications.Scheduled().contains(PlayerController::kStaminaNotificationId) &&
               notifications.Scheduled().contains(MailController::kExpiryNotificationIds + 1);
    };
    EXPECT_TRUE(planned());
    // Steps of 0.5 make 300 updates, enough for a reminder that is lost in a later rebuild to be
    // noticed.
    RunFor(150, 0.5);
    EXPECT_TRUE(planned());
}

TEST_F(AgainstLocalServer, TheProfileChanges) {
    // The border and the sparkles are granted before the login, since the test equips them
    // afterwards.
    server->Control({"set", "playerBorders", R"({"default": 1, "gold": 1})"});
    server->Control({"set", "playerSparkles", R"({"stars": 1})"});
    ASSERT_TRUE(Start());
    const auto change = [](const std::string& opening) {
        return Outcome(opening + ", onSuccess: OK, errorReason: $error }");
    };
    EXPECT_EQ(change("RequestSetName: { username: Robin"), "OK");
    EXPECT_EQ(change("RequestSetAvatar: { avatar: avatar_24"), "ERR_AVATAR_NOT_UNLOCKED");
    EXPECT_EQ(change("RequestSetAvatar: { avatar: avatar_5"), "OK");
    EXPECT_EQ(change("RequestSetFrame: { frame: gold"), "OK");
    EXPECT_EQ(change("RequestSetSparkle: { sparkle: stars"), "OK");
    const PlayerController& player = *client->Player;
    // Joining the four values checks them in one go: Robin, avatar_5, gold and stars. The refused
    // avatar_24 must not appear.
    EXPECT_EQ(player.Name() + player.Avatar() + player.EquippedBorder() + player.EquippedSparkle(),
              "Robinavatar_5goldstars");
    // An empty sparkle is a valid choice and takes the current one off.
    EXPECT_EQ(change("RequestSetSparkle: { sparkle: ''"), "OK");
    EXPECT_EQ(player.EquippedSparkle(), "");
}

TEST_F(AgainstLocalServer, AGemItemIsPaidForOnceItsSummaryIsConfirmedAndPopUpsComeBestFirst) {
    server->Control({"set", "playerLevel", "5"});
    ASSERT_TRUE(Start());
    // Reaching Playing doesn't promise that the shop has its offers yet, so the test waits until
    // the item is listed.
    ASSERT_TRUE(
        RunUntil([&] { return client->Shop && client->Shop->AllCurrencyExchanges.contains("GEMS_FOR_CHIPS_1"); }));
    const PlayerController& player = *client->Player;
    const int64_t chips = player.Chips(), gems = player.Gems();
    EXPECT_EQ(
        Outcome("RequestBuyItem: { exchangeId: GEMS_FOR_CHIPS_1, iapReceipt: '', onSuccess: OK, errorCode: $error }"),
        "OK");
    // The purchase has succeeded, but the balance shown stays as it was until
    // UpdateWithPurchasedItem() applies it. Calling that too early would show the chips before the
    // summary is confirmed.
    EXPECT_EQ(player.Chips(), chips);
    client->Shop->UpdateWithPurchasedItem();
    EXPECT_GE(player.Chips(), chips + 10000);
    EXPECT_EQ(player.Gems(), gems - 20);

    TestFlow popups("GetExchangeToPopup: { onlyPopupPacks: false, exchangeId: $id }", "id: string");
    // The first offer is copied, because entering the flow again writes the next one into the same
    // variable.
    std::string offered = popups.Text("id");
    popups.Enter();
    offered += " " + popups.Text("id");
    EXPECT_EQ(offered, "IAP_STARTER_PACK GEMS_FOR_CHIPS_2");
}

TEST_F(AgainstLocalServer, ASocialLoginIsBoundAndUnboundAndARefusalLeavesReconnectionWorking) {
    ASSERT_TRUE(Start());
    const std::string unbind =
        "RequestUnbindLogin: { loginVendor: fb, loginUserIdFB: 77, loginTokenFB: test-token-77, onSuccess: OK, "
        "errorCode: $error }";
    // Nothing is bound yet, so the server refuses. The drop that follows shows that the refused
    // vendor's details haven't replaced the guest login used to reconnect.
    EXPECT_EQ(Outcome(unbind), "ERR_PLAYER_NOT_FOUND");
    server->Control({"drop"});
    ASSERT_TRUE(Reaches("Reconnect") && Reaches("Playing"));

    EXPECT_EQ(
        Outcome("RequestBindLogin: { existingPlatform: guest, existingUserId: '" + session->Text("id") +
                "', loginVendor: fb, loginUserId: 77, loginToken: test-token-77, onSuccess: OK, errorCode: $error }"),
        "OK");
    // The guest login stays beside the new one, which makes two platforms, and the same unbind
    // text that was refused before now succeeds.
    EXPECT_EQ(client->Player->Model()->playerLoginPlatforms.size(), 2);
    EXPECT_EQ(Outcome(unbind), "OK");
}

}  // namespace
}  // namespace Vantrel::Kestova
