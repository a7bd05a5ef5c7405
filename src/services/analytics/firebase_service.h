// The game's one door to analytics, crash reports and the push token.
// Anything may report at any time: before the start-up has succeeded, and in a development build, reports are dropped.
#pragma once

#include <concepts>
#include <string>

#include "platform/vendors/reporting.h"

namespace Vantrel::FirebaseIntegration {

/// A value in the text form that the service gets.
struct ParameterValue {
    ParameterValue() = default;
    ParameterValue(std::string value) : text(std::move(value)) {}
    ParameterValue(const char* value) : text(value) {}
    ParameterValue(bool value) : text(value ? "True" : "False") {}
    ParameterValue(std::integral auto value) : text(std::to_string(value)) {}
    ParameterValue(float value);
    ParameterValue(double value);

    std::string text;
};
using EventParameters = OrderedMap<std::string, ParameterValue>;

class FirebaseService {
public:
    [[nodiscard]] static bool Initialized();
    /// Empty until the start-up has succeeded.
    [[nodiscard]] static Ref<Vendors::Analytics> App();
    /// Empty until the service has delivered one. Never log it.
    [[nodiscard]] static const std::string& FCMToken();

    /// One of the callbacks runs in a later frame; either may be empty.
    static void Initialize(std::function<void()> onSuccess, std::function<void(Vendors::DependencyStatus)> onFailure);
    static bool InitializeFCM();

    static void SetCurrentScreen(const std::string& screenName, const std::string& screenClass);
    static void SetUserId(const std::string& userId);
    static void SetUserProperty(const std::string& name, const std::string& value);
    /// `LogEvent("announcement_clicked", {{"announcement_position", 3}})`.
    static void LogEvent(const std::string& eventName, const EventParameters& parameters = {});
    static void LogCrashlytics(const std::string& message);
    static void LogCrashlyticsCustom(const std::string& key, const std::string& value);

    static void OnFCMTokenReceived(const std::string& token);
    static void OnFCMMessageReceived(const std::string& message);
};

}  // namespace Vantrel::FirebaseIntegration
