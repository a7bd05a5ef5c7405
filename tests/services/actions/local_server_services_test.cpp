// The services' graphs against the local server: the start with a service down, paid purchases that the server credits
// once, also when a run did not see them through, rewarded ads that the server pays for, the push token and feedback.
#include "client/game_client.h"
#include "client/player_controller.h"
#include "client/register.h"
#include "client/shop_controller.h"
#include "localserver/server.h"
#include "localserver/world.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/device/profile.h"
#include "platform/graph/register.h"
#include "platform/net/memory_network.h"
#include "platform/vendors/local/stand_in.h"
#include "platform/vendors/sheet.h"
#include "services/analytics/firebase_service.h"
#include "services/purchases/iap_manager.h"
#include "services/register.h"
#include "services_test.h"
#include "support/client/game_start.h"
#include "support/engine_test.h"
#include "support/flow/test_flow.h"

namespace Vantrel::Kestova {
namespace {

// The road of a start: the services, the server, the login, and what the services do once the player is known.
constexpr const char* kSession = R"(
variables: { discovery: string, server: string, id: string, playerId: string }
states:
  Services: [Run: { flow: services/start, on: { DONE: to Discover } }]
  Discover:
    - GetSetting: { key: server.discoveryUrl, into: $discovery }
    - GetServerIPByPing: { requestURL: $discovery, serverIP: $server, onSuccess: to Connect, onError: to Offline }
  Connect:
    - CreateGameSocket: $server
    - ConnectToServer: { onConnected: to LogIn, onError: to Offline }
  LogIn:
    - GenerateDeviceLoginId: $id
    - RequestLogin: { loginToken: $id, loginVendor: guest, onSuccess: to Known, onFail: to Offline }
  Known:
    - GetPlayerId: $playerId
    - Run: { flow: services/after_login, in: { playerId: $playerId }, on: { DONE: to Playing } }
  Playing: []
  Offline: []
)";

// The server is a member that lives through the whole test, while Start replaces the session and
// the client. Accounts and credited transactions therefore survive a simulated kill, and so do the
// collected toasts.
class AgainstLocalServer : protected AnswersSheets, public EngineTest {
protected:
    AgainstLocalServer() {
        // The actions have to be registered before a flow that names them can run.
        RegisterGraph(Registry::Current());
        RegisterClient(Registry::Current());
        RegisterServices(Registry::Current());
        MemoryNetwork::SetIsolated(true);
        // The server listens first, so that its address exists when the client is pointed at it.
        server.ListenInMemory();
        LocalServer::PointClientAt(server.Address());
        Device::ListenForToasts(&scope, [this](const Device::ToastRequest& toast) { toasts.push_back(toast.text); });
    }

    /// Starts the game afresh, as after a kill, and plays until it is logged in and the services are through.
    void Start() {
        StartGameAfresh(session, client, kSession);
        // The limit of 60 seconds leaves room for a service that stalls during the start. On a
        // timeout the message names the state that was reached, such as Offline.
        ASSERT_TRUE(RunUntil([&] { return session->State() == "Playing"; }, 60)) << session->State();
    }

    /// Runs a graph to its end, and gives its result.
    std::string Run(const std::string& flow, const std::string& in = "exchangeId: IAP_GEMS_2") {
        return RunGraph(flow, in);
    }

    // Reads the client's own copy, which can lag behind what the server has credited.
    [[nodiscard]] int64_t Gems() const { return client->Player->Gems(); }
    /// What the server holds of the player: the store's transactions that it has credited.
    [[nodiscard]] size_t Credited() {
        // The lookup throws for an unknown id, so the player has to be logged in first.
        return server.GetWorld().accounts.All().at(client->Player->Id()).transactions.size();
    }
    // Purchases stay in this list from payment until the store is told that they are finished, so
    // 0 means that nothing is left to replay.
    [[nodiscard]] static size_t Pending() { return IAP::IAPManager::Current->PendingProducts().size(); }

    LocalServer::Server server{7};
    std::optional<TestFlow> session;
    Ref<GameClient> client;
    std::vector<std::string> toasts;
};

TEST_F(AgainstLocalServer, APaidPackIsSoldAtItsLocalPriceAndCreditedOnce) {
    Start();
    const int64_t gems = Gems();
    EXPECT_EQ(Run("purchase", "exchangeId: IAP_GEMS_2"), "BOUGHT");
    EXPECT_EQ(prices, std::vector<std::string>{"USD 4.99"});
    // The server has credited the pack by now, but the client holds the new record back until
    // UpdateWithPurchasedItem applies it.
    EXPECT_EQ(Gems(), gems) << "the new record waits for the purchase summary";
    client->Shop->UpdateWithPurchasedItem();
    EXPECT_EQ(Gems(), gems + 450);
    EXPECT_EQ(Credited(), 1);
    EXPECT_EQ(Pending(), 0);
    EXPECT_TRUE(toasts.empty());

    // A second start would replay anything still pending, so an unchanged balance shows that the
    // purchase was really finished.
    Start();
    EXPECT_EQ(Gems(), gems + 450) << "nothing is replayed at the next start";
}

TEST_F(AgainstLocalServer, ACancelledSheetIsToldAndTheNextPurchaseIsCreditedOnce) {
    Start();
    const int64_t gems = Gems();
    // The next purchase sheet is answered with a cancel. The error that this logs has to be
    // announced before the run.
    answers[SheetKind::Purchase] = false;
    ExpectError("UserCancelled");
    EXPECT_EQ(Run("purchase"), "FAILED");
    EXPECT_EQ(toasts, std::vector<std::string>{"services.purchase.cancelled"});
    EXPECT_EQ(Gems(), gems);

    // The same pack is bought again at once, so a cancelled attempt must not block the product or
    // leave something pending that would be credited as well.
    answers[SheetKind::Purchase] = true;
    EXPECT_EQ(Run("purchase"), "BOUGHT");
    client->Shop->UpdateWithPurchasedItem();
    EXPECT_EQ(Gems(), gems + 450);
    EXPECT_EQ(Credited(), 1);
    EXPECT_EQ(Pending(), 0);
}

TEST_F(AgainstLocalServer, AFailedPaymentOrAStoreThatIsDownIsToldAndCreditsNothing) {
    Start();
    const int64_t gems = Gems();
    SetOutcome(ServiceStep::purchase, Outcome::fail);
    ExpectError("PaymentDeclined");
    EXPECT_EQ(Run("purchase"), "FAILED");
    // This exchange is not on sale, so the run ends before any payment and gives the second toast,
    // unavailable instead of failed.
    EXPECT_EQ(Run("purchase", "exchangeId: NOT_SOLD"), "FAILED");
    EXPECT_EQ(toasts, (std::vector<std::string>{"services.purchase.failed", "services.purchase.unavailable"}));
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Pending(), 0);
}

// Killed after the store took the money: before the server heard of it, or after it credited the pack but before the
// store was told. Either way the next start credits the pack once and finishes the purchase.
TEST_F(AgainstLocalServer, APurchaseThatARunDidNotSeeThroughIsFinishedByTheNextStart) {
    Start();
    const int64_t gems = Gems();
    // From here the server stays silent, so the store can take the money while the request for the
    // credit gets no reply.
    server.Control({"silent", "on"});
    // Held in an optional so that the flow can be dropped halfway, as a kill would do.
    auto unheard = std::make_optional<TestFlow>("Run: { flow: services/purchase, in: { exchangeId: IAP_GEMS_2 } }");
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Sheet::Find(SheetKind::Purchase)); }));
    Sheet::Find(SheetKind::Purchase)->Answer(true);
    // Half a second lets the payment go through and the purchase become pending.
    RunFor(0.5);
    // The flow has to go before the server speaks again, otherwise it could finish the purchase
    // itself and leave nothing for the next start.
    unheard.reset();
    server.Control({"silent", "off"});
    EXPECT_EQ(Credited(), 0);
    EXPECT_EQ(Pending(), 1);

    // The start finds the pending purchase, has it credited and tells the player with one toast.
    // Toasts are not cleared between starts, so the list covers the whole test.
    Start();
    EXPECT_EQ(Gems(), gems + 450);
    EXPECT_EQ(Credited(), 1);
    EXPECT_EQ(Pending(), 0);
    EXPECT_EQ(toasts, std::vector<std::string>{"services.purchase.restored"});

    // The second kind of kill: this flow pays and has the server credit the pack, but contains no
    // step that tells the store. The purchase thus stays pending although it is already credited.
    TestFlow unconfirmed(R"(
variables: { receipt: string }
states:
  Pay: [InitiatePurchase: { productId: IAP_GEMS_1, receipt: $receipt, onSuccess: to Credit }]
  Credit: [RequestBuyItem: { exchangeId: IAP_GEMS_1, iapReceipt: $receipt, onSuccess: to Killed }]
  Killed:
)");
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Sheet::Find(SheetKind::Purchase)); }));
    Sheet::Find(SheetKind::Purchase)->Answer(true);
    ASSERT_TRUE(RunUntil([&] { return unconfirmed.State() == "Killed"; }));
    EXPECT_EQ(Credited(), 2);
    EXPECT_EQ(Pending(), 1);

    Start();
    // The 80 belong to IAP_GEMS_1 and were credited before the restart. The replay sends the same
    // transaction again, so the count stays at 2 while the pending purchase is cleared.
    EXPECT_EQ(Gems(), gems + 450 + 80) << "the replay of a credited purchase credits nothing more";
    EXPECT_EQ(Credited(), 2);
    EXPECT_EQ(Pending(), 0);
}

// Builds on the local server fixture, so each case runs the whole way from the services' start to
// the login, not just the start graph.
class AServiceDown : public AgainstLocalServer, public testing::WithParamInterface<std::tuple<ServiceStep, Outcome>> {};

TEST_P(AServiceDown, StillLetsThePlayerIn) {
    const auto [step, outcome] = GetParam();
    SetOutcome(step, outcome);
    if (step == ServiceStep::billingStart && outcome == Outcome::fail)
        ExpectError("IAP Manager: Initialization failed");
    // The check is inside Start: the session has to reach Playing in time with the chosen service
    // failed or stalled.
    Start();
    EXPECT_FALSE(client->Player->Id().empty());
}

INSTANTIATE_TEST_SUITE_P(Each, AServiceDown,
                         testing::Combine(testing::Values(ServiceStep::analytics, ServiceStep::adStart,
                                                          ServiceStep::socialStart, ServiceStep::billingStart),
                                          testing::Values(Outcome::fail, Outcome::stall)));

TEST_F(AgainstLocalServer, TheServerHoldsThePushTokenThatNoLogShows) {
    Start();
    const std::string token = FirebaseIntegration::FirebaseService::FCMToken();
    // An empty token would make the comparison below pass without proving anything.
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(server.GetWorld().accounts.All().at(client->Player->Id()).player->playerFCMToken, token);
    // The token is looked for in the log and must not occur there once.
    EXPECT_EQ(Logged(token), 0);
}

// The server pays for a watched ad; the next ad can be watched once the stock has refilled.
TEST_F(AgainstLocalServer, AWatchedAdIsRewardedByTheServerAndAnotherFollows) {
    Start();
    // The offers arrive after the login, so the shop has to be filled before an action can look
    // for one.
    ASSERT_TRUE(RunUntil([&] { return client->Shop && client->Shop->AllCurrencyExchanges.contains("IAP_GEMS_1"); }));
    // Finds an offer and requests it in one sequence, so the id found is the id claimed. A refusal
    // would show as REFUSED followed by its error code, which makes the comparison fail with the
    // reason in it.
    const auto claim = [](const std::string& find, const std::string& request) {
        TestFlow flow("[" + find + ", " + request +
                          ": { exchangeId: $id, iapReceipt: '', updatePlayerOnSuccess: true, " +
                          "onSuccess: OK, onFail: REFUSED, errorCode: $error }]",
                      "id: string, forTournament: bool, error: string");
        RunFor(1);
        return flow.Text("id") + " " + flow.Events() + flow.Text("error");
    };
    EXPECT_EQ(Run("watch_ad", ""), "REWARDED");
    EXPECT_EQ(claim("GetAdsForRewardExchangeInfo: $id", "RequestRandomItem"), "WATCH_AD_FOR_REWARDS OK");

    // Taken after the first claim, so that the difference below comes from the win boost claim
    // alone.
    const int64_t tokens = client->Player->WinBoostTokens();
    EXPECT_EQ(Run("watch_ad", ""), "REWARDED");
    // The variable forTournament is never set and stays false, which selects the offer for
    // ordinary matches.
    EXPECT_EQ(
        claim("GetAdsForWinBoostExchangeId: { forTournament: $forTournament, exchangeId: $id }", "RequestBuyItem"),
        "WATCH_AD_FOR_CHIP_BOOST_TOKEN OK");
    EXPECT_EQ(client->Player->WinBoostTokens(), tokens + 1);

    const auto kind = [](const std::string& id) {
        TestFlow flow("IsRewardedAds: { exchangeId: " + id + ", isAds: ADS, isNotAds: NOT_ADS }");
        return flow.Events();
    };
    EXPECT_EQ(kind("WATCH_AD_FOR_REWARDS") + " " + kind("IAP_GEMS_1"), "ADS NOT_ADS");
}

TEST_F(AgainstLocalServer, FeedbackReachesTheServersFormWithItsSixFields) {
    Start();
    // The flow is stopped as soon as it has sent the form, so the request has to finish without
    // it. The wait below is for the file that the server writes.
    TestFlow("SendToGoogle: { acctId: a1, likeGame: true, rating: 5, feedback: 'Nice & quick' }").Stop();
    ASSERT_TRUE(RunUntil([] { return Files::Read(Profile::Path("feedback.txt")).has_value(); }));
    const std::string form = Files::Read(Profile::Path("feedback.txt")).value();
    // The values are percent-encoded: the space becomes %20 and the ampersand %26, which would
    // otherwise split the feedback into two fields. The flag true is sent as Yes.
    for (const std::string& field : std::vector<std::string>{
             "entry.2095379672=a1", "entry.1438718003=Yes", "entry.2005029646=5", "entry.957252508=Nice%20%26%20quick",
             "entry.1127698096=" + Device::Facts().version, "entry.1655823153=" + Device::Facts().platformName})
        EXPECT_NE(form.find(field), std::string::npos) << field << " in " << form;
}

}  // namespace
}  // namespace Vantrel::Kestova
