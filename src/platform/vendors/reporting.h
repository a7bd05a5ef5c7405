// The outside services that the game reports to: analytics with crash reports and push, attribution, and a remote log.
// As in every header of this folder, callbacks come on the main thread and never inside the call that asked.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/base/enum_names.h"
#include "platform/base/ordered_map.h"
#include "platform/base/signal.h"

namespace Vantrel::Vendors {

using TextMap = OrderedMap<std::string, std::string>;

NAMED_ENUM(DependencyStatus, Available, UnavailableOther);

class Analytics : public Object {
public:
    static Analytics& Current();

    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;

    virtual void LogEvent(const std::string& name, const TextMap& parameters) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    virtual void SetCrashUserId(const std::string& id) = 0;
    virtual void LogCrashLine(const std::string& line) = 0;
    virtual void SetCrashKey(const std::string& key, const std::string& value) = 0;

    /// Makes the service deliver the push token, soon and whenever it changes.
    virtual void StartMessaging() = 0;
    Signal<const std::string&> tokenReceived;
    Signal<const std::string&> messageReceived;
};

struct AttributionEvent {
    static constexpr const char* kStandardPurchase = "Purchase";

    std::string type;
    TextMap values;
    /// Google Play's proof of a purchase; empty for any other event.
    std::string receiptData, receiptSignature;
};

class Attribution : public Object {
public:
    static Attribution& Current();

    virtual void Send(const AttributionEvent& event) = 0;
};

/// Its calls hold the frame until they are answered, or for `timeoutSeconds`.
class RemoteLog : public Object {
public:
    struct Client {
        std::string accessKeyId, secretAccessKey, region;
        double timeoutSeconds = 2;
    };
    struct Stream {
        std::string group, name;
    };
    struct Line {
        int64_t unixMilliseconds = 0;
        std::string message;
        std::optional<std::string> sequenceToken;
    };
    enum class Failure {
        None,
        StreamNotFound,
        InvalidSequenceToken,
        DataAlreadyAccepted,
        InvalidParameter,
        TimedOut,
        Other
    };
    struct Answer {
        Failure failure = Failure::None;
        std::string error;
        int httpStatus = 200;
        /// The next token; after `InvalidSequenceToken`, the one that was expected.
        std::string sequenceToken;
    };

    static RemoteLog& Current();

    virtual Answer Put(const Client& client, const Stream& stream, const Line& line) = 0;
    virtual Answer CreateStream(const Client& client, const Stream& stream) = 0;
};

}  // namespace Vantrel::Vendors
