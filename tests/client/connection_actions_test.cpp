/*
 * Runs flows of graph actions against a scripted server and checks the events they raise and the
 * values they write into their variables. Building a TestFlow already enters its state, so events
 * can come before the first Enter. Enter starts the actions again, Settle or RunFor lets replies
 * and time go by, and reading Events empties it, so each check sees what was raised since the one
 * before. Replies must be in place before the action that asks for them is settled.
 */
#include "client/debug_console.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/graph/helpers.h"
#include "platform/net/url.h"
#include "platform/render/renderer.h"
#include "platform/scene/input.h"
#include "platform/scene/world.h"
#include "support/client/client_test.h"
#include "ui/framework/localisation/localizable.h"

namespace Vantrel::Kestova {
namespace {

using Connection = ClientTest;
using Application = ClientTest;

class Discovery : public ClientTest {
protected:
    Discovery() {
        // Records each request as path and query, but looks the reply up by path alone. A path
        // without a page gets 404, so a test makes a service fail by leaving it out.
        server.network.answer = [this](const HttpRequest& request) {
            const auto url = Url::Parse(request.url);
            asked.push_back(url->path + "?" + url->query);
            return pages.ValueOr(url->path, {404});
        };
    }

    OrderedMap<std::string, HttpResponse> pages;
    std::vector<std::string> asked;
};

TEST_F(Discovery, ByLocationNeedsAnAddressInTheReply) {
    TestFlow flow(
        R"(GetServerIP: { requestURL: "http://scripted.test:3000/find", countryCode: "T&H", serverEnvironment: dev,
                                    serverIP: $server, onSuccess: FOUND, onError: FAIL })",
        "server: string");
    // Four requests are answered here. The one made when the flow was built finds no page and gets
    // 404, then come the HTML, the empty object and the address, hence three FAILs before FOUND.
    // Settling first in each pass lets the previous request finish before its page is replaced.
    for (const char* body : {"<html>", "{}", R"({"serverIp": "http://a:1"})"}) {
        server.Settle();
        pages["/find"] = {200, body};
        flow.Enter();
    }
    server.Settle();
    EXPECT_EQ(flow.Events() + " " + flow.Text("server"), "FAIL FAIL FAIL FOUND http://a:1");
    // The ampersand in the country code has to be escaped, or the rest of the code would be read
    // as another parameter.
    EXPECT_EQ(asked[0], "/find?location=T%26H&environment=dev");
}

TEST_F(Discovery, ByPingTakesTheFirstToAnswerAndFailsOnceWhenNoneDoes) {
    pages["/find"] = {200,
                      R"({"ips": ["http://down.test", "http://scripted.test:3000/a", "http://scripted.test:3000/b"]})"};
    ExpectError("Failed to reach any server url");
    TestFlow flow(R"(GetServerIPByPing: { requestURL: "http://scripted.test:3000/find", serverIP: $server,
                                          onSuccess: FOUND, onError: FAIL })",
                  "server: string");
    server.Settle();
    // A refusal with 400 still counts as reached, so /a wins over /b with its 200. The 404s of the
    // first run did not count.
    pages["/a"] = {400};
    pages["/b"] = {200};
    flow.Enter();
    server.Settle();
    EXPECT_EQ(flow.Events() + " " + flow.Text("server"), "FAIL FOUND http://scripted.test:3000/a");
}

TEST_F(Discovery, TheCountryComesFromTheFirstStepThatGivesOne) {
    const auto country = [&] {
        TestFlow flow("GetDeviceCountry: $code", "code: string");
        EXPECT_TRUE(RunUntil([&] { return flow.Finished(); }));
        return flow.Text("code");
    };
    Device::Facts().region = "TH";
    EXPECT_EQ(country(), "TH");
    Device::Facts().region = "";
    EXPECT_EQ(country(), "IV");
    // Without any service set, the fallback country is given without a request.
    EXPECT_TRUE(asked.empty());

    for (const std::string service : {"main", "firstEcho", "secondEcho", "lookup"}) {
        Settings::Set("countryServices." + service, "http://scripted.test:3000/" + service);
    }
    // The first service reports failure, and the first echo returns text that is no address, so it
    // must not end up in the lookup path. The second echo's address is used with its line break
    // removed. That makes four requests: main, two echoes and one lookup.
    pages = {{"/main/json/", {200, R"({"status": "fail"})"}},
             {"/firstEcho/", {200, "../../admin"}},
             {"/secondEcho/", {200, "10.0.0.7\n"}},
             {"/lookup/geolocate/10.0.0.7", {200, R"({"alpha2": "ID"})"}}};
    EXPECT_EQ(country(), "ID");
    EXPECT_EQ(asked.size(), 4);
    pages["/main/json/"].body = R"({"countryCode": "TW"})";
    EXPECT_EQ(country(), "TW");
}

TEST_F(Connection, MaintenanceIsToldInThePlayersLanguageAndAFailedCheckKeepsTheCache) {
    const auto status = Succeeded<model::ResponseServerStatus>();
    const auto section = status->responseConfigServerStatus = std::make_shared<model::ConfigServerStatus>();
    status->responseServerMaintenance = true;
    section->configLocMaintenanceMessage = {{"loc_en", "Back soon"}, {"loc_id", "Segera kembali"}};
    section->configMaintenanceEndDate = DateTime(2026, 1, 5, 14);
    server.Answer<model::RequestServerStatus>(status);
    Localizable::SetLanguage("loc_id");
    TestFlow flow(
        "CheckServerStatus: { trueEvent: LIVE, falseEvent: DOWN, maintenanceMessage: $text, maintenanceEndDate: $end }",
        "text: string, end: string");
    server.Settle();
    EXPECT_EQ(flow.Events() + " " + flow.Text("text"), "DOWN Segera kembali");
    EXPECT_EQ(FlowActions::Helpers::StringToDateTime(flow.Text("end")), section->configMaintenanceEndDate);

    // A refused check raises the falseEvent too, and the response cached by the first check must
    // survive it.
    server.Answer<model::RequestServerStatus>(Refused<model::ResponseServerStatus>("ERR_PROCESSING_ERROR"));
    flow.Enter();
    server.Settle();
    EXPECT_EQ(flow.Events(), "DOWN");
    EXPECT_TRUE(client->CacheConfigServerStatusResponse);
}

TEST_F(Connection, ReconnectionWarnsThenGivesUpAndANewSocketIsReportedToo) {
    server.network.Stop();
    server.Settle();
    TestFlow flow(R"(
- AttemptReconnection: { retry: 3, onSuccess: BACK, onSecondAttempt: SLOW, onError: FAIL }
- WaitUntilNetworkReconnected: { nonSilentThreshold: 3, maxRetryAttempts: 3, openReconnectingScreenEvent: SHOW,
                                 reconnectFailedEvent: LIMIT })");
    RunFor(60, 0.25);
    EXPECT_EQ(flow.Events(), "SLOW SHOW FAIL LIMIT");

    // Entering again while the server is still down raises FAIL alone; neither the slow warning
    // nor the reconnecting screen comes a second time.
    flow.Enter();
    RunFor(60, 0.25);
    EXPECT_EQ(flow.Events(), "FAIL");
    ASSERT_TRUE(server.network.ListenInMemory(ScriptedServer::kUrl));
    flow.Enter();
    server.Settle();
    EXPECT_EQ(flow.Events(), "BACK");
}

TEST_F(Connection, ALostLineAKickAndOurOwnDisconnectAreToldApart) {
    TestFlow watch("WaitUntilNetworkDisconnected: { finishEvent: OVER, reconnectEvent: LOST, errorCode: $why }",
                   "why: string");
    server.network.DropAll();
    // The client needs this time to connect again, since the kick below takes the first open
    // connection.
    RunFor(2);
    server.network.Connections().at(0)->Kick();
    server.Settle();
    EXPECT_EQ(watch.Events() + " " + watch.Text("why"), "LOST OVER transport close");

    TestFlow connect("ConnectToServer: CONNECTED");
    server.Settle();
    TestFlow disconnect("DisconnectFromServer: CLOSED");
    server.Settle();
    EXPECT_EQ(connect.Events() + " " + disconnect.Events(), "CONNECTED CLOSED");
}

TEST_F(Application, PausesReachAGraphOnlyWhileItsStateLasts) {
    TestFlow flow(R"(
- WaitForApplicationUnpause: NOTHING_TO_WAIT_FOR
- ApplicationPauseListener: { OnPausedEvent: AWAY, OnUnpausedEvent: BACK })");
    Step();
    World::Current().SetPaused(true);
    World::Current().SetPaused(false);
    // Once the state is left the listener is gone, so the pause after it adds no second AWAY.
    flow.Leave();
    World::Current().SetPaused(true);
    EXPECT_EQ(flow.Events(), "NOTHING_TO_WAIT_FOR AWAY BACK");
}

TEST_F(Application, TheDebugConsoleIsForListedPlayersAndOpensWithItsKeys) {
    LogIn();
    TestFlow check("CheckAllowDebugConsole: ALLOWED");
    EXPECT_EQ(check.Events(), "");
    Settings::SetList("debugConsole.allowList", {"ffffff", "a1b2c3"});
    check.Enter();
    EXPECT_EQ(check.Events(), "ALLOWED");

    TestFlow open("OpenDebugConsole");
    LogIn();
    LogIn();
    // Being allowed and logging in draw nothing; the console appears after Control and J are
    // pressed.
    EXPECT_TRUE(Renderer::BuildFrame().Items().empty());
    Input::Push({.type = InputEvent::Type::KeyDown, .key = Key::J, .control = true});
    Step();
    EXPECT_GT(Renderer::BuildFrame().Items().size(), 5);
}

}  // namespace
}  // namespace Vantrel::Kestova
