/*
 * Forwards events, user data and crash notes to the analytics vendor, and keeps the push token.
 * Initialize checks the vendor's dependencies, sets app when they are available and then starts
 * messaging. The reporting methods pass through Reporting, which also silences them in a
 * development build; messaging and the token do not depend on the build.
 */
#include "services/analytics/firebase_service.h"

#include <fmt/format.h>

#include "platform/base/engine_local.h"
#include "platform/base/log.h"
#include "platform/device/settings.h"

namespace Vantrel::FirebaseIntegration {
namespace {

using Vendors::Analytics;

struct State : Object {
    Ref<Analytics> app;
    std::string token;
};
EngineLocal<State> state;

bool Reporting() { return FirebaseService::Initialized() && !Settings::DevelopmentBuild(); }

}  // namespace

// Has its own overload because 0.1f is written as 0.1, while the same value widened to double
// would be written as 0.10000000149011612.
ParameterValue::ParameterValue(float value) : text(fmt::to_string(value)) {}

ParameterValue::ParameterValue(double value) : text(fmt::to_string(value)) {}

bool FirebaseService::Initialized() { return static_cast<bool>(state->app); }

Ref<Analytics> FirebaseService::App() { return state->app; }

const std::string& FirebaseService::FCMToken() { return state->token; }

void FirebaseService::Initialize(std::function<void()> onSuccess,
                                 std::function<void(Vendors::DependencyStatus)> onFailure) {
    Analytics::Current().CheckDependencies([onSuccess, onFailure](Vendors::DependencyStatus status) {
        // Any other status leaves app empty, so Initialized stays false and reports go on being
        // dropped.
        if (status != Vendors::DependencyStatus::Available) {
            if (onFailure) onFailure(status);
            return;
        }
        // Must come before InitializeFCM, which gives up while app is empty, and before onSuccess,
        // which may report at once.
        state->app = &Analytics::Current();
        InitializeFCM();
        if (onSuccess) onSuccess();
    });
}

bool FirebaseService::InitializeFCM() {
    if (!Initialized()) return false;
    // Both handlers are added before messaging starts, so a token delivered straight away is not
    // missed.
    App()->tokenReceived.Add(&*state, &OnFCMTokenReceived);
    App()->messageReceived.Add(&*state, &OnFCMMessageReceived);
    App()->StartMessaging();
    return true;
}

void FirebaseService::SetCurrentScreen(const std::string& screenName, const std::string& screenClass) {
    // A screen view is an ordinary event here, so LogEvent applies the Reporting check for it.
    LogEvent("screen_view", {{"screen_name", screenName}, {"screen_class", screenClass}});
}

void FirebaseService::SetUserId(const std::string& userId) {
    if (!Reporting()) return;
    App()->SetUserId(userId);
    App()->SetCrashUserId(userId);
}

void FirebaseService::SetUserProperty(const std::string& name, const std::string& value) {
    if (Reporting()) App()->SetUserProperty(name, value);
}

void FirebaseService::LogEvent(const std::string& eventName, const EventParameters& parameters) {
    if (!Reporting()) return;
    Vendors::TextMap texts;
    // The vendor takes text only, so the number 3 goes out as "3" and true as "True".
    for (const auto& [name, value] : parameters) texts[name] = value.text;
    App()->LogEvent(eventName, texts);
}

void FirebaseService::LogCrashlytics(const std::string& message) {
    if (Reporting()) App()->LogCrashLine(message);
}

void FirebaseService::LogCrashlyticsCustom(const std::string& key, const std::string& value) {
    if (Reporting()) App()->SetCrashKey(key, value);
}

void FirebaseService::OnFCMTokenReceived(const std::string& token) {
    // A later token replaces the earlier one.
    state->token = token;
    Log::Info("FCM: Received Registration Token");
}

void FirebaseService::OnFCMMessageReceived(const std::string& message) {
    Log::Info("FCM: Received A Message: {}", message);
}

}  // namespace Vantrel::FirebaseIntegration
