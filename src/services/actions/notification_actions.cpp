// Local notifications and the push token, for the graphs.
#include "client/game_client.h"
#include "core/model/message.h"
#include "platform/base/log.h"
#include "platform/graph/helpers.h"
#include "services/actions/service_actions.h"
#include "services/analytics/firebase_service.h"
#include "services/notifications/scheduled_notification.h"

namespace Vantrel::Kestova::Action {
namespace {

using FirebaseIntegration::FirebaseService;
using Vendors::Notifications;

NAMED_ENUM(ScheduleMode, Delay, Timestamp);

/// Does nothing until the notification service has started.
class NotificationAction : public ServiceAction {
    // The work of the derived action. It is called only with a started service, so it need not
    // test that itself.
    virtual void Use(Notifications& service) = 0;
    // Final, so that no derived action can go round the test; they override `Use` instead.
    void Work() final {
        if (Notifications::Current().IsInitialized()) Use(Notifications::Current());
    }
};

// Can only ever write true. Before the service has started `Use` is not called and the variable
// keeps its value, so the graph should start it as false.
class CheckNotificationSystemStatus final : public NotificationAction {
    Var<bool> initialized;

    void Describe(Fields& f) override { f("initialized", initialized); }
    void Use(Notifications&) override { initialized = true; }
};

// Derives from `ServiceAction` directly: behind the test in `NotificationAction` it could never
// start the service.
class InitializePushNotification final : public ServiceAction {
    Var<bool> initialized;

    void Describe(Fields& f) override { f("initialized", initialized); }
    void Work() override {
        // A service that is already running is not started a second time, and counts as success.
        initialized = Notifications::Current().IsInitialized() || Notifications::Current().Initialize();
    }
};

// Posts a notification at once, and is also the base of the scheduled one, which shares its fields
// and `Content` but replaces `Use`.
class PostLocalNotification : public NotificationAction {
protected:
    void Describe(Fields& f) override { f("title", title)("message", message)("notificationId", notificationId); }
    [[nodiscard]] Vendors::Notification Content() const { return {*notificationId, *title, *message}; }

private:
    Var<std::string> title, message;
    Var<int> notificationId;

    void Use(Notifications& service) override { service.Post(Content()); }
};

// The same notification, delivered later. `scheduleMode` decides whether `delay` or `timestamp` is
// read; the other one is ignored.
class ScheduleLocalNotification final : public PostLocalNotification {
    ScheduleMode scheduleMode = ScheduleMode::Timestamp;
    Var<int> delay;
    Var<std::string> timestamp;

    void Describe(Fields& f) override {
        // The base's fields must be described as well, or title, message and id would be missing
        // here.
        PostLocalNotification::Describe(f);
        f("scheduleMode", scheduleMode)("delay", delay)("timestamp", timestamp);
    }
    // The service itself is not used here, but it must have started for this to be reached.
    void Use(Notifications&) override { ScheduleNotificationAfter(Delay(), Content()); }
    [[nodiscard]] TimeSpan Delay() const {
        switch (scheduleMode) {
            case ScheduleMode::Delay: return TimeSpan::FromSeconds(*delay);
            // The time is turned into a delay at the moment of the call: for 18:00, asked at
            // 17:45, that is 15 minutes.
            case ScheduleMode::Timestamp: return FlowActions::Helpers::StringToDateTime(*timestamp) - DateTime::Now();
        }
        // Reached only by a value that is neither of the two modes.
        throw std::invalid_argument(fmt::format("Unrecognized schedule mode {}", static_cast<int>(scheduleMode)));
    }
};

class CancelNotifications final : public NotificationAction {
    Var<std::vector<int>> notificationIds;

    void Describe(Fields& f) override { f("notificationIds", notificationIds); }
    void Use(Notifications& service) override {
        // An empty list cancels nothing.
        for (const int id : *notificationIds) service.Cancel(id);
    }
};

class CancelSingleNotifications final : public NotificationAction {
    Var<int> notificationId;

    void Describe(Fields& f) override { f("notificationId", notificationId); }
    void Use(Notifications& service) override { service.Cancel(*notificationId); }
};

/// Sends exactly one event for each entering, unless its state is left first.
class RequestSetFCMToken final : public ServiceAction {
    Var<std::string> FCMToken, errorReason;
    FlowEvent onSuccess, onError;
    // Owns the wait for the server's reply; resetting it ends the listening.
    Scope waiting_;

    void Describe(Fields& f) override {
        f("FCMToken", FCMToken)("onSuccess", onSuccess)("onError", onError)("errorReason", errorReason);
    }

    void Work() override {
        const std::string token = FirebaseService::FCMToken();
        // The checks go from the service to the token to the client, and the first that fails
        // gives the reason. `FCMToken` is written only when all have passed.
        if (!FirebaseService::Initialized()) return End("FCM not initialized yet!");
        if (token.empty()) {
            constexpr const char* kNoToken = "FCM token cannot be null or empty!";
            Log::Info("{}", kNoToken);
            return End(kNoToken);
        }
        if (!GameClient::Current) return End("GameClient.Current is null!");

        FCMToken = token;
        // Listens before the request goes out, so that a reply cannot slip in between.
        GameClient::Current->OnResponseSetFCMTokenEvent.Add(&waiting_, Guard(this, &RequestSetFCMToken::OnReply));
        // A request that was not sent will get no reply, so the action ends here with the reason.
        // One that was sent ends in `OnReply`.
        if (const auto sent = GameClient::Current->RequestSetFCMToken(token); !sent.result) End(sent.reason);
    }

    void OnReply(const ResponsePtr& reply) {
        // No value means success; otherwise the server's status becomes the reason.
        End(IsConfirmedSuccess(*reply) ? std::nullopt : std::optional<std::string>(reply->responseStatus));
    }

    void End(const std::optional<std::string>& error) {
        // The listening stops before the event is sent, so that a further reply cannot end the
        // action a second time.
        waiting_.Reset();
        error ? Fail(onError, errorReason, *error) : Send(onSuccess);
    }

    // Leaving the state while a reply is due drops the wait, and the late reply then sends
    // nothing.
    void OnExit() override { waiting_.Reset(); }
};

}  // namespace

void RegisterNotificationActions(Registry& registry) {
    registry.Add<CheckNotificationSystemStatus>()
        .Add<InitializePushNotification>()
        .Add<PostLocalNotification>()
        .Add<ScheduleLocalNotification>()
        .Add<CancelNotifications>()
        .Add<CancelSingleNotifications>()
        .Add<RequestSetFCMToken>();
}

}  // namespace Vantrel::Kestova::Action
