// Reports become lines in size-limited files under "reports" in the profile.
#include <fmt/core.h>

#include "platform/base/loop.h"
#include "platform/device/device.h"
#include "platform/device/files.h"
#include "platform/device/profile.h"
#include "platform/vendors/local/stand_in.h"
#include "platform/vendors/reporting.h"

namespace Vantrel::Vendors {
namespace {

using namespace StandIn;

std::string Listed(const TextMap& values) {
    std::string text;
    for (const auto& [name, value] : values) text += fmt::format(" {}={}", name, value);
    return text;
}

class LocalAnalytics final : public Analytics {
public:
    void CheckDependencies(std::function<void(DependencyStatus)> done) override {
        Answer(this, Step::analytics,
               [done](bool ok) { done(ok ? DependencyStatus::Available : DependencyStatus::UnavailableOther); });
    }

    void LogEvent(const std::string& name, const TextMap& parameters) override {
        events_.Append("event " + name + Listed(parameters));
    }
    void SetUserId(const std::string& id) override { events_.Append("user " + id); }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        events_.Append("property" + Listed({{name, value}}));
    }

    void SetCrashUserId(const std::string& id) override { crashes_.Append("user " + id); }
    void LogCrashLine(const std::string& line) override { crashes_.Append("log " + line); }
    void SetCrashKey(const std::string& key, const std::string& value) override {
        crashes_.Append("key" + Listed({{key, value}}));
    }

    void StartMessaging() override {
        Dispatcher::Post(this, [this] { tokenReceived.Raise(token_); });
    }

private:
    LineFile events_{Profile::Path("reports/analytics.log")};
    LineFile crashes_{Profile::Path("reports/crash.log")};
    std::string token_ = "local-push-" + Device::NewGuid();
};

class LocalAttribution final : public Attribution {
public:
    void Send(const AttributionEvent& event) override {
        if (OutcomeOf(Step::attribution) != Outcome::succeed) return;
        file_.Append(event.type + Listed(event.values) + (event.receiptData.empty() ? "" : " (with receipt)"));
    }

private:
    LineFile file_{Profile::Path("reports/attribution.log")};
};

class LocalRemoteLog final : public RemoteLog {
public:
    Answer Put(const Client&, const Stream& stream, const Line& line) override {
        if (const auto refusal = Refusal(stream)) return *refusal;
        const std::string path = PathOf(stream);
        if (!Files::Exists(path)) return {Failure::StreamNotFound, "The log stream does not exist"};
        int& linesTaken = linesTaken_[path];
        const std::string expected = linesTaken == 0 ? "null" : std::to_string(linesTaken);
        if (line.sequenceToken.value_or("null") != expected) {
            return {.failure = Failure::InvalidSequenceToken,
                    .error = "The sequence token is invalid",
                    .sequenceToken = expected};
        }
        if (!LineFile(path).Append(fmt::format("{} {}", line.unixMilliseconds, line.message)))
            return {Failure::Other, kCannotWrite};
        return {.sequenceToken = std::to_string(++linesTaken)};
    }

    Answer CreateStream(const Client&, const Stream& stream) override {
        if (const auto refusal = Refusal(stream)) return *refusal;
        const std::string path = PathOf(stream);
        return Files::Exists(path) || Files::WriteAtomically(path, "") ? Answer()
                                                                       : Answer{Failure::Other, kCannotWrite};
    }

private:
    static constexpr const char* kCannotWrite = "The log stream cannot be written";

    static std::string PathOf(const Stream& stream) {
        return Profile::Path(
            fmt::format("reports/remote/{}/{}.log", Files::SafeName(stream.group), Files::SafeName(stream.name)));
    }

    static std::optional<Answer> Refusal(const Stream& stream) {
        if (OutcomeOf(Step::remoteLog) == Outcome::stall)
            return Answer{Failure::TimedOut, "The log service did not answer in time"};
        if (OutcomeOf(Step::remoteLog) == Outcome::fail) return Answer{Failure::Other, kFailure};
        if (stream.group.empty() || stream.name.empty()) return Answer{Failure::InvalidParameter, "A name is empty"};
        return std::nullopt;
    }

    OrderedMap<std::string, int> linesTaken_;
};

}  // namespace

Analytics& Analytics::Current() { return Instance<LocalAnalytics>(); }

Attribution& Attribution::Current() { return Instance<LocalAttribution>(); }

RemoteLog& RemoteLog::Current() { return Instance<LocalRemoteLog>(); }

}  // namespace Vantrel::Vendors
