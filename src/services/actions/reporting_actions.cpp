// Analytics, crash reports, attribution, the remote log and the feedback form, for the graphs.
#include "client/game_client.h"
#include "client/player_controller.h"
#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/device/device.h"
#include "platform/device/settings.h"
#include "platform/net/http.h"
#include "platform/net/url.h"
#include "services/actions/service_actions.h"
#include "services/analytics/firebase_service.h"
#include "services/purchases/iap_manager.h"
#include "services/remotelog/remote_log_upload.h"

namespace Vantrel::Kestova::Action {
namespace {

using FirebaseIntegration::FirebaseService;
using Arguments = TextActionRow::Arguments;

class FirebaseInitAction final : public ServiceAction {
    FlowEvent onSuccess, onError;
    Var<std::string> errorCode;

    void Describe(Fields& f) override { f("onSuccess", onSuccess)("onError", onError)("errorCode", errorCode); }
    void Work() override {
        // Starting again is harmless to the graph: a service that already runs answers with
        // success at once.
        if (FirebaseService::Initialized()) return Send(onSuccess);
        FirebaseService::Initialize(Sender(onSuccess), Guard(this, [this](Vendors::DependencyStatus status) {
                                        // The name of the dependency status serves as the error
                                        // code.
                                        Fail(onError, errorCode, std::string(NameOf(status)));
                                    }));
    }
};

/// The event's name, then names and values by turns.
void LogEventWithPairs(const Arguments& arguments) {
    FirebaseIntegration::EventParameters parameters;
    // Starts at 1 to skip the event's name: `level_end, stage, 7` logs `level_end` with `stage` =
    // `7`. The count must be odd, or the last name would have no value to read; the registrations
    // below pass 1, 3, 5 or 7 arguments.
    for (size_t i = 1; i < arguments.size(); i += 2) parameters[*arguments[i]] = *arguments[i + 1];
    FirebaseService::LogEvent(*arguments[0], parameters);
}

// Like `LogEventWithPairs`, but with names and values in two lists, so the number of pairs is
// free.
class LogAnalyticEvent_Multiple final : public ServiceAction {
    Var<std::string> eventName;
    Var<std::vector<std::string>> parameters, values;

    void Describe(Fields& f) override { f("eventName", eventName)("parameters", parameters)("values", values); }
    void Work() override {
        FirebaseIntegration::EventParameters pairs;
        // The shorter list decides: three names and two values log two pairs, and the third name
        // is dropped.
        for (size_t i = 0; i < std::min(parameters->size(), values->size()); ++i)
            pairs[parameters->at(i)] = values->at(i);
        FirebaseService::LogEvent(*eventName, pairs);
    }
};

// Reports a purchase to the attribution service, with the store's proof when the receipt comes
// from Google Play.
class SendPurchaseStandardEvent final : public ServiceAction {
    Var<std::string> name, currency, receipt;
    Var<float> price;

    void Describe(Fields& f) override { f("name", name)("currency", currency)("price", price)("receipt", receipt); }
    void Work() override try {
        // The parameters are all text, so the price is formatted: 4.5 becomes `4.5`.
        Vendors::AttributionEvent event{
            Vendors::AttributionEvent::kStandardPurchase,
            {{"name", *name}, {"currency", *currency}, {"price", fmt::format("{}", *price)}}};
        // Only a Google Play receipt carries a signed payload to unpack. For any other store the
        // event goes out without receipt data.
        if (const auto unified = IAP::IAPManager::GetIAPReceipt(*receipt); unified.IsFromGooglePlayStore()) {
            const auto payload = IAP::IAPManager::GetAndroidReceiptPayload(unified.Payload);
            event.receiptData = payload.json;
            event.receiptSignature = payload.signature;
        }
        Vendors::Attribution::Current().Send(event);
    } catch (const std::runtime_error& error) {
        // A runtime error while the receipt is read means that the event is not sent at all. It
        // ends in the log, and the graph is not told.
        Log::Warning("The purchase of {} was not reported: {}", *name, error.what());
    }
};

class LogCloudWatch final : public ServiceAction {
    Var<std::string> logGroup;
    Var<std::vector<std::string>> messageList;

    void Describe(Fields& f) override { f("logGroup", logGroup)("messageList", messageList); }
    void Work() override {
        const auto player = GameClient::CurrentPlayer();
        // Lines are uploaded even when nobody is logged in; the player's id is then empty.
        AmazonCloudWatch::UploadLines(*logGroup, player ? player->Id() : std::string(), *messageList);
    }
};

// Posts the feedback form. The graph gets no event, neither for success nor for failure.
class SendToGoogle final : public ServiceAction {
    Var<std::string> acctId, feedback;
    Var<bool> likeGame;
    Var<int> rating;

    void Describe(Fields& f) override {
        f("acctId", acctId)("likeGame", likeGame)("feedback", feedback)("rating", rating);
    }
    void Work() override {
        // The keys are the form's own field names and must match it exactly. The rating counts
        // only for a player who likes the game: `likeGame` false with a rating of 4 still sends 0.
        const std::pair<std::string, std::string> form[] = {
            {"entry.2095379672", *acctId},
            {"entry.1438718003", *likeGame ? "Yes" : "No"},
            {"entry.2005029646", std::to_string(*likeGame ? *rating : 0)},
            {"entry.957252508", *feedback},
            {"entry.1127698096", Device::Facts().version},
            {"entry.1655823153", Device::Facts().platformName},
        };
        // Only the values are encoded, as the keys hold no special characters. Without this, an
        // `&` in the feedback would start a new field; it is sent as `%26`.
        const std::string body =
            Strings::Join(form, "&", [](const auto& field) { return field.first + "=" + PercentEncode(field.second); });
        // The post outlives the graph that asked for it.
        static EngineLocal<Scope> posts;
        HttpCall::Send(&*posts, {Settings::Text("feedback.endpoint"), HttpMethod::Post, body},
                       [](const HttpResponse& response) {
                           // The outcome is only logged, as the graph may be gone by now.
                           Log::Info("{}", response.Ok() ? "sent feedback successfully" : response.error);
                       });
    }
};

}  // namespace

void RegisterReportingActions(Registry& registry) {
    registry.Add<FirebaseInitAction>()
        .Add<LogAnalyticEvent_Multiple>()
        .Add<SendPurchaseStandardEvent>()
        .Add<LogCloudWatch>()
        .Add<SendToGoogle>();
    // The listed names fix how many arguments an action gets and in which order.
    // `LogEventWithPairs` serves four of them and tells them apart by that count alone.
    AddTextActions(
        registry,
        {
            {"FirebaseFcmInitAction", {}, [](const Arguments&) { FirebaseService::InitializeFCM(); }},
            {"LogAnalyticEvent", {"eventName"}, &LogEventWithPairs},
            {"LogAnalyticEvent_1", {"eventName", "param1", "value1"}, &LogEventWithPairs},
            {"LogAnalyticEvent_2", {"eventName", "param1", "value1", "param2", "value2"}, &LogEventWithPairs},
            {"LogAnalyticEvent_3",
             {"eventName", "param1", "value1", "param2", "value2", "param3", "value3"},
             &LogEventWithPairs},
            {"SetScreenName",
             {"screenName", "className"},
             [](const Arguments& a) {
                 // Only the screen's name is required; the class name is passed on as it is.
                 if (a[0].IsSet()) FirebaseService::SetCurrentScreen(*a[0], *a[1]);
             }},
            {"SetUserId",
             {"userId"},
             [](const Arguments& a) {
                 if (a[0].IsSet()) FirebaseService::SetUserId(*a[0]);
             }},
            {"SetUserProperty",
             {"propName", "propValue"},
             [](const Arguments& a) {
                 // Both must be set, so a property cannot be cleared by leaving its value out.
                 if (a[0].IsSet() && a[1].IsSet()) FirebaseService::SetUserProperty(*a[0], *a[1]);
             }},
            {"LogCrashlyticEvent", {"eventName"}, [](const Arguments& a) { FirebaseService::LogCrashlytics(*a[0]); }},
            {"LogCustomCrashlyticVariable",
             {"key", "value"},
             [](const Arguments& a) { FirebaseService::LogCrashlyticsCustom(*a[0], *a[1]); }},
            {"SendCustomEvent",
             {"eventName", "key", "value"},
             [](const Arguments& a) {
                 // The event carries exactly one parameter, named by the second argument and
                 // filled from the third.
                 Vendors::Attribution::Current().Send({*a[0], {{*a[1], *a[2]}}});
             }},
        });
}

}  // namespace Vantrel::Kestova::Action
