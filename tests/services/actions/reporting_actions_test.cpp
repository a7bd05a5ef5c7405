/*
 * Runs the reporting, push, notification, remote log, purchase, feedback and deep link actions in
 * small flow graphs and checks what they leave behind. Evidence comes from files under the
 * profile's reports folder, from counted log lines, from toasts and from what the scripted server
 * received. Outcomes and settings are changed between entries of the same graph, so the order of
 * the statements is part of each test. TestFlow enters its graph on construction, and Enter() runs
 * it again.
 */
#include "core/model/requests.h"
#include "core/model/responses.h"
#include "platform/base/time.h"
#include "platform/content/catalog.h"
#include "platform/device/preferences.h"
#include "platform/graph/helpers.h"
#include "platform/vendors/notifications.h"
#include "services/analytics/firebase_service.h"
#include "services_test.h"

namespace Vantrel::Kestova {
namespace {

using FirebaseIntegration::FirebaseService;
using ReportingTest = ServicesTest;

TEST_F(ReportingTest, ReportsAreDroppedBeforeTheStartAndInADevelopmentBuild) {
    SetOutcome(ServiceStep::analytics, Outcome::fail);
    TestFlow start("FirebaseInitAction: { onSuccess: UP, onError: DOWN, errorCode: $error }", "error: string");
    Step();
    FirebaseService::LogEvent("early");
    SetOutcome(ServiceStep::analytics, Outcome::succeed);
    // Events() gives what was raised since it was last read. Nothing reads it between the two
    // entries, so the failed and the successful start both show up below.
    start.Enter();
    Step();
    EXPECT_EQ(start.Events(), "DOWN UP");
    EXPECT_EQ(start.Text("error"), "UnavailableOther");

    FirebaseService::LogEvent("typed", {{"position", 3}, {"auto", true}});
    // Parameters pair up with values by position, and a repeated name keeps its first place but
    // takes the last value: a=1, b=2, a=3 becomes "a=3 b=2", while c has no value and is dropped.
    // A property without a value writes nothing.
    TestFlow reports(R"(
        - LogAnalyticEvent_Multiple: { eventName: many, parameters: [a, b, a, c], values: [1, 2, 3] }
        - LogAnalyticEvent_2: { eventName: two, param1: a, value1: 1, param2: a, value2: 2 }
        - SetUserProperty: { propName: half }
        - SetUserId: ann)");
    // This must come after the reports above, since from here on events are dropped.
    Settings::Set("developmentBuild", "true");
    FirebaseService::LogEvent("development");
    EXPECT_EQ(Report("analytics.log"),
              "event typed position=3 auto=True\nevent many a=3 b=2\nevent two a=2\nuser ann\n");
    // The user id goes to both logs, the events only to the analytics log.
    EXPECT_EQ(Report("crash.log"), "user ann\n");
}

TEST_F(ReportingTest, ThePushTokenRequestAnswersOnceAndKeepsTheTokenOutOfTheLog) {
    LogIn();
    TestFlow flow("RequestSetFCMToken: { onSuccess: OK, onError: ERROR, errorReason: $reason }", "reason: string");
    const auto outcome = [&] { return flow.Events() + " " + flow.Text("reason"); };
    // The first entry came before the start graph had run, so it fails at once, without asking the
    // server.
    EXPECT_EQ(outcome(), "ERROR FCM not initialized yet!");
    RunGraph("start");

    flow.Enter();
    // The server has no answer scripted yet, so the wait ends in the time-out.
    RunFor(30, 0.1);
    EXPECT_EQ(outcome(), "ERROR ERR_TIMEOUT");

    player->playerFCMToken = FirebaseService::FCMToken();
    const auto reply = WithPlayer<model::ResponseSetFCMToken>();
    server.Answer<model::RequestSetFCMToken>(reply);
    flow.Enter();
    // Running on past the time-out that struck before shows that an answered request does not
    // report a second time: the events stay at a single OK.
    RunFor(30, 0.1);
    EXPECT_EQ(flow.Events(), "OK");
    EXPECT_EQ(server.Received<model::RequestSetFCMToken>().back()->requestPlayerFCMToken, FirebaseService::FCMToken());
    EXPECT_EQ(Logged(FirebaseService::FCMToken()), 0);

    // The server holds this same reply object, so clearing the status changes its next answer. The
    // reason comes out empty, which also shows that ERR_TIMEOUT is not left over.
    reply->responseStatus = std::nullopt;
    flow.Enter();
    server.Settle();
    EXPECT_EQ(outcome(), "ERROR ");
}

TEST_F(ReportingTest, NotificationsComeOnTimeUnlessCancelledOrPast) {
    const auto in = [](double seconds) {
        return FlowActions::Helpers::DateTimeToString(DateTime::Now().AddSeconds(seconds));
    };
    // "unstarted" is posted ahead of the initialization and never appears. "garbled" has no
    // readable time, and "cancelled" is withdrawn in the same graph that schedules it.
    TestFlow flow(fmt::format(R"(
        - PostLocalNotification: {{ title: unstarted }}
        - InitializePushNotification
        - ScheduleLocalNotification: {{ title: two, notificationId: 1, timestamp: "{}" }}
        - ScheduleLocalNotification: {{ title: four, notificationId: 2, timestamp: "{}" }}
        - ScheduleLocalNotification: {{ title: garbled, notificationId: 3, timestamp: soon }}
        - ScheduleLocalNotification: {{ title: cancelled, notificationId: 4, scheduleMode: Delay, delay: 1 }}
        - CancelNotifications: [4])",
                              in(2.5), in(3.5)));
    // The checks fall at 1.9, 3.9 and 4.1 seconds. The first is past the one-second delay of the
    // cancelled notification; the other two show that a date 3.5 seconds ahead is delivered around
    // the fourth second.
    RunFor(1.9);
    EXPECT_TRUE(toasts.empty());
    RunFor(2);
    EXPECT_EQ(toasts, std::vector<std::string>{"two"});
    RunFor(0.2);
    EXPECT_EQ(toasts.size(), 2);
    EXPECT_TRUE(Vendors::Notifications::Current().Scheduled().empty());
}

TEST_F(ReportingTest, ADatedNotificationNeedsARealDate) {
    Vendors::Notifications::Current().Initialize();
    // Only the second entry is a date: 30 February does not exist, the third has no date at all,
    // and the fourth has fields at the limit of int, which must not overflow into something valid.
    for (const char* fields :
         {"notificationID: 1, year: 2027, month: 2, day: 30", "notificationID: 2, year: 2200, month: 1, day: 1",
          "notificationID: 3",
          "notificationID: 4, year: 2147483647, month: 2147483647, day: 2147483647, hour: 2147483647"}) {
        Catalog::Adopt(Catalog::ReadDataAsset(
            Data::Parse(fmt::format("{{ type: ScheduledNotificationScriptable, {} }}", fields), "test")));
    }
    const auto& scheduled = Vendors::Notifications::Current().Scheduled();
    ASSERT_EQ(scheduled.size(), 1);
    // The year 2200 lies further off than INT32_MAX seconds, about 68 years, so a delay kept in 32
    // bits would fail here. The product is widened first for the same reason.
    EXPECT_GT(scheduled.at(2).unixMilliseconds - Time::UnixMilliseconds(), int64_t{INT32_MAX} * 1000);
}

TEST_F(ReportingTest, TheRemoteLogCreatesItsStreamAndRecoversItsToken) {
    Settings::Set("remoteLog.secretAccessKey", "KEY-THAT-STAYS-SECRET");
    TestFlow flow("LogCloudWatch: { logGroup: ../group, messageList: [one, ''] }");
    EXPECT_EQ(Logged("no player is logged in"), 1);
    LogIn();
    flow.Enter();
    EXPECT_EQ(Logged("Log Stream for user has been created"), 1);
    // Overwriting the stored token makes the next entry be refused once, after which it has to
    // recover by itself.
    Preferences::SetString("CloudWatchSequence", "stale");
    flow.Enter();
    EXPECT_EQ(Logged("Invalid token"), 1);
    SetOutcome(ServiceStep::remoteLog, Outcome::stall);
    flow.Enter();

    EXPECT_TRUE(flow.Finished());
    // The group name is escaped, so "../group" stays one folder below remote instead of climbing
    // out of it. The file is named after the player's id. Four line ends fit two deliveries of the
    // two messages, the empty one included.
    const std::string lines = Report("remote/%2E%2E%2Fgroup/a1b2c3.log");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 4);
    EXPECT_EQ(Logged("KEY-THAT-STAYS-SECRET"), 0);
}

TEST_F(ReportingTest, AnUnreadableReceiptIsSkippedAndOnlyGooglePlaysIsAttached) {
    // The unreadable receipt suppresses its whole event, while the Huawei one only loses the
    // attachment. A missing currency is written as empty and a missing price as 0.
    TestFlow flow(R"(
        - SendPurchaseStandardEvent: { name: a, receipt: garbage }
        - SendPurchaseStandardEvent: { name: b, currency: EUR, price: 4.99, receipt: '{"Store":"Huawei"}' }
        - SendPurchaseStandardEvent: { name: c, receipt: '{"Store":"GooglePlay","Payload":"{\"json\":\"x\"}"}' })");
    EXPECT_EQ(Report("attribution.log"),
              "Purchase name=b currency=EUR price=4.99\nPurchase name=c currency= price=0 (with receipt)\n");
}

TEST_F(ReportingTest, FeedbackReachesTheEndpointEvenAfterItsGraphHasEnded) {
    std::string body;
    server.network.answer = [&](const HttpRequest& request) {
        body = request.body;
        return HttpResponse{200};
    };
    Settings::Set("feedback.endpoint", std::string(ScriptedServer::kUrl) + "/form");
    // The graph is stopped before the server settles, so the request must not depend on it. The &
    // and = in the text have to arrive escaped, or they would split the form into further fields.
    TestFlow("SendToGoogle: { acctId: a1, likeGame: false, rating: 4, feedback: 'x&y=z' }").Stop();
    server.Settle();
    EXPECT_EQ(body,
              "entry.2095379672=a1&entry.1438718003=No&entry.2005029646=0&entry.957252508=x%26y%3Dz&entry.1127698096=" +
                  Device::Facts().version + "&entry.1655823153=" + Device::Facts().platformName);
    EXPECT_EQ(Logged("sent feedback successfully"), 1);
}

TEST_F(ReportingTest, TheLaunchLinkIsLogged) {
    // The link is set before the graph is built, because the action reads it when it runs. The raw
    // query keeps its escapes; the separate values are decoded, so A%20B becomes "A B".
    Device::LaunchLink() = "kestova://room?code=A%20B&seat=2";
    Build("DeepLinkInit: {}");
    Step(3);
    for (const char* line : {"raw query string: code=A%20B&seat=2", "code A B", "seat 2"})
        EXPECT_EQ(Logged(line), 1) << line;
}

}  // namespace
}  // namespace Vantrel::Kestova
